// Hands the contact reports of a step to the game's components: each side's object hears about
// the other collider, and so does the object of the side's rigid body when the collider sits on
// a child. Callbacks may deactivate objects; a report whose collider has left the world since
// (or left and came back) is dropped, and an exception is logged with the object's name.
#pragma once

#include <vector>

#include "platform/physics/collision.h"
#include "platform/physics/contact_tracker.h"

namespace Halbrook::PhysicsDetail {

class ContactReporter {
  public:
    void Deliver(const std::vector<ContactEvent>& events);

  private:
    void Deliver(const ContactEvent& event);

    // What the two sides of a collision hear, kept from report to report so that a report
    // allocates nothing once the contact lists have grown.
    Collision forA_;
    Collision forB_;
};

}  // namespace Halbrook::PhysicsDetail

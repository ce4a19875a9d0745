// Hands the contact reports of a step to the game's components: each side's object hears about
// the other collider, and so does the object of the side's rigid body when the collider sits on
// a child. Callbacks may deactivate objects; a report whose collider has left the world since
// (or left and came back) is dropped, and an exception is logged with the object's name.
#pragma once

#include <vector>

#include "platform/physics/contact_tracker.h"

namespace Halbrook::PhysicsDetail {

void DeliverContacts(const std::vector<ContactEvent>& events);

}  // namespace Halbrook::PhysicsDetail

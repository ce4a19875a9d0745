/*
 * Turns the events gathered for a step into callbacks on the components of both colliders'
 * objects. The list overload of Deliver passes over events whose colliders have left, the single
 * overload picks the callback by kind, and Notify walks the listeners. Side a is told in full
 * before side b, so what a's callbacks do can silence b.
 */
#include "platform/physics/contact_reporter.h"

#include <array>

#include "platform/physics/collider_impl.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook::PhysicsDetail {
namespace {

// Register raises the incarnation by one, so a collider that left and came back no longer matches:
// an event that noted 3 is stale once the collider is at 4.
bool Alive(const Collider& collider, std::uint32_t incarnation) {
    const Collider::Impl* impl = collider.GetImpl();
    return impl && impl->registered && impl->incarnation == incarnation;
}

bool Alive(const ContactEvent& event) {
    return Alive(*event.a, event.incarnationA) && Alive(*event.b, event.incarnationB);
}

// Calls `call` on every active component that hears about contacts of `self`.
template <class Call>
void Notify(Collider& self, const ContactEvent& event, const char* what, const Call& call) {
    // The second slot stays null when the body sits on the collider's own object, so that its
    // components are not called twice.
    std::array<GameObject*, 2> objects{&self.GetGameObject(), nullptr};
    if (RigidBody* body = self.AttachedRigidBody(); body && &body->GetGameObject() != objects[0]) {
        objects[1] = &body->GetGameObject();
    }
    for (GameObject* object : objects) {
        if (object == nullptr) continue;
        // The components the object had when the report began: one a callback adds comes
        // after them and does not hear it.
        const auto& components = object->Components();
        // The count is fixed here, but the loop also tests the current size, so it ends early if a
        // callback has made the list shorter.
        const std::size_t listeners = components.size();
        for (std::size_t i = 0; i < listeners && i < components.size(); ++i) {
            // Tested before each listener, because the one before may have taken either collider
            // out of the world; the remaining listeners of both sides then hear nothing.
            if (!Alive(event)) return;
            Component& listener = *components[i];
            if (!listener.IsActiveAndEnabled()) continue;
            Scene::SafeCall(listener, what, [&] { call(listener); });
        }
    }
}

// Fills `collision` with what one side hears of `other`.
void DescribeCollision(Collision& collision, Collider& other, Vec3 relativeVelocity,
                       std::span<const ContactPoint> contacts, float normalSign) {
    collision.collider = &other;
    collision.gameObject = &other.GetGameObject();
    collision.rigidBody = other.AttachedRigidBody();
    collision.relativeVelocity = relativeVelocity;
    // The points are copied because both sides share the event's list, while the normals are
    // turned in place below.
    collision.contacts.assign(contacts.begin(), contacts.end());
    for (ContactPoint& contact : collision.contacts)
        contact.normal = contact.normal * normalSign;
}

}  // namespace

void ContactReporter::Deliver(const ContactEvent& event) {
    Collider& a = *event.a;
    Collider& b = *event.b;
    switch (event.kind) {
        case ContactEvent::Kind::TriggerEnter:
            Notify(a, event, "OnTriggerEnter", [&b](Component& c) { c.OnTriggerEnter(b); });
            Notify(b, event, "OnTriggerEnter", [&a](Component& c) { c.OnTriggerEnter(a); });
            break;
        case ContactEvent::Kind::TriggerExit:
            Notify(a, event, "OnTriggerExit", [&b](Component& c) { c.OnTriggerExit(b); });
            Notify(b, event, "OnTriggerExit", [&a](Component& c) { c.OnTriggerExit(a); });
            break;
        case ContactEvent::Kind::CollisionEnter: {
            // Each side hears the velocity from its own point of view: with a at 2 and b at -1
            // along x, a hears -3 and b hears 3.
            DescribeCollision(forA_, b, event.velocityB - event.velocityA, event.contacts, 1.0f);
            DescribeCollision(forB_, a, event.velocityA - event.velocityB, event.contacts, -1.0f);
            Notify(a, event, "OnCollisionEnter",
                   [this](Component& c) { c.OnCollisionEnter(forA_); });
            Notify(b, event, "OnCollisionEnter",
                   [this](Component& c) { c.OnCollisionEnter(forB_); });
            break;
        }
    }
}

void ContactReporter::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& event : events) {
        if (Alive(event)) Deliver(event);
    }
}

}  // namespace Halbrook::PhysicsDetail

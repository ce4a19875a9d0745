/*
 * Checks the broadcaster between the movement sampler and its listeners. Its constructor enters
 * its own address in the DynamicMoveData it is given, so the data is created first; each
 * notification then goes to the subscribed listeners in turn.
 */
#include "player/events/move_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/dynamic_move_data.h"
#include "player/recording_listener.h"

namespace Halbrook::Player::Events {
namespace {

using Testing::RecordingListener;

TEST(MoveEventsTest, BecomesTheBroadcasterOfTheSampler) {
    DynamicMoveData moveData;
    MoveEvents events(moveData);
    EXPECT_EQ(moveData.moveEvents, &events);
}

TEST(MoveEventsTest, NotifiesEachListenerOnceInSubscriptionOrder) {
    std::vector<std::string> journal;
    RecordingListener first(journal, "first");
    RecordingListener second(journal, "second");
    RecordingListener third(journal, "third");
    DynamicMoveData moveData;
    MoveEvents events(moveData);
    events.Subscribe(first);
    events.Subscribe(second);
    // Subscribing again neither adds a second call nor moves a listener back: first and second
    // keep their places ahead of third.
    events.Subscribe(first);
    events.Subscribe(third);
    events.Subscribe(second);

    events.NotifyVelocityChanged({1.0f, 2.0f, 3.0f});
    events.NotifyPositionChanged({4.0f, 5.0f, 6.0f});

    EXPECT_EQ(journal,
              (std::vector<std::string>{"first.OnVelocityChanged", "second.OnVelocityChanged",
                                        "third.OnVelocityChanged", "first.OnPositionChanged",
                                        "second.OnPositionChanged", "third.OnPositionChanged"}));
    // Each listener must get both vectors unchanged, and velocity and position use different
    // numbers so that a mix-up would show.
    for (const RecordingListener* listener : {&first, &second, &third}) {
        ASSERT_EQ(listener->velocities.size(), 1u);
        EXPECT_EQ(listener->velocities[0], Vec3(1.0f, 2.0f, 3.0f));
        ASSERT_EQ(listener->positions.size(), 1u);
        EXPECT_EQ(listener->positions[0], Vec3(4.0f, 5.0f, 6.0f));
    }
}

}  // namespace
}  // namespace Halbrook::Player::Events

/*
 * Checks how a subject keeps its list of listeners and walks it, above all when the list changes
 * during a walk. Each listener writes its name and the round into a shared journal, so a test
 * compares one list to check who heard what and in which order. A listener can be given an action
 * to run at its first ping; this is how the tests join, leave or ping again in the middle of a
 * walk. Listeners are removed either by Remove or by the Connection that Connect returns, which
 * gives up its entry when it ends.
 */
#include "platform/core/observers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Halbrook {
namespace {

using Journal = std::vector<std::string>;

class IPingListener {
  public:
    virtual ~IPingListener() = default;
    virtual void OnPing(int round) = 0;
};

// Writes "<name><round>" for every ping; the first ping also runs what the test asked of it.
class Pinged : public IPingListener {
  public:
    Pinged(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void OnPing(int round) override {
        journal.push_back(name + std::to_string(round));
        // The action is taken out before it runs, so a ping sent from inside it cannot start it
        // again. The journal line above comes first, so a listener's own entry precedes those of a
        // nested walk.
        if (onFirstPing) std::exchange(onFirstPing, nullptr)();
    }

    Journal& journal;
    std::string name;
    std::function<void()> onFirstPing;
};

// A listener that owns its connection, as a component listening to a longer-lived subject does.
class ConnectedPinged : public Pinged {
  public:
    ConnectedPinged(Journal& journal, std::string name, Observers<IPingListener>& subject)
        : Pinged(journal, std::move(name)), connection(subject.Connect(*this)) {}

    // Destroyed before the Pinged base, so the listener is off the list before its journal
    // reference and name are gone.
    Connection connection;
};

class ObserversTest : public ::testing::Test {
  protected:
    void Ping(Observers<IPingListener>& subject, int round) {
        subject.Notify(&IPingListener::OnPing, round);
    }
    // Any letter other than a or b gives c.
    Pinged& Named(char name) { return name == 'a' ? a : name == 'b' ? b : c; }

    // Declared before the listeners, which keep a reference to it.
    Journal journal;
    Pinged a{journal, "a"};
    Pinged b{journal, "b"};
    Pinged c{journal, "c"};
};

// The listeners are given by letter and subscribed in that order; `heard` is the journal after one
// ping.
struct SubscriptionCase {
    const char* what;
    ListenerDuplicates rule;
    std::vector<char> subscribed;
    Journal heard;
};

class ObserversSubscriptionTest : public ObserversTest,
                                  public ::testing::WithParamInterface<SubscriptionCase> {};

TEST_P(ObserversSubscriptionTest, ListenersHearInTheOrderTheyFirstJoined) {
    const SubscriptionCase& test = GetParam();
    Observers<IPingListener> subject(test.rule);
    for (char name : test.subscribed)
        subject.Subscribe(Named(name));
    Ping(subject, 1);
    EXPECT_EQ(journal, test.heard);
    // One ping reaches each entry once, so the journal is as long as the list.
    EXPECT_EQ(subject.Count(), test.heard.size());
}

// Under Refused, a b a c b leaves a b c, as a repeat neither adds an entry nor moves the old one.
// Under Allowed, a b a a stays as it is, and a hears the one ping three times.
INSTANTIATE_TEST_SUITE_P(
    Rules, ObserversSubscriptionTest,
    ::testing::Values(SubscriptionCase{"in order",
                                       ListenerDuplicates::Refused,
                                       {'c', 'a', 'b'},
                                       {"c1", "a1", "b1"}},
                      SubscriptionCase{"a listener already listed keeps its place",
                                       ListenerDuplicates::Refused,
                                       {'a', 'b', 'a', 'c', 'b'},
                                       {"a1", "b1", "c1"}},
                      SubscriptionCase{"each subscription is an entry of its own",
                                       ListenerDuplicates::Allowed,
                                       {'a', 'b', 'a', 'a'},
                                       {"a1", "b1", "a1", "a1"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ObserversTest, RemovalTakesTheFirstEntryOnly) {
    Observers<IPingListener> subject(ListenerDuplicates::Allowed);
    subject.Subscribe(a);
    subject.Subscribe(b);
    subject.Subscribe(a);
    EXPECT_TRUE(subject.Remove(a));
    // c was never listed, so there is nothing to remove and the result is false.
    EXPECT_FALSE(subject.Remove(c));
    Ping(subject, 1);
    // The list was a b a. Removing the first a leaves b a, so b is now heard first.
    EXPECT_EQ(journal, (Journal{"b1", "a1"}));
}

TEST_F(ObserversTest, AListenerThatJoinsDuringAWalkHearsTheSameWalk) {
    Observers<IPingListener> subject;
    // Held outside the action, because a connection local to it would end at once and take c off
    // the list again.
    Connection cConnection;
    subject.Subscribe(a);
    subject.Subscribe(b);
    a.onFirstPing = [&] { cConnection = subject.Connect(c); };
    b.onFirstPing = [&] {
        subject.Subscribe(b);  // already listed: refused, not heard twice
    };
    Ping(subject, 1);
    Ping(subject, 2);
    // c joins while a is being called, at the end of the list, and the walk still reaches it in
    // round 1.
    EXPECT_EQ(journal, (Journal{"a1", "b1", "c1", "a2", "b2", "c2"}));
}

// a, b and c are listed in that order; during the first walk one of them makes one leave.
struct LeaveCase {
    const char* what;
    char leaving;  // makes the other leave when it hears the first ping
    char left;
    bool byConnection;
    Journal heard;
};

// One body for both ways of leaving: through the listener's connection or by naming the listener
// to the subject.
class ObserversLeaveTest : public ObserversTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ObserversLeaveTest, LeavingDuringAWalkSkipsNobodyAndCallsNobodyTwice) {
    const LeaveCase& test = GetParam();
    Observers<IPingListener> subject;
    std::vector<Connection> connections;
    // The connections are moved when the vector grows and must keep their entries. They are stored
    // in the order a, b, c, which the index below relies on.
    for (char name : {'a', 'b', 'c'})
        connections.push_back(subject.Connect(Named(name)));
    Named(test.leaving).onFirstPing = [&] {
        if (test.byConnection) {
            // The letter gives the index: 'c' - 'a' is 2, the third connection.
            connections[test.left - 'a'].Disconnect();
        } else {
            // The connection of the removed listener still exists and ends later, when its entry
            // is already gone.
            subject.Remove(Named(test.left));
        }
    };
    Ping(subject, 1);
    Ping(subject, 2);
    EXPECT_EQ(journal, test.heard);
}

// When b removes a, the rest of the list moves up by one: b goes from place 1 to 0 and c from 2 to
// 1. The walk has to follow, or it would go on at place 2 and skip c. When a removes b, b must not
// be called at all, even in round 1.
INSTANTIATE_TEST_SUITE_P(
    Leavers, ObserversLeaveTest,
    ::testing::Values(
        LeaveCase{"one already called leaves", 'b', 'a', false, {"a1", "b1", "c1", "b2", "c2"}},
        LeaveCase{"the one being called leaves", 'b', 'b', true, {"a1", "b1", "c1", "a2", "c2"}},
        LeaveCase{"one not reached yet leaves", 'a', 'b', true, {"a1", "c1", "a2", "c2"}},
        LeaveCase{"the last one leaves", 'a', 'c', false, {"a1", "b1", "a2", "b2"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ObserversTest, AWalkInsideAWalkLeavesTheOuterWalkItsPlace) {
    Observers<IPingListener> subject;
    subject.Subscribe(a);
    subject.Subscribe(b);
    subject.Subscribe(c);
    // b makes a leave and pings again; once that inner walk is over, the outer one goes on at c.
    b.onFirstPing = [&] {
        subject.Remove(a);
        Ping(subject, 2);
    };
    Ping(subject, 1);
    Ping(subject, 3);
    // Round 1 calls a and b. The inner walk then runs over b and c, giving b2 and c2, and only
    // after it does the outer walk reach c1. Round 3 finds b and c.
    EXPECT_EQ(journal, (Journal{"a1", "b1", "b2", "c2", "c1", "b3", "c3"}));
}

TEST_F(ObserversTest, AConnectionEndsWithItsOwner) {
    Observers<IPingListener> subject;
    subject.Subscribe(a);
    auto owner = std::make_unique<ConnectedPinged>(journal, "owner", subject);
    subject.Subscribe(b);
    Ping(subject, 1);
    // Moved into a new owner, the connection keeps the entry; the old owner holds nothing.
    Connection moved = std::move(owner->connection);
    // The listener is destroyed while its entry stays listed, held by `moved`. No ping may come
    // before that entry is dropped below.
    owner.reset();
    subject.Subscribe(c);
    ConnectedPinged late(journal, "late", subject);
    moved = std::move(late.connection);  // lets go of the first owner's entry
    Ping(subject, 2);
    // `moved` now holds the entry of `late`, so round 3 no longer reaches it, though the object
    // itself is still alive.
    moved.Disconnect();
    Ping(subject, 3);
    EXPECT_EQ(journal,
              (Journal{"a1", "owner1", "b1", "a2", "b2", "c2", "late2", "a3", "b3", "c3"}));
}

TEST_F(ObserversTest, ARefusedConnectionHoldsNothingAndTheFirstEntryStays) {
    // The default rule refuses a second entry, so the connection made below gets none and must not
    // take away the first one when its block ends.
    Observers<IPingListener> subject;
    subject.Subscribe(a);
    { Connection refused = subject.Connect(a); }
    Ping(subject, 1);
    EXPECT_EQ(journal, (Journal{"a1"}));
}

TEST_F(ObserversTest, ConnectionsOutliveTheirSubjectHarmlessly) {
    auto subject = std::make_unique<Observers<IPingListener>>();
    ConnectedPinged listener(journal, "listener", *subject);
    Connection other = subject->Connect(a);
    // The subject goes first here. Both connections end after it, one by an explicit call and one
    // by its destructor, and neither may touch the destroyed list.
    subject.reset();
    other.Disconnect();
    // The listener's connection ends with the listener, after the subject is gone.
    EXPECT_TRUE(journal.empty());
}

TEST_F(ObserversTest, ACopyKeepsTheRuleAndStartsWithNoListeners) {
    Observers<IPingListener> original(ListenerDuplicates::Allowed);
    original.Subscribe(a);
    Observers<IPingListener> copy(original);
    EXPECT_EQ(copy.Count(), 0u);
    copy.Subscribe(b);
    copy.Subscribe(b);
    Ping(copy, 1);
    // Hearing b twice shows that Allowed was copied, and the lack of a1 shows that the listeners
    // were not.
    EXPECT_EQ(journal, (Journal{"b1", "b1"}));
}

}  // namespace
}  // namespace Halbrook

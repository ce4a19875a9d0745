/*
 * Checks a worker that simulates ad fetches: Submit hands in a request with a failure rate and
 * returns a ticket, and Await gives that ticket's outcome. The outcomes are drawn from a seed, so
 * the tests compare whole sequences written as strings of L and F. The same sequence must come out
 * whether a thread makes the fetches or a deferrer's tasks do.
 */
#include "platform/ads/ad_load_worker.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Halbrook {
namespace {

// One letter per fetch: L loaded, F failed.
std::string Outcomes(int32_t seed, float rate, const std::vector<std::string>& units) {
    AdLoadWorker worker(seed);
    std::vector<AdLoadWorker::Ticket> tickets;
    // All requests are submitted before the first is awaited, so several can be waiting at once.
    // The string follows the order of submission, whatever the timing.
    for (const std::string& unit : units)
        tickets.push_back(worker.Submit(unit, rate));
    std::string outcomes;
    for (AdLoadWorker::Ticket ticket : tickets)
        outcomes += worker.Await(ticket).loaded ? 'L' : 'F';
    return outcomes;
}

TEST(AdLoadWorkerTest, TheSeedDecidesWhichFetchesFail) {
    const std::vector<std::string> units(32, "unit");
    const std::string first = Outcomes(11, 0.5f, units);
    EXPECT_EQ(Outcomes(11, 0.5f, units), first);
    EXPECT_NE(Outcomes(12, 0.5f, units), first);
    EXPECT_NE(first.find('L'), std::string::npos);
    EXPECT_NE(first.find('F'), std::string::npos);
}

TEST(AdLoadWorkerTest, ARateOfNoneOrAllFailsNoneOrAll) {
    const std::vector<std::string> units(16, "unit");
    EXPECT_EQ(Outcomes(11, 0.0f, units), std::string(16, 'L'));
    EXPECT_EQ(Outcomes(11, 1.0f, units), std::string(16, 'F'));
    AdLoadWorker worker(3);
    EXPECT_EQ(worker.Await(worker.Submit("unit", 1.0f)).message, "No fill");
}

TEST(AdLoadWorkerTest, ARequestWithoutAUnitFailsWithoutShiftingTheOthers) {
    const std::string plain = Outcomes(5, 0.5f, {"u", "u", "u", "u", "u", "u"});
    const std::string withBad = Outcomes(5, 0.5f, {"u", "", "u", "u", "u", "u"});
    EXPECT_EQ(withBad[1], 'F');
    // The request at index 1 fails by itself, yet the results from index 2 on are unchanged: an
    // invalid request still takes its place in the sequence of draws.
    EXPECT_EQ(withBad.substr(2), plain.substr(2));
    AdLoadWorker worker(5);
    // A failure rate of 0 shows that the missing unit alone causes this failure.
    EXPECT_EQ(worker.Await(worker.Submit("", 0.0f)).message, "the request names no ad unit");
}

TEST(AdLoadWorkerTest, AnOutcomeIsTakenOnceAndOnlyForATicketGiven) {
    AdLoadWorker worker(1);
    const AdLoadWorker::Ticket ticket = worker.Submit("unit", 0.0f);
    EXPECT_TRUE(worker.Await(ticket).loaded);
    EXPECT_THROW(worker.Await(ticket), std::logic_error);
    // A ticket that was never given out must throw, as waiting for it would never end.
    EXPECT_THROW(worker.Await(ticket + 1), std::logic_error);
    EXPECT_NE(worker.ThreadId(), std::this_thread::get_id());
}

// Where there are no threads (a browser page), the fetches are tasks handed to a deferrer.
TEST(AdLoadWorkerTest, DeferredFetchesDrawAsTheThreadDoesAndOutliveNoWorker) {
    const std::vector<std::string> units = {"a", "b", "", "c", "d", "e", "f", "g"};
    const std::string threaded = Outcomes(21, 0.5f, units);
    std::vector<std::function<void()>> tasks;
    // Only stores the tasks, so the test decides when each one runs, if at all.
    const AdLoadWorker::Deferrer deferrer = [&](std::function<void()> task) {
        tasks.push_back(std::move(task));
    };
    {
        AdLoadWorker worker(21, deferrer);
        // A default id stands for no thread, so the worker has started none.
        EXPECT_EQ(worker.ThreadId(), std::thread::id{});
        std::vector<AdLoadWorker::Ticket> tickets;
        for (const std::string& unit : units)
            tickets.push_back(worker.Submit(unit, 0.5f));
        ASSERT_EQ(tasks.size(), units.size());
        // The first fetch is awaited before its task runs, so it is made then; the tasks still
        // to run make the others, in order.
        std::string deferred(1, worker.Await(tickets[0]).loaded ? 'L' : 'F');
        // Runs half of the eight tasks. The later tickets are then awaited while their own tasks
        // have not yet run.
        for (std::size_t i = 0; i < 4; ++i)
            tasks[i]();
        for (std::size_t i = 1; i < tickets.size(); ++i)
            deferred += worker.Await(tickets[i]).loaded ? 'L' : 'F';
        EXPECT_EQ(deferred, threaded);
        // Leaves a fetch that nobody awaits, so the worker is destroyed with work pending and a
        // ninth task remains to be run after it.
        worker.Submit("late", 0.5f);
    }
    // The tasks left over find the worker gone and do nothing.
    for (std::size_t i = 4; i < tasks.size(); ++i)
        tasks[i]();
}

}  // namespace
}  // namespace Halbrook

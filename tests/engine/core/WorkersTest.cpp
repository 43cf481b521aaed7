/*
 * Tests a pool that shares the steps of a loop among threads, the caller being thread 0. ForEach
 * runs a loop to its end, while Begin starts one that the caller may leave running until Join.
 * Atomics count the steps and hold threads in place, so the outcomes do not depend on timing.
 */
#include "engine/core/Workers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

TEST(WorkersTest, EachStepRunsOnceAndNoThreadRunsTwoAtOnce) {
    Workers workers(4);
    ASSERT_EQ(workers.Count(), 4);
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{5000}}) {
        std::vector<std::atomic<int>> runs(count);
        std::vector<std::atomic<bool>> busy(workers.Count());
        std::atomic<bool> overlapped = false;
        workers.ForEach(count, [&](std::size_t index, int thread) {
            // The exchange tells whether this thread number was already inside a step, and at()
            // throws if the number is out of range.
            if (busy.at(thread).exchange(true)) overlapped = true;
            ++runs[index];
            busy[thread] = false;
        });
        EXPECT_FALSE(overlapped);
        for (const std::atomic<int>& run : runs) EXPECT_EQ(run, 1) << "of " << count;
    }
}

TEST(WorkersTest, AnErrorIsThrownOnceTheOtherStepsAreDone) {
    Workers workers(3);
    std::atomic<int> finished = 0;
    const auto failAtThree = [&](std::size_t index, int) {
        if (index == 3) throw std::runtime_error("step 3");
        ++finished;
    };
    EXPECT_THROW(workers.ForEach(200, failAtThree), std::runtime_error);
    // One failing step of 200 must not stop the other 199.
    EXPECT_EQ(finished, 199);

    finished = 0;
    workers.ForEach(10, [&](std::size_t, int) { ++finished; });
    EXPECT_EQ(finished, 10);
}

TEST(WorkersTest, ABegunLoopRunsOnWhileTheCallerWorksAndEndsOnceWithItsDoneCall) {
    for (const int threads : {1, 4}) {
        Workers workers(threads);
        std::atomic<int> steps = 0, dones = 0, stepsAtDone = -1;
        // With a single thread Begin runs the whole loop itself, so the steps must not wait for a
        // release that comes later.
        std::atomic<bool> release = threads == 1, joined = false;
        workers.Begin(
            64,
            [&](std::size_t, int thread) {
                EXPECT_TRUE(thread != 0 || joined || threads == 1) << "the caller took part before it joined";
                while (!release) std::this_thread::yield();
                ++steps;
            },
            [&] { stepsAtDone = steps.load(), ++dones; });
        // Only the other threads are at work, and they wait for the caller, which is free.
        EXPECT_EQ(dones, threads == 1 ? 1 : 0);
        release = true;
        // Set before Join, because from then on steps may run on thread 0.
        joined = true;
        workers.Join();
        EXPECT_EQ(steps, 64) << threads << " threads";
        EXPECT_EQ(stepsAtDone, 64);
        EXPECT_EQ(dones, 1);
    }
}

TEST(WorkersTest, TheCallerThatJoinsTakesPartAndAnErrorReachesIt) {
    Workers workers(3);
    std::atomic<bool> hold = true;
    std::atomic<int> onCaller = 0, dones = 0;
    // The other threads are held on their first steps, so the caller must run the rest.
    workers.Begin(
        100,
        [&](std::size_t index, int thread) {
            if (thread == 0) ++onCaller;
            if (thread != 0) {
                while (hold) std::this_thread::yield();
            }
            if (index == 99) throw std::runtime_error("step 99");
        },
        [&] { ++dones; });
    std::jthread letGo([&] {
        while (onCaller < 98) std::this_thread::yield();
        hold = false;
    });
    EXPECT_THROW(workers.Join(), std::runtime_error);
    EXPECT_GE(onCaller, 98);
    // The done call comes even when a step has failed.
    EXPECT_EQ(dones, 1);
    // The error is gone with the loop.
    workers.Begin(5, [](std::size_t, int) {});
    EXPECT_NO_THROW(workers.Join());
}

}  // namespace

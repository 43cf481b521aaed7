#include "engine/core/Workers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

TEST(WorkersTest, EachStepRunsOnceAndNoThreadRunsTwoAtOnce) {
    Workers workers(4);
    ASSERT_EQ(workers.Count(), 4);
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{5000}}) {
        std::vector<std::atomic<int>> runs(count);
        std::vector<std::atomic<bool>> busy(workers.Count());
        std::atomic<bool> overlapped = false;
        workers.ForEach(count, [&](std::size_t index, int thread) {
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
    EXPECT_EQ(finished, 199);

    finished = 0;
    workers.ForEach(10, [&](std::size_t, int) { ++finished; });
    EXPECT_EQ(finished, 10);
}

}  // namespace

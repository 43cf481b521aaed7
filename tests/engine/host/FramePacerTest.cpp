#include <gtest/gtest.h>

#include "engine/host/FramePacer.h"

namespace {
using namespace std::chrono_literals;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr microseconds Sixtieth{16'667};

/// A frame: how long its work takes, when the wait for the next one ends (against when that one was due, early if
/// negative: the focus came back), and the milliseconds that the next frame must cover.
struct PacedFrame {
    milliseconds work;
    microseconds woken;
    double covers;
};

/// A pacer on a clock that moves only while a frame works or the pacer waits.
struct PacedLoop {
    FramePacer::Clock::time_point now;
    FramePacer pacer{[this] { return now; }};

    double Run(const PacedFrame& frame, microseconds period) {
        now += frame.work;
        return pacer.NextFrame(period, [&](auto due) { now = std::max(now, due + frame.woken); });
    }
};

TEST(FramePacer, AFrameCoversThePeriodWhenItSleptAndTheTimeThatPassedWhenItCouldNot) {
    constexpr double P = 16.667;
    const struct {
        const char* name;
        microseconds period;
        std::vector<PacedFrame> frames;
    } cases[] = {
        {"work of 30 ms at 60 Hz", Sixtieth, std::vector<PacedFrame>(6, {30ms, 0us, 30})},
        {"work a hair over the period", Sixtieth, std::vector<PacedFrame>(6, {17ms, 0us, 17})},
        {"sleeps that wake a little late are jitter",
         Sixtieth,
         {{5ms, 0us, P}, {5ms, 300us, P}, {12ms, 2ms, P}, {9ms, 1ms, P}, {5ms, 50us, P}}},
        // The millisecond that a wake was late is not lost: the frame that overruns next covers it.
        {"work that overruns now and then",
         Sixtieth,
         {{30ms, 0us, 30}, {5ms, 1ms, P}, {40ms, 0us, 41}, {12ms, 0us, P}, {20ms, 0us, 20}, {5ms, 0us, P}}},
        {"a single hitch in the work", Sixtieth, {{5ms, 0us, P}, {250ms, 0us, 250}, {5ms, 0us, P}, {5ms, 0us, P}}},
        {"a sleep that wakes far too late", Sixtieth, {{5ms, 200ms, P + 200}, {5ms, 0us, P}}},
        {"the focus back halfway through a wait", 250ms, {{20ms, -150ms, 100}, {20ms, 0us, 250}}},
    };
    for (const auto& [name, period, frames] : cases) {
        PacedLoop loop;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_NEAR(loop.Run(frames[i], period) * 1000, frames[i].covers, 1e-6) << name << ", frame " << i;
        }
    }
}

}  // namespace

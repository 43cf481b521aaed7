// The clocks that the game reads, and the waits that routines make on them.
#include "tests/support/EngineTest.h"

using testing::ElementsAre;

namespace {

/// Counts physics steps and notes the step's length.
class StepCounter : public Component {
public:
    int steps = 0;
    float stepDelta = 0;
    // Belongs to the test, which has to keep it alive while frames run; null records nothing.
    std::vector<std::string>* calls = nullptr;

private:
    void OnPhysicsStep() override {
        ++steps;
        // Inside a physics step Time::Delta() is the step's length, not the frame's.
        stepDelta = Time::Delta();
    }
    void OnLateFrame() override {
        if (calls) calls->push_back("late frame");
    }
};

class Clocks : public EngineTest {
protected:
    /// The frame count at which the routine went on after each wait.
    std::vector<int64_t> woke;

    // Takes the waits by value, since a coroutine keeps its parameters in its own frame; a
    // reference to the caller's temporary vector would dangle after the first suspension. A wait
    // is created only once the one before it has ended.
    Routine WaitInTurn(std::vector<std::function<Routine()>> waits) {
        for (const auto& wait : waits) {
            co_await wait();
            woke.push_back(Time::FrameCount());
        }
    }
};

TEST_F(Clocks, TheScaleSlowsGameTimeAndPhysicsButNotRealTime) {
    StepCounter& counter = CreateObject("Counter").AddComponent<StepCounter>();
    Step();
    struct Case {
        float scale, physicsStep;
        double game;
        int steps;
    };
    // One real second at scale 0.5 is 0.5 game seconds, which makes 25 steps of 0.02 or 50 of
    // 0.01.
    for (const auto& [scale, physicsStep, game, steps] :
         {Case{1, 0.02f, 1, 50}, Case{0.5f, 0.02f, 0.5, 25}, Case{0.5f, 0.01f, 0.5, 50}, Case{0, 0.02f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale << ", step " << physicsStep);
        Time::SetScale(scale);
        Time::SetPhysicsStep(physicsStep);
        Step();  // The scale takes effect with the next frame.
        counter.steps = 0;
        const double gameBefore = Time::Now(), realBefore = Time::RealNow();
        const int64_t framesBefore = Time::FrameCount();
        StepSeconds(1);
        EXPECT_NEAR(Time::Now() - gameBefore, game, 1e-9);
        EXPECT_NEAR(Time::RealNow() - realBefore, 1, 1e-9);
        EXPECT_EQ(Time::FrameCount() - framesBefore, 60);
        // Frames of 1/60 second don't divide evenly into physics steps, so the count may be off by
        // one.
        EXPECT_NEAR(counter.steps, steps, 1);
        EXPECT_FLOAT_EQ(Time::Delta(), scale / 60);
        EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1.0f / 60);
        // At scale 0 no step is due, and stepDelta could still hold the value from an earlier
        // case.
        if (steps > 0) EXPECT_FLOAT_EQ(counter.stepDelta, physicsStep);
    }
}

TEST_F(Clocks, AHitchSlowsTheGameRatherThanMakingItJump) {
    StepCounter& counter = CreateObject("Counter").AddComponent<StepCounter>();
    Step();
    counter.steps = 0;
    const double gameBefore = Time::Now(), realBefore = Time::RealNow();
    world->Frame(3);
    // Game time takes at most 0.1 of the 3 seconds, which bounds the physics steps too, while real
    // time counts them in full.
    EXPECT_LE(Time::Now() - gameBefore, 0.1 + 1e-9);
    EXPECT_LE(counter.steps, 5);
    EXPECT_NEAR(Time::RealNow() - realBefore, 3, 1e-9);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 3);
}

TEST_F(Clocks, TimeSinceTheSceneLoadedStartsAgainWithEachScene) {
    Scenes::Register("Next", [] {});
    StepSeconds(2);
    EXPECT_NEAR(Time::SinceSceneLoad(), Time::Now(), 1e-9);
    Await(Scenes::Load("Next"));
    // The load itself may use up frames, hence the margin of two.
    EXPECT_LT(Time::SinceSceneLoad(), 2 * FrameSeconds);
    StepSeconds(1);
    EXPECT_NEAR(Time::SinceSceneLoad(), 1, 2 * FrameSeconds);
    EXPECT_GT(Time::Now(), 3);
}

TEST_F(Clocks, TheWallClockFollowsRealTimeAtAnyScale) {
    using namespace std::chrono;
    const DateTime start = Time::UtcNow();
    EXPECT_EQ(floor<days>(start), sys_days(2024y / March / 13));  // The fixture's virtual clock.
    Time::SetScale(0);
    StepSeconds(90);
    EXPECT_NEAR(TotalSeconds(Time::UtcNow() - start), 90, 0.05);
    // Exactly zero, because the scale was set to 0 before the test stepped its first frame.
    EXPECT_EQ(Time::Now(), 0);
}

TEST_F(Clocks, EachWaitEndsOnItsOwnClock) {
    Time::SetScale(0.5f);
    Step();
    const int64_t start = Time::FrameCount();
    // At 60 frames a second the ends add up: 1, then 3 more is 4, then 1 more is 5. The condition
    // that already holds adds none. A game second at half speed adds 120 for 125, and the two real
    // seconds add 60 each for 185 and 245.
    const Subscription running = RunRoutine(WaitInTurn({
        []() -> Routine { co_await NextFrame(); },
        []() -> Routine { co_await Frames(3); },
        []() -> Routine { co_await Seconds(0); },                      // Still a frame.
        []() -> Routine { co_await WaitUntil([] { return true; }); },  // At once.
        []() -> Routine { co_await Seconds(1); },                      // Two real seconds at half speed.
        []() -> Routine { co_await RealSeconds(1); },
        []() -> Routine { co_await Seconds(1, Clock::Real); },
    }));
    StepSeconds(5);
    std::vector<int64_t> frames;
    for (const int64_t frame : woke) frames.push_back(frame - start);
    EXPECT_THAT(frames, ElementsAre(1, 4, 5, 5, 125, 185, 245));
}

TEST_F(Clocks, TheEndOfFrameComesAfterTheLateFrame) {
    std::vector<std::string> calls;
    CreateObject("Counter").AddComponent<StepCounter>().calls = &calls;
    Step();
    calls.clear();
    const auto note = [&calls](std::string what) { calls.push_back(std::move(what)); };
    // note is passed as a parameter, which the coroutine copies into its frame. Captured, it would
    // live in the temporary lambda, which is gone before the first wait ends.
    const Subscription running = RunRoutine([](auto note) -> Routine {
        note("started");
        co_await EndOfFrame();
        note("end of frame");
        co_await EndOfFrame();
        note("end of the next frame");
    }(note));
    Step(2);
    EXPECT_THAT(calls, ElementsAre("started", "late frame", "end of frame", "late frame", "end of the next frame"));
}

TEST_F(Clocks, OneRoutineStopsAloneAndTheRestStopTogether) {
    class Owner : public Component {};
    Owner& owner = CreateObject("Owner").AddComponent<Owner>();
    int ticks[3] = {};
    const auto tick = [](int* count) -> Routine {
        while (true) {
            co_await NextFrame();
            ++*count;
        }
    };
    const RoutineHandle first = owner.StartRoutine(tick(&ticks[0]));
    owner.StartRoutine(tick(&ticks[1]));
    owner.StartRoutine(tick(&ticks[2]));
    Step(2);
    first.Stop();
    Step(2);
    owner.StopAllRoutines();
    Step(2);
    EXPECT_FALSE(first.IsRunning());
    // The first counts the 2 frames before its stop, the others count 2 more before they are
    // stopped together, and the last 2 steps add none.
    EXPECT_THAT(ticks, ElementsAre(2, 4, 4));
}

}  // namespace

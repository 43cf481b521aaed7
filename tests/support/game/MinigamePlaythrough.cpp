/*
 * Plays minigames by tapping named buttons and waiting for the run's state to change. WaitForPlay
 * is the common way into play, after a launch, a pause or a new run. The soak test repeats whole
 * runs and compares object counts and heap use with those taken after the first restart.
 */
#include "tests/support/game/MinigamePlaythrough.h"

#include <malloc.h>

#include "engine/scene/Scenes.h"

/// Only the address sanitizer's allocator has it.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {
// 2,097,152 bytes, the growth allowed over the first measurement.
constexpr std::size_t SpareHeapBytes = 2 << 20;

std::size_t HeapBytes() {
    // The weak symbol is null unless the sanitizer is linked in, so its address tells which
    // allocator to ask.
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    // Bytes in use in the arenas, plus the blocks that were mapped separately.
    return heap.uordblks + heap.hblkhd;
}

// Counts the objects and all their descendants: one root with two childless children gives 3.
int CountBelow(const std::vector<Ref<SceneObject>>& objects) {
    int count = 0;
    for (const Ref<SceneObject>& object : objects) count += 1 + CountBelow(object->Children());
    return count;
}

std::string State() { return RunStatus::Now().value_or(RunStatus()).state; }
}  // namespace

void MinigamePlaythrough::StartRun(const std::string& scene, uint64_t seed) {
    Launch(scene, seed);
    WaitForPlay();
}

void MinigamePlaythrough::WaitForPlay() {
    if (State() == "Rules") Tap("Play");
    if (!StepUntilState("Active")) throw std::runtime_error("no play began in " + ToJsonText(Report()));
}

void MinigamePlaythrough::PauseFor(double seconds) {
    Tap("Pause");
    StepSeconds(seconds);
    EXPECT_EQ(State(), "Pause");
    Tap("Continue");
    WaitForPlay();
}

void MinigamePlaythrough::QuitRun() {
    Tap("Pause");
    Tap("Quit");
}

void MinigamePlaythrough::PlayAgain() {
    if (!StepUntilState("Results")) throw std::runtime_error("the run did not end: " + ToJsonText(Report()));
    Tap("PlayAgain", 30);
    // Any of the three will do, as a new run need not begin with the rules; WaitForPlay does the
    // rest.
    const auto begun = [] { return State() == "Rules" || State() == "Countdown" || State() == "Active"; };
    if (!StepUntil(begun)) throw std::runtime_error("no new run began in " + ToJsonText(Report()));
}

void MinigamePlaythrough::ExpectPauseCostsNothing() {
    Tap("Pause");
    // Lets the pause take hold before the status is noted.
    Step(2);
    const RunStatus before = Status();
    StepSeconds(10);
    EXPECT_EQ(State(), "Pause");
    EXPECT_EQ(Status().score, before.score);
    Tap("Continue");
    WaitForPlay();
    EXPECT_EQ(Status().attempts, before.attempts);
    // Play has gone on since the pause ended, so the score may have grown but not dropped.
    EXPECT_GE(Status().score, before.score);
}

void MinigamePlaythrough::ExpectRunsStayFlat(const std::function<void()>& endRun, int spareObjects, int runs) {
    if (const char* soak = std::getenv("ZAVRIK_RUNS")) runs = std::stoi(soak);
    int objects = 0, kept = 0;
    std::size_t heap = 0;
    // The run already under way counts as the first, so 5 runs mean 4 restarts.
    for (int run = 1; run < runs; ++run) {
        endRun();
        PlayAgain();
        WaitForPlay();
        // Taking the errors here names the run they came from, and the assertion stops at the
        // first bad one.
        ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << "in run " << run;
        // The first run fills caches.
        if (run == 1) {
            objects = Scenes::ObjectCount();
            kept = CountBelow(Scenes::KeptRoots());
            heap = HeapBytes();
            RecordProperty("firstHeapBytes", std::to_string(heap));
        }
        // Compared with the first measurement and not with the previous run, so that a small leak
        // in each run adds up until it shows.
        ASSERT_LE(Scenes::ObjectCount(), objects + spareObjects) << "after run " << run;
        ASSERT_LE(CountBelow(Scenes::KeptRoots()), kept) << "after run " << run;
        ASSERT_LE(HeapBytes(), heap + SpareHeapBytes) << "after run " << run;
    }
    RecordProperty("lastHeapBytes", std::to_string(HeapBytes()));
}

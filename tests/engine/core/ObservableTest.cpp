/*
 * Exercises the reactive types through what their subscribers hear and in what order. The
 * fixture's Record turns a stream's values into ints and appends them to one shared vector, so a
 * single comparison checks values, order and the absence of extra calls. Much of the weight lies
 * on re-entry: subscribers set, subscribe, remove or destroy the source in the middle of being
 * called. Timers and frame streams are driven by stepping the world.
 */
#include "engine/reactive/ObservableDictionary.h"
#include "engine/reactive/ObservableList.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;

namespace {
class Observables : public EngineTest {
protected:
    template <class T>
    void Record(const Observable<T>& stream) {
        stream.Subscribe([this](T value) { seen.push_back(static_cast<int>(value)); }).AddTo(lifetime);
    }
    std::vector<int> seen;
    // Destroyed before the vector above, as members go in reverse order, so what it holds is let
    // go while the vector still exists.
    Lifetime lifetime;
};

// Two properties share one value here. Subscribing replays 1; Set(1) changes nothing and is
// dropped, Set(2) on the sharer is heard through the other, and SetAndNotify(2) tells the equal
// value anyway. Disposal ends the telling, for new subscribers too, yet Set(3) still stores.
TEST_F(Observables, APropertyReplaysDropsEqualValuesAndOutlivesItsDisposal) {
    Property<int> property{1}, sharer;
    Record(property);
    sharer.ShareWith(property);
    sharer.Set(1);
    sharer.Set(2);
    property.SetAndNotify(2);
    property.Dispose();
    property.Set(3);
    Record(property);
    EXPECT_THAT(seen, ElementsAre(1, 2, 2));
    EXPECT_EQ(sharer.Value(), 3);
}

TEST_F(Observables, APropertyTellsAChangeMadeWhileAChangeIsToldToEveryoneAfterIt) {
    Property<int> property;
    // Takes each error for a moment and then rests at 0 again, as a service that handles its own errors does.
    property
        .Subscribe([&](int value) {
            // This Set runs inside the telling of 5. Told at once, its 0 would reach the later
            // subscribers before the 5 did, so it has to wait until they have all heard 5.
            if (value > 0) property.Set(0);
        })
        .AddTo(lifetime);
    std::vector<int> joined;
    property
        .Subscribe([&](int value) {
            seen.push_back(value);
            // Joining amid the telling of 5 replays 5, although Set(0) was already called, and the
            // waiting 0 follows.
            if (value == 5) property.Subscribe([&](int value) { joined.push_back(value); }).AddTo(lifetime);
        })
        .AddTo(lifetime);
    std::vector<int> last;
    property.Subscribe([&](int value) { last.push_back(value); }).AddTo(lifetime);

    property.Set(5);
    EXPECT_THAT(seen, ElementsAre(0, 5, 0));
    EXPECT_THAT(last, ElementsAre(0, 5, 0));
    EXPECT_THAT(joined, ElementsAre(5, 0)) << "one that joins hears what the others hear from then on";
    EXPECT_EQ(property.Value(), 0);

    // Two changes made meanwhile reach one that joins in the order they were made, after the one under way.
    Property<int> steps;
    joined.clear();
    steps
        .Subscribe([&](int value) {
            // Lets 7 and 9 pass; without this each of them would set and subscribe again.
            if (value != 5) return;
            steps.Set(7);
            steps.Set(9);
            steps.Subscribe([&](int value) { joined.push_back(value); }).AddTo(lifetime);
        })
        .AddTo(lifetime);
    steps.Set(5);
    EXPECT_THAT(joined, ElementsAre(5, 7, 9));

    // The change still to be told outlives a property that is dropped meanwhile.
    auto dropped = std::make_unique<Property<int>>();
    dropped
        ->Subscribe([&](int value) {
            if (value == 0) return;
            dropped->Set(0);
            dropped.reset();
        })
        .AddTo(lifetime);
    last.clear();
    dropped->Subscribe([&](int value) { last.push_back(value); }).AddTo(lifetime);
    dropped->Set(5);
    EXPECT_THAT(last, ElementsAre(0, 5, 0));
}

TEST_F(Observables, ASubscriberMayChangeAnythingWhileItIsCalled) {
    auto subject = std::make_unique<Subject<int>>();
    Subscription first, second;
    // The outer Emit(1) calls this first. It drops itself and the second subscription, records
    // once more and emits 2, which both recorders hear; the outer 1 then reaches only the recorder
    // present when it began, giving 2, 2, 1. The text is read last to show that the closure
    // outlives its own disposal and its subject.
    first = subject->Subscribe([&, text = std::string(64, 'x')](int value) {
        first.Dispose();
        second.Dispose();
        Record(*subject);
        subject->Emit(value + 1);
        subject.reset();
        EXPECT_EQ(text.size(), 64u);
    });
    second = subject->Subscribe([] { FAIL(); });
    Record(*subject);
    subject->Emit(1);
    EXPECT_THAT(seen, ElementsAre(2, 2, 1));
}

TEST_F(Observables, FirstFiresOnceEvenWhenReplayedOrReentered) {
    Property<int> property{1};
    // The replay calls back while Subscribe is still running, before the subscription is assigned,
    // and the Set inside would call back again with 2. First must therefore count itself finished
    // before it hands its value on.
    const Subscription once = property.First().Subscribe([&](int value) {
        seen.push_back(value);
        property.Set(value + 1);
    });
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_FALSE(once.IsActive());
}

TEST_F(Observables, OperatorsCompose) {
    Property<int> left{1}, right{10};
    // The sums are 11, 12, 13, 15, 25 and 35. Skip drops 11 and Filter drops 13, so the pairs are
    // (12, 15), (15, 25) and (25, 35); their differences are 3, 10 and 10, and Take lets two
    // through.
    Record(left.CombineLatest(right, std::plus<>())
               .Skip(1)
               .Filter([](int sum) { return sum != 13; })
               .Pairwise()
               .Map([](const auto& pair) { return pair.second - pair.first; })
               .Take(2));
    for (int value : {2, 3, 5}) left.Set(value);
    for (int value : {20, 30}) right.Set(value);
    EXPECT_THAT(seen, ElementsAre(3, 10));
}

TEST_F(Observables, ASubscribersErrorReachesTheSetter) {
    Property<int> property;
    // Skip(1) swallows the replayed 0, so the error comes out of Set and not out of Subscribe.
    property.Skip(1).Subscribe([] { throw std::runtime_error("broken"); }).AddTo(lifetime);
    EXPECT_THROW(property.Set(1), std::runtime_error);
}

TEST_F(Observables, AnItemMayBeRemovedWhileItsAdditionIsReported) {
    ObservableList<int> list;
    list.Added().Subscribe([&](const auto& change) { list.Remove(change.value); }).AddTo(lifetime);
    Record(list.Removed().Map([](const auto& change) { return change.value; }));
    list.Add(7);
    EXPECT_THAT(seen, ElementsAre(7));
    EXPECT_TRUE(list.empty());
}

TEST_F(Observables, TimersFollowTheirClockForWeeks) {
    constexpr double Fortnight = 14 * 86400;
    // Scaled time stands still at 0, so the -1 must not appear, while the timers on Clock::Real
    // run on.
    Time::SetScale(0);
    Record(After(1).Map([] { return -1; }));
    Record(Every(0.25, Clock::Real).Take(4));
    Record(After(Fortnight, Clock::Real).Map([] { return 99; }));
    StepSeconds(1);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3));
    // Ends 0.02 s short of the fortnight: the next step must still fall short and the one after
    // must cross it. Around 1,209,600 seconds a float moves in steps of 0.125 s, too coarse to
    // tell those frames apart.
    world->Frame(Fortnight - 1.02);
    Step();
    EXPECT_EQ(seen.size(), 4u);
    Step();
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 99));
    EXPECT_EQ(Await(FirstValue(AfterFrames(3))), 2);
}
TEST_F(Observables, ADictionaryKeepsTheOrderOfInsertionAndReportsEachChangeAfterMakingIt) {
    ObservableDictionary<std::string, int> scores;
    std::vector<std::string> changes;
    const auto note = [&](const char* kind) {
        return [&changes, &scores, kind](const auto& change) {
            changes.push_back(fmt::format("{} {} {} of {}", kind, change.key, change.value, scores.size()));
        };
    };
    scores.Added().Subscribe(note("added")).AddTo(lifetime);
    scores.Replaced().Subscribe(note("replaced")).AddTo(lifetime);
    scores.Removed().Subscribe(note("removed")).AddTo(lifetime);
    scores.Added()
        .Subscribe([&](const auto& change) {
            // The note on additions subscribed earlier, so "gone" is noted at size 3 before this
            // removes it and leaves 2.
            if (change.key == "gone") scores.Remove("gone");
        })
        .AddTo(lifetime);

    scores.Set("b", 1);
    scores.Set("a", 2);
    scores.Set("b", 3);  // Keeps its place.
    scores.Set("gone", 0);
    EXPECT_FALSE(scores.Remove("missing"));
    scores.Remove("b");
    scores.Set("b", 4);  // Now last.
    std::vector<std::string> order;
    for (const auto& [key, value] : scores) order.push_back(fmt::format("{}={}", key, value));
    EXPECT_THAT(order, ElementsAre("a=2", "b=4"));
    EXPECT_THAT(changes, ElementsAre("added b 1 of 1", "added a 2 of 2", "replaced b 3 of 2", "added gone 0 of 3",
                                     "removed gone 0 of 2", "removed b 3 of 1", "added b 4 of 2"));
    scores.Dispose();
    // Disposal silences the streams but not the dictionary: the value is stored and the count of
    // changes stays at 7.
    scores.Set("c", 5);
    EXPECT_EQ(changes.size(), 7u);
    EXPECT_EQ(scores.At("c"), 5);
}

TEST_F(Observables, FrameStreamsCountFramesAndStepsAndStopWithTheirSubscription) {
    Record(EveryFrame().Take(3));
    std::vector<int64_t> steps;
    Subscription stepping = EveryPhysicsStep().Subscribe([&](int64_t step) { steps.push_back(step); });
    Step(5);
    stepping.Dispose();
    Step(5);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
    ASSERT_FALSE(steps.empty());
    // Steps are numbered from 0 without gaps, so the last number plus one is their count. Had the
    // disposal not worked, the five further frames would have about doubled it.
    EXPECT_EQ(steps.back() + 1, static_cast<int64_t>(steps.size()));
    EXPECT_NEAR(static_cast<double>(steps.size()), 5 * FrameSeconds / Time::PhysicsStep(), 1);
}
}  // namespace

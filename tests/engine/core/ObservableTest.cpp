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
    Lifetime lifetime;
};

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

TEST_F(Observables, ASubscriberMayChangeAnythingWhileItIsCalled) {
    auto subject = std::make_unique<Subject<int>>();
    Subscription first, second;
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
    const Subscription once = property.First().Subscribe([&](int value) {
        seen.push_back(value);
        property.Set(value + 1);
    });
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_FALSE(once.IsActive());
}

TEST_F(Observables, OperatorsCompose) {
    Property<int> left{1}, right{10};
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
    Time::SetScale(0);
    Record(After(1).Map([] { return -1; }));
    Record(Every(0.25, Clock::Real).Take(4));
    Record(After(Fortnight, Clock::Real).Map([] { return 99; }));
    StepSeconds(1);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3));
    world->Frame(Fortnight - 1.02);
    Step();
    EXPECT_EQ(seen.size(), 4u);
    Step();
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 99));
    EXPECT_EQ(Await(FirstValue(AfterFrames(3))), 2);
}
}  // namespace

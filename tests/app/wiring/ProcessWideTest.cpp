/*
 * Tests objects that exist once per process: how the instance is found or made, and whether it
 * stays the same when a new scene brings a rival. ChangeScene supplies the scene change, with a
 * builder that may place that rival. The last test instead watches the log for the report of a
 * timed self-check.
 */
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/MessageEvents.h"
#include "app/wiring/PauseManager.h"
#include "app/wiring/Singleton.h"
#include "app/wiring/WhenAllChecker.h"
#include "tests/support/EngineTest.h"

namespace Farm {
class Barn : public Singleton<Barn> {
public:
    int inits = 0;
    void Init() override { ++inits; }
};
struct Almanac : SingletonDataAsset<Almanac> {};
}  // namespace Farm

namespace {

using testing::ElementsAre;

class ProcessWide : public EngineTest {
protected:
    // Registers the scene anew on each call, so a test can pass its own builder. The step after
    // the load gives the new scene a frame before anything is checked.
    void ChangeScene(std::function<void()> build = [] {}) {
        Scenes::Register("Next", std::move(build));
        Await(Scenes::Load("Next"));
        Step();
    }
};

TEST_F(ProcessWide, ASingletonIsFoundOrMadeAndSurvivesScenes) {
    const Ref<Farm::Barn> placed = CreateObject("Placed").AddComponent<Farm::Barn>();
    // A placed component does not count as the instance until the first call to instance() finds
    // it.
    EXPECT_FALSE(Farm::Barn::IsInstanceExist());
    EXPECT_EQ(Farm::Barn::instance(), placed);
    ChangeScene();
    // One Init belongs to the adoption; the scene change must not add another.
    EXPECT_EQ(Farm::Barn::instance()->inits, 1);

    Destroy(placed->Object());
    Step();
    EXPECT_FALSE(Farm::Barn::IsInstanceExist());
    // With the placed object gone, the lookup makes a new one, named after its type with a dot
    // between namespace and class.
    EXPECT_EQ(Farm::Barn::instance()->Object().Name(), "(singleton) Farm.Barn");

    EXPECT_FALSE(Farm::Almanac::Instance());
    // Constructing the asset is what registers it as the instance.
    const Farm::Almanac almanac;
    EXPECT_EQ(Farm::Almanac::Instance().Get(), &almanac);
}

TEST_F(ProcessWide, TheBusDeliversByTypeAndOutlivesASecondBus) {
    EXPECT_FALSE(MainEventHandler::AddToEventStream(MessageEvent()));
    MainEventHandler::Initialize();
    std::vector<std::string> heard;
    Subscription all =
        MainEventHandler::Instance()->EventStream<MessageEvent>().Subscribe([&] { heard.push_back("any"); });
    const Subscription rewards = MainEventHandler::Instance()->EventStream<RewardInboxMessageEvent>().Subscribe(
        [&] { heard.push_back("reward"); });
    ChangeScene([] { CreateObject("Second").AddComponent<MainEventHandler>(); });
    EXPECT_FALSE(FindObject("Second"));

    MainEventHandler::AddToEventStream(FinishMessageEvent());
    MainEventHandler::AddToEventStream(SocialGiftMessageEvent());
    all.Dispose();
    EXPECT_TRUE(MainEventHandler::AddToEventStream(MessageEvent()));
    // The first message gives one "any". The second is also a reward message, so both listeners
    // hear it. The third is accepted, but comes after the general listener was disposed and is no
    // reward.
    EXPECT_THAT(heard, ElementsAre("any", "any", "reward"));
}

TEST_F(ProcessWide, LosingFocusPausesAndStopsTimeOnlyWhileInControl) {
    // A missing prefab is reported and refused, and must not block the later call with a real one.
    EXPECT_FALSE(PauseManager::Initialize(nullptr));
    EXPECT_THAT(TakeErrors(), ElementsAre("Prefabs/UI/Popups/PauseManager is missing"));
    ASSERT_TRUE(PauseManager::Initialize(CreateTemplate("Pause").AddComponent<PauseManager>().Object()));
    const Ref<PauseManager> first = PauseManager::Instance();
    ChangeScene([] { CreateObject("Second").AddComponent<PauseManager>(); });
    EXPECT_EQ(PauseManager::Instance(), first);

    // Losing focus sets the paused flag in both rounds. With control the time scale also drops to
    // 0 and returns to 1; without it the scale stays at 1.
    for (const bool inControl : {true, false}) {
        first->SetControlTime(inControl);
        world->SetFocus(false);
        Step();
        EXPECT_TRUE(PauseManager::IsPaused());
        EXPECT_EQ(Time::Scale(), inControl ? 0 : 1);
        world->SetFocus(true);
        Step();
        EXPECT_FALSE(PauseManager::IsPaused());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(ProcessWide, TheSelfCheckReportsOnceAfterTenSeconds) {
    CreateObject("Check").AddComponent<WhenAllChecker>();
    const auto reports = [&] { return std::ranges::count(LogLines(), "WhenAllChecker - states all loaded: True"); };
    // Stops half a second short of the report. The next three seconds run past it, which leaves
    // time for an unwanted second one to show up.
    StepSeconds(9.5);
    EXPECT_EQ(reports(), 0);
    StepSeconds(3);
    EXPECT_EQ(reports(), 1);
}

}  // namespace

/*
 * Drives the loading manager through changes between tiny registered scenes and checks the order
 * of what happens. The resident of each scene and the analytics events write into one journal, so
 * a single list shows how loading, starting and disposing interleave. Most tests first reach the
 * home scene, which empties the journal, and then ask for changes of their own.
 */
#include "app/Settings.h"
#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "app/loading/IGameFlow.h"
#include "app/loading/LoadingManager.h"
#include "app/loading/SpendResourceLoadingView.h"
#include "app/loading/SplashScreen.h"
#include "app/text/LoadingText.h"
#include "app/wiring/SceneWiring.h"
#include "engine/ui/Text.h"
#include "tests/support/game/Playthrough.h"
#include "ui/popups/MessageBoxManager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Like a run, it stops game time as it is initialised.
class Resident : public Component, public IDependency, public IDependencyStartable {
public:
    // Set with the scene's name before the scene is wired, as the start and the disposal both use
    // it.
    Journal* journal = nullptr;
    std::string scene;
    Ref<SoundManager> sounds;
    Ref<AnalyticsAggregator> analytics;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime&) override {
        Time::SetScale(0);
        sounds = container.GetService<SoundManager>();
        analytics = container.GetService<AnalyticsAggregator>();
    }
    void DependancyStart() override {
        // Thrown before the entry is written, so a broken scene never shows a start in the
        // journal, though its disposal does appear.
        if (scene == "Broken") throw std::runtime_error("no floor");
        journal->push_back("start " + scene);
    }
    // Disposal must come while the component is still alive. If it came later, the other text
    // would spoil the expected list.
    void Dispose() override { journal->push_back(IsAlive() ? "dispose " + scene : "disposed too late"); }
};

// Stands in for the game's flow and records the calls. It begins as ready, so a false value can
// only come from a loading view.
struct GameFlow : IGameFlow {
    void LoadingViewShowing(bool isReady) override { ready = isReady; }
    void ReturnToLobbyNow() override { ++returns; }
    bool ready = true;
    int returns = 0;
};

class SceneChange : public Playthrough {
protected:
    void SetUp() override {
        Launch(Settings{.homeScene = "Home"});
        for (const std::string name : {"Home", "Other", "Broken", "MainScene"}) {
            // The function runs at each load of the scene, long after this loop, so it holds its
            // own copy of the name.
            Scenes::Register(name, [this, name] {
                auto& resident = CreateObject("Resident").AddComponent<Resident>();
                resident.journal = &journal;
                resident.scene = name;
                WireScene();
            });
        }
        Step(10);
        manager = FindComponent<LoadingManager>();
        const auto note = [this](const Analytics::SentEvent& event) {
            journal.push_back(event.name + " " + event.parameters.At("screen_name"));
        };
        // Subscribed while the splash is still up, early enough to catch the start of the home
        // scene's loading.
        AnalyticsAggregator::AllEvents().Subscribe(note).AddTo(*manager);
    }

    void ReachHome() {
        // The three entries are the loading start, the resident's start and the loading finish.
        // They are cleared so that a test sees only its own changes.
        ASSERT_TRUE(StepUntil([&] { return journal.size() == 3; }));
        journal.clear();
    }
    void Finish(const Task<>& change) {
        // Waits for the end only. An error stays in the task until its result is asked for, so a
        // failed change also counts as finished.
        ASSERT_TRUE(StepUntil([&] { return change.IsDone(); }, 10));
    }
    Task<> Load(const std::string& scene) { return manager->LoadScene(scene, LoadingViewData::Animated()); }
    bool IsCovered() const { return Shows("Get ready!"); }

    Journal journal;
    Ref<LoadingManager> manager;
};

TEST_F(SceneChange, TheSplashLeadsThroughTheCoverToTheHomeScene) {
    EXPECT_TRUE(Shows("ZAVRIK"));
    std::vector<float> progress;
    manager->LoadingProgress().Subscribe([&](float value) { progress.push_back(value); }).AddTo(*manager);
    ASSERT_TRUE(StepUntil([&] { return IsCovered(); }, 2));
    const std::string tip = LoadingText::INSTANCE()->GetComponent<Text>()->GetText();
    EXPECT_TRUE(tip.size() > 10 && !tip.starts_with(">") && Shows(tip)) << tip;

    ASSERT_TRUE(StepUntil([&] { return !manager->IsChanging(); }));
    EXPECT_THAT(journal, ElementsAre("loading_start Home", "start Home", "loading_finish Home"));
    // The progress falls back to 0 after the change instead of resting at 1.
    EXPECT_THAT(progress, ElementsAre(0, 0.1f, 0.9f, 0));
    EXPECT_FALSE(IsCovered() || SplashScreen::INSTANCE());
    EXPECT_TRUE(FindComponent<Resident>()->sounds && FindComponent<Resident>()->analytics);
    EXPECT_EQ(manager->PreviousSceneName().Value(), "InitialScene");
    Quit();
    EXPECT_EQ(journal.back(), "dispose Home");
}

TEST_F(SceneChange, ARefusedSceneIsReportedAndOKLeadsHome) {
    ReachHome();
    // No scene of this name is registered. The old scene is disposed before the failure shows, so
    // there is no way back to it and the empty scene is left active.
    Finish(Load("Atlantis"));
    StepSeconds(1);
    EXPECT_THAT(journal, ElementsAre("loading_start Atlantis", "dispose Home", "loading_failed Atlantis",
                                     "loading_finish Atlantis"));
    EXPECT_TRUE(Shows("\"Atlantis\" could not be loaded."));
    EXPECT_EQ(Scenes::ActiveName(), "EmptyScene");
    Shot("refused-scene");
    Tap("MessageOK");
    EXPECT_TRUE(StepUntil([&] { return journal.back() == "loading_finish Home"; }));

    const auto flow = std::make_shared<GameFlow>();
    // Until now OK made the manager load the home scene itself. With a flow given, it must ask the
    // flow to return instead.
    manager->Init(flow, nullptr, nullptr, nullptr);
    Finish(Load("Atlantis"));
    Tap("MessageOK");
    Step(2);
    EXPECT_EQ(flow->returns, 1);
}

TEST_F(SceneChange, AnErrorReachesTheCallerAndBlocksNothing) {
    ReachHome();
    const Task<> broken = Load("Broken");
    Finish(broken);
    // The error thrown in the resident's start comes out here, at the caller, and not in the frame
    // loop.
    EXPECT_THROW(broken.Result(), std::runtime_error);
    StepSeconds(1);
    EXPECT_FALSE(IsCovered());
    Finish(Load("Other"));
    // The broken change has neither a finish nor a failure entry, and its half-started resident is
    // still disposed when the next scene comes.
    EXPECT_THAT(journal, ElementsAre("loading_start Broken", "dispose Home", "loading_start Other", "dispose Broken",
                                     "start Other", "loading_finish Other"));
}

TEST_F(SceneChange, CloseChangesRunWholeOneAfterAnother) {
    ReachHome();
    Load("Other");
    // Asked for while the first change is running, so it has to wait for it. The last argument
    // replaces the scene's name in the analytics events, while the resident still reports "Home".
    Finish(manager->LoadScene("Home", LoadingViewData::Instant(), {}, false, "Sweet home"));
    EXPECT_THAT(journal,
                ElementsAre("loading_start Other", "dispose Home", "start Other", "loading_finish Other",
                            "loading_start Sweet home", "dispose Other", "start Home", "loading_finish Sweet home"));

    journal.clear();
    // While the flag is set, requests are held back. The true in the second request makes it
    // displace the waiting one, so "Broken" is never loaded.
    manager->SetIsLoadingScene(true);
    Load("Broken");
    manager->LoadScene("Other", LoadingViewData::Instant(), {}, true);
    StepSeconds(1);
    EXPECT_TRUE(journal.empty());
    manager->SetIsLoadingScene(false);
    StepSeconds(3);
    EXPECT_THAT(journal, ElementsAre("loading_start Other", "dispose Home", "start Other", "loading_finish Other"));
}

TEST_F(SceneChange, TwoHundredChangesLeaveNothingBehind) {
    ReachHome();
    const int objects = Scenes::ObjectCount();
    for (int i = 0; i < 200; ++i) {
        // Even rounds go to "Other" and odd ones home, so a single object left over by either
        // change shows at once.
        Finish(manager->LoadScene(i % 2 ? "Home" : "Other", LoadingViewData::Instant()));
        ASSERT_EQ(Scenes::ObjectCount(), objects);
    }
}

TEST_F(SceneChange, ATicketIsSpentBeforeTheSceneChangesAndTheLobbyHasItsMusic) {
    ReachHome();
    const auto flow = std::make_shared<GameFlow>();
    const Ref<SoundManager> sounds = SoundManager::Instance();
    manager->Init(flow, sounds, nullptr, nullptr);

    for (const auto& [resource, sound] :
         {std::pair("ticket", "minigame_start_challenge"), {"trainingTicket", "minigame_start_practice"}}) {
        Finish(Load("MainScene"));
        // The music must play in the lobby and be silent as soon as the change is asked for,
        // before any further step.
        EXPECT_TRUE(sounds->GetPlayingLoopedAudioSource(SoundsEnum::lobby_music));
        const Task<> change =
            manager->LoadScene("Other", std::make_shared<ResourceLoadingViewData>(resource, Vec3(100, 900, 0)));
        const auto* config = FindComponent<SpendResourceLoadingView>()->CurrentResourceConfig();
        // The resource starts at the point given in the view data and has flown to (270, 480)
        // after 4 * 0.33 = 1.32 s, with the lobby still active.
        EXPECT_NEAR(config->ResourceRoot->Position().y, 900, 0.1f);
        EXPECT_THAT(Report()["sounds"].get<std::vector<std::string>>(), Contains(sound));
        EXPECT_FALSE(sounds->GetPlayingLoopedAudioSource(SoundsEnum::lobby_music));

        for (int moment = 0; moment < 4; ++moment) {
            StepSeconds(0.33);
            Shot(fmt::format("spend-{}-{}", resource, moment));
        }
        EXPECT_EQ(Scenes::ActiveName(), "MainScene");
        // The flow is told that the game is not ready while the view is up, and ready again once
        // the change is done.
        EXPECT_FALSE(flow->ready);
        EXPECT_LT(glm::distance(config->ResourceRoot->Position(), Vec3(270, 480, 0)), 0.1f);
        Finish(change);
        EXPECT_TRUE(flow->ready);
        EXPECT_FALSE(config->Root->ActiveInHierarchy());
    }
}

TEST_F(SceneChange, ASpendViewWithUnusableDataLetsTheChangeGoOn) {
    ReachHome();
    const auto plain = LoadingViewData::Animated();
    // Plain data claims the spend view but names no resource; the next change names one that the
    // view cannot show. Neither may hold up the change.
    plain->ViewType = LoadingViewTypes::ResourceSpend;
    Finish(manager->LoadScene("Other", plain));
    Finish(manager->LoadScene("Home", std::make_shared<ResourceLoadingViewData>("egg")));
    EXPECT_EQ(journal.back(), "loading_finish Home");
}

TEST_F(SceneChange, MessageBoxesOutliveTheSplashAndTakeTouches) {
    ReachHome();
    const Ref<MessageBoxManager> boxes = MessageBoxManager::GetMessageBoxManager();
    boxes->ShowReconnectingPopup();
    StepSeconds(0.5);
    Shot("reconnecting");
    // The question opens while the reconnecting popup is still up, so the tap has to reach the
    // upper box.
    const Task<bool> answer = boxes->ShowRemoteUserConflict(true);
    StepSeconds(0.5);
    Shot("question");
    Tap("MessageCancel");
    Step(2);
    EXPECT_FALSE(answer.Result());
}

}  // namespace

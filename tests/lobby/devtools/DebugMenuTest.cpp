/*
 * Drives the debug menu by touch, as a player would, and judges it by the texts its overlay shows.
 * Items reads the overlay, Choose finds a caption there and presses it, and MakeAvailable builds
 * the submenus first. The tests cover the menu offline, its scrolling and typing, and its commands
 * against a signed-in lobby, where the server's record is checked as well. The menu is one shared
 * instance, so its current page carries over from one Choose to the next.
 */
#include "lobby/devtools/DebugMenu.h"

#include "app/devtools/FPSCounter.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/gui/GuiOverlay.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "lobby/controllers/UserController.h"
#include "minigames/framework/MinigameLaunchArgs.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using Lobby::Controller::UserController;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class DebugMenuTest : public LobbyPlaythrough {
protected:
    static DebugMenu& Menu() { return *DebugMenu::instance(); }

    // Anything a test adds to the root page before this call comes ahead of the submenus built
    // here.
    void MakeAvailable() {
        Menu().HideUIButton();
        Menu().BuildTournaments();
        Menu().BuildAdverts();
        Menu().PlayerReinforcementMenu();
        Menu().RootPage().Add(Menu().CreateDebugSubMenu("Goose run", "Zavrik"));
        Menu().CreateBackgroundCanvas();
        Menu().SetIsBuildMenuAvailable(true);
        Step(2);
    }

    static std::vector<GuiOverlay::Item> Items() { return Menu().GetComponent<GuiOverlay>()->Items(); }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const GuiOverlay::Item& item : Items()) texts.push_back(item.text);
        return texts;
    }

    /// Touches each of these in turn.
    void Choose(const std::vector<std::string>& captions) {
        // The items are read afresh for each caption, because a touch can open another page. Of
        // several items with the same text the first is pressed. A missing caption ends only this
        // helper, and the test itself goes on.
        for (const std::string& caption : captions) {
            const auto items = Items();
            const auto item = std::ranges::find(items, caption, &GuiOverlay::Item::text);
            ASSERT_NE(item, items.end()) << caption;
            Input::PressFinger(item->screenPoint);
            Input::ReleaseFinger();
            // Gives the menu a few frames to show the page the touch led to, before the next
            // caption is sought.
            Step(4);
        }
    }
};

TEST_F(DebugMenuTest, OfflineItStaysUnseenUntilMadeAvailableAndItsCommandsDoNoHarm) {
    Launch("Zavrik");
    CreateObject("OldCounter").AddComponent<FPSCounter>();
    // Of the two counters, it is this later one that the toggle is expected to switch off.
    SceneObject& counter = CreateObject("Counter").AddComponent<FPSCounter>().Object();
    ASSERT_TRUE(StepUntil([&] { return HasButton("Play"); }));
    EXPECT_THAT(Texts(), IsEmpty());

    MakeAvailable();
    EXPECT_THAT(Texts(), ElementsAre("D"));
    Choose({"D", "Toggle FPS"});
    Shot("menu-root");
    EXPECT_FALSE(counter.ActiveSelf());
    // While the menu is open the lobby's own buttons are out of reach, hence no Play.
    EXPECT_FALSE(HasButton("Play"));
    EXPECT_THAT(Texts(), ElementsAre("Toggle FPS", "Hide UI", "Challenges", "Adverts", "Player Reinforcement",
                                     "Goose run", HasSubstr("GameFlowController NULL")));

    // Nobody is signed in here, so these commands run without a player to act on.
    Choose({"Challenges", "Refresh Leaderboard", "Spent training ticket", "Trigger Challenge End",
            "Submit points in TrayGame", "Submit 2187 points"});
    EXPECT_EQ(Texts().size(), 11u);
    // The two dots lead one page up. The submit page lies two below the root, through Challenges,
    // so it takes two of them to reach Adverts.
    Choose({"• •", "• •", "Adverts", "Verify", "• •", "Player Reinforcement", "Test Message", "Get Friend Name", "• •",
            "Goose run", "Launch as Training", "Close", "D", "Hide UI"});
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_FALSE(HasButton("Play"));
    // Hide UI took away the menu and the lobby's buttons alike, so no touch could bring them back.
    // The test does it by calling the menu directly.
    Menu().EnableUI(true);
    Menu().Close();
    Step(2);
    EXPECT_TRUE(HasButton("Play"));
}

TEST_F(DebugMenuTest, ALongPageScrollsByItsBarAndAFieldTakesTyping) {
    Launch("Zavrik");
    const auto field = std::make_shared<TextFieldItem>(Menu(), "Name");
    Menu().RootPage().Add(field);
    Menu().RootPage().AddLabel([field] { return "Hello " + field->Text(); });
    // Thirty rows push the submenus off the visible part of the page, and the overlay lists only
    // what can be seen.
    for (int row = 0; row < 30; ++row) Menu().RootPage().AddButton(std::to_string(row), {});
    MakeAvailable();

    Choose({"D", ""});
    Input::Type("Goosey");
    Step();
    // The key is held for two frames yet takes one letter: Goosey becomes Goose.
    Input::SetKey(Key::Backspace, true);
    Step(2);
    Input::SetKey(Key::Backspace, false);
    Shot("menu-field");
    EXPECT_THAT(Texts(), Contains("Hello Goose"));
    EXPECT_THAT(Texts(), Not(Contains("Goose run")));

    // The drag starts on the scroll bar near the right edge and runs along it, which brings the
    // end of the page into view.
    Drag({0.91f, 0.9f}, {0.91f, 0.2f});
    Step(2);
    EXPECT_THAT(Texts(), Contains("Goose run"));
}

TEST_F(DebugMenuTest, OnlineItSpendsSubmitsAndLaunches) {
    SignInToBareLobby();
    const Schema::UserReactive& user = Get<UserController>().User;
    // Taken before any command, as user is a live view whose values change with each spend.
    const int tickets = user.Balance.Ticket().Value(), trainingTickets = user.Balance.TrainingTicket().Value();
    MakeAvailable();

    Choose({"D", "Challenges", "Spent training ticket", "Submit points in TrommelGame", "Submit 27 points"});
    Shot("menu-scores");
    EXPECT_THAT(Texts().back(), HasSubstr(fmt::format("UserID: {}\n", user.Id().Value())));
    EXPECT_THAT(Texts().back(), HasSubstr("Server: "));
    Json scores;
    // The assignment inside the condition keeps the scores that ended the wait for the checks
    // below.
    ASSERT_TRUE(StepUntil([&] { return !(scores = server.Command("player")["scores"]).empty(); }));
    EXPECT_EQ(scores[0]["points"], 27);
    EXPECT_EQ(scores[0]["minigameKey"], "TrommelGame");
    ExpectWalletMatchesServer();
    // The commands together cost one token of each kind, and the wallet check before this shows
    // that the server counts the same.
    EXPECT_EQ(user.Balance.Ticket().Value(), tickets - 1);
    EXPECT_EQ(user.Balance.TrainingTicket().Value(), trainingTickets - 1);

    Choose({"• •", "• •", "Goose run", "Launch as Challenge"});
    WaitForScene("Zavrik");
    EXPECT_EQ(DebugMenu::GetRootContainer()->GetService<MinigameLaunchArgs>()->Mode(), MinigameMode::Challenge);
    EXPECT_TRUE(DebugMenu::GetSoundManager());
    // The menu opens on the page it was left on, Goose run, even though the scene has changed
    // since.
    Choose({"D"});
    EXPECT_THAT(Texts(), Contains("Launch as Training"));

    // The lobby start initialises the menu twice, and closing goes back to the first root page.
    Choose({"Close", "D"});
    EXPECT_THAT(Texts(), Not(Contains("Challenges")));
}

}  // namespace

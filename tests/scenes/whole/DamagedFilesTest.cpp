// The game over a copy of its shipped files with some damaged: without a table or a text sheet it says which and quits,
// and without a picture or a sound it plays on.
#include <sys/stat.h>

#include <cstdlib>

#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "tests/support/game/LobbyPlaythrough.h"
#include "tests/support/game/MinigamePlaythrough.h"

namespace {

namespace fs = std::filesystem;

/// The game over a copy of the shipped files, which a test may damage.
template <class Base>
class OverACopy : public Base {
protected:
    // Copy and variable are both in place before the test's body runs, so a game launched there
    // reads the copy, and damage done before the launch is what it finds. The last argument of
    // setenv replaces a value that is already set.
    void SetUp() override {
        for (const char* folder : {"assets", "sounds"}) {
            fs::copy(Assets::ProgramFolder() / folder, shipped.Path() / folder, fs::copy_options::recursive);
        }
        setenv("ZAVRIK_FILES", shipped.Path().c_str(), 1);
    }
    void TearDown() override {
        // The base tears down first, while the variable still names the copy. The copy itself goes
        // later, with the fixture's members.
        Base::TearDown();
        unsetenv("ZAVRIK_FILES");
    }

    /// Cuts a file of the copy short, or writes another text over it.
    void Damage(const fs::path& file, std::optional<std::string> text = std::nullopt) {
        // Throws if the file cannot be read, so a misspelt path ends the test instead of damaging
        // nothing. A text of 100 bytes or fewer would come through the cut unchanged, so a file
        // damaged without a text must be longer. A failed ASSERT in here leaves only this method,
        // not the test that called it.
        const std::string whole = Files::Read(file).value();
        ASSERT_TRUE(Files::Write(file, text.value_or(whole.substr(0, 100))));
    }

    TemporaryFolder shipped;
};

class DamagedFiles : public OverACopy<MinigamePlaythrough> {
protected:
    void Launch(const std::string& homeScene) { Playthrough::Launch(Settings{.homeScene = homeScene}); }
    void HearLog() {
        _logging = driver->logged.Subscribe([this](const std::string& line) { logged.push_back(line); });
    }

    // Declared before the subscription and so destroyed after it: the callback never adds to a
    // list that is gone.
    std::vector<std::string> logged;

private:
    Subscription _logging;
};

using DamagedLobbyFiles = OverACopy<LobbyPlaythrough>;

TEST_F(DamagedFiles, AFileThatTheGameNeedsGivesABoxThatNamesItAndQuits) {
    enum class Damage { CutShort, CutAtARowsEnd, Written, Removed, Pipe, LinkToADevice };
    struct Case {
        const char* file;
        Damage damage;
        const char* scene;
        std::string text = {};  ///< What is written over it.
    };
    // The removed sheet holds the box's own texts; the cut ones end outside quotes, where a whole one may end.
    for (const Case& test :
         {Case{"runner/hazards.json", Damage::CutShort, "Zavrik"},
          Case{"drop_down/table.json", Damage::Written, "DropDown", "[]"},
          Case{"texts/common.csv", Damage::Removed, "Zavrik"}, Case{"texts/run.csv", Damage::CutShort, "Zavrik"},
          Case{"texts/lobby.csv", Damage::CutAtARowsEnd, "Zavrik"}, Case{"texts/store.csv", Damage::Pipe, "Zavrik"},
          Case{"texts/time.csv", Damage::LinkToADevice, "Zavrik"}}) {
        SCOPED_TRACE(test.file);
        const fs::path file = shipped.Path() / "assets" / test.file;
        const std::string whole = Files::Read(file).value();
        switch (test.damage) {
            // The local enum hides the fixture's method of the same name, hence this-> in each of
            // these calls.
            case Damage::CutShort: this->Damage(file); break;
            case Damage::CutAtARowsEnd:
                // Drops the last row and keeps the newline before it. The search starts at the
                // second byte from the end, to pass over a closing newline: in "a,b\nc,d\n", of 8
                // bytes, it starts at 6, finds 3 and keeps the first 4, "a,b\n".
                this->Damage(file, whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1));
                break;
            case Damage::Written: this->Damage(file, test.text); break;
            case Damage::Removed: ASSERT_TRUE(fs::remove(file)); break;
            // Opening a pipe to read it normally waits for a writer, and here there is none, so
            // the game has to notice that this is no regular file.
            case Damage::Pipe: ASSERT_TRUE(fs::remove(file) && mkfifo(file.c_str(), 0644) == 0); break;
            case Damage::LinkToADevice: ASSERT_TRUE(fs::remove(file)), fs::create_symlink("/dev/zero", file); break;
        }
        // Set up before Launch, because the 15 given to StepUntil starts to count only once Launch
        // has returned.
        const TimeLimit limit(std::chrono::seconds(60), std::string("Starting with a damaged ") + test.file);
        Launch(test.scene);
        ASSERT_TRUE(StepUntil([&] { return HasButton("MessageOK") && Shows(test.file); }, 15)) << ToJsonText(Report());
        EXPECT_EQ(Report()["buttons"], Json::array({"MessageOK"})) << "the box is the one way on";
        EXPECT_TRUE(Shows("Quit"));
        StepSeconds(1);  // Pictured once the loading view has gone.
        Shot(std::string("damaged-") + fs::path(test.file).stem().string());
        Tap("MessageOK");
        EXPECT_TRUE(StepUntil([&] { return driver->QuitRequested(); }, 1));
        EXPECT_EQ(driver->ExitStatus(), EXIT_FAILURE) << "a game that could not run fails";
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(test.file)));
        Quit();
        // Puts the whole text back, so the next case runs with its own damage alone.
        ASSERT_TRUE(Files::Write(file, whole));
    }
}

TEST_F(DamagedFiles, APictureOrASoundThatIsDamagedIsLeftOutWithAWarningAndPlayGoesOn) {
    Damage(shipped.Path() / "assets/atlases/Tutorial/Zavrik_Tutorial_1.svg", "this is not a picture");
    int sounds = 0;
    for (const auto& entry : fs::recursive_directory_iterator(shipped.Path() / "sounds")) {
        // Every WAV file opens with these four letters, so each sound begins rightly and ends
        // inside its header.
        if (entry.path().extension() == ".wav") Damage(entry.path(), "RIFF"), ++sounds;
    }
    // Without this, a copy in which no sound was found would leave the sound half of the test with
    // nothing damaged.
    ASSERT_GT(sounds, 10);
    Playthrough::Launch(Settings{.homeScene = "Zavrik"});
    // Needs the driver that Launch makes, so it cannot come earlier, and lines logged during
    // Launch are not in the list.
    HearLog();
    ASSERT_TRUE(StepUntilState("Rules", 15)) << ToJsonText(Report());
    StepSeconds(1.5);
    Shot("damaged-rules-picture");
    Tap("Play");
    EXPECT_TRUE(StepUntilState("Active", 10));
    const auto warned = [&](const std::string& about) {
        return std::ranges::any_of(logged, [&](const std::string& line) { return line.find(about) != line.npos; });
    };
    EXPECT_TRUE(warned("Zavrik_Tutorial_1.svg is left out"));
    EXPECT_TRUE(warned(".wav is not a whole mono 16-bit WAV file"));
    EXPECT_FALSE(HasButton("MessageOK"));
}

TEST_F(DamagedLobbyFiles, AGamePictureThatIsMissingOrDamagedIsLeftOutWithAWarningAndTheLobbyPlaysOn) {
    ASSERT_TRUE(fs::remove(shipped.Path() / "assets/ui/games/Zavrik.svg"));
    Damage(shipped.Path() / "assets/ui/games/DropDown.svg", "this is not a picture");
    SignIn();
    StepSeconds(1);
    Shot("damaged-game-pictures");
    const auto warned = [&](const std::string& about) {
        return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(about) != line.npos; });
    };
    // The two pictures fail in different ways and are told apart in the log: the removed one is
    // named by its path, the unreadable one is reported as a drawing.
    EXPECT_TRUE(warned("ui/games/Zavrik.svg is left out"));
    EXPECT_TRUE(warned("An SVG drawing is left out"));
    EXPECT_FALSE(HasButton("MessageOK"));
    // The tile tapped is the one whose picture was removed, so it has to work without it.
    Tap("ZavrikTile");
    WaitForScene(SceneNames::ZavrikSceneName);
}

}  // namespace

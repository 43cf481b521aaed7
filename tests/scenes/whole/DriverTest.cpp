#include <signal.h>
#include <sys/wait.h>

#include <set>
#include <thread>

#include "engine/graphics/Bitmap.h"
#include "engine/input/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/game/MinigamePlaythrough.h"
#include "tools/drive/Commands.h"

namespace {
using Program = MinigamePlaythrough;

TEST_F(Program, ABadOptionOrFileGetsOneLineAndStatusTwo) {
    const std::string broken = dataFolder.Path() / "broken.json";
    ASSERT_TRUE(Files::Write(broken, "{"));
    const std::vector<std::vector<std::string>> cases = {{"--bogus"},
                                                         {"--seed", "1"},
                                                         {"--scene", "Nowhere"},
                                                         {"--scene", "MainScene"},
                                                         {"--scene"},
                                                         {"--config", broken},
                                                         {"--config", broken + ".missing"},
                                                         {"--data-dir", broken}};
    for (const auto& arguments : cases) {
        std::vector<const char*> argv{"zavrik"};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        testing::internal::CaptureStderr();
        const auto parsed = Options::Parse(Options::Program::Game, static_cast<int>(argv.size()), argv.data());
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_THAT(parsed, testing::VariantWith<int>(Options::UsageError)) << arguments[0];
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
}

TEST_F(Program, HelpAndVersionPrintWholeLinesAndStatusZero) {
    for (const char* option : {"--help", "--version"}) {
        const char* argv[] = {"zavrik", option};
        testing::internal::CaptureStdout();
        const auto parsed = Options::Parse(Options::Program::Game, 2, argv);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_THAT(parsed, testing::VariantWith<int>(0)) << option;
        EXPECT_THAT(printed, testing::HasSubstr("zavrik ")) << option;
        EXPECT_THAT(printed, testing::EndsWith("\n")) << option;
    }
}

TEST_F(Program, TheDriverAnswersEveryLineAndAFailedCommandChangesNothing) {
    Launch(Settings());
    for (const char* line : {"", "dance", "step", "step -1", "step 1 2", "press 2 0", "move x y", "tap Nothing",
                             "key Hyper", "focus maybe", "shot /proc/none.png", "eval 1+"}) {
        const Json answer = RunCommand(*driver, line);
        EXPECT_TRUE(answer.contains("error")) << line;
        EXPECT_EQ(answer["frame"], 0) << line;
    }
    const Json sum = RunCommand(*driver, "eval 5u-6");
    EXPECT_EQ(sum["type"], "System.Int64");
    EXPECT_EQ(sum["value"], "-1");

    EXPECT_EQ(RunCommand(*driver, "step 300")["state"], "Rules");
    RunCommand(*driver, "tap Play");
    const Json playing = RunCommand(*driver, "step 300");
    EXPECT_EQ(playing["state"], "Active");
    EXPECT_EQ(playing["attempts"], 3);
    EXPECT_EQ(playing["buttons"], Json({"Pause"}));
    EXPECT_FALSE(playing["sounds"].empty());
}

TEST_F(Program, AShotIsThePictureOfTheWholeScreen) {
    Launch(Settings());
    EXPECT_EQ(RunCommand(*driver, "step 300")["state"], "Rules");
    const std::string file = dataFolder.Path() / "rules.png";
    EXPECT_FALSE(RunCommand(*driver, "shot " + file).contains("error"));
    const auto bytes = Files::Read(file);
    ASSERT_TRUE(bytes);
    const auto picture = Bitmap::Decode(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, Screen::Width);
    EXPECT_EQ(picture->height, Screen::Height);
    // The world, the dimming and the rules card: many colours, all opaque.
    std::set<std::uint32_t> colours;
    for (const Color32 pixel : picture->pixels) {
        ASSERT_EQ(pixel.a, 255);
        colours.insert(pixel.r | pixel.g << 8 | pixel.b << 16);
    }
    EXPECT_GT(colours.size(), 1000u);
}

TEST_F(Program, AFolderThatCannotBeWrittenGivesAWarningAndTheGamePlaysOn) {
    int warnings = 0;
    driver = std::make_unique<Driver>(Options{.dataFolder = "/proc/zavrik"});
    const Subscription watch = driver->logged.Subscribe(
        [&](const std::string& line) { warnings += line.find("not being saved") != line.npos; });
    Tap("Play");
    ASSERT_TRUE(StepUntilState("Active"));
    QuitRun();
    PlayAgain();
    Quit();
    EXPECT_EQ(warnings, 1);
}

[[noreturn]] void SaveForEver(const std::filesystem::path& folder) {
    World world({.dataFolder = folder});
    for (int count = StoredSettings::GetInt("count") + 1;; ++count) {
        StoredSettings::SetInt("count", count);
        StoredSettings::SetText("copy", std::string(20'000, '.') + std::to_string(count));
        StoredSettings::Save();
        world.Frame(0);
    }
}

TEST_F(Program, AHundredKillsNeverDamageTheStoredSettings) {
    {
        const World world({.dataFolder = dataFolder.Path()});
        StoredSettings::SetText("name", "Gus");
    }
    int saved = 0;
    for (int round = 0; round < 100; ++round) {
        const pid_t child = fork();
        if (child == 0) SaveForEver(dataFolder.Path());
        std::this_thread::sleep_for(std::chrono::microseconds(5'000 + round * 7'919 % 40'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const World world({.dataFolder = dataFolder.Path()});
        const int count = StoredSettings::GetInt("count");
        ASSERT_GE(count, std::exchange(saved, count));
        ASSERT_TRUE(count == 0 || StoredSettings::GetText("copy").ends_with("." + std::to_string(count)));
        ASSERT_EQ(StoredSettings::GetText("name"), "Gus");
    }
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "settings.json.damaged"));
    // Each kill in the middle of a write leaves a draft, which the next start clears away.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}), 1);
}
}  // namespace

/*
 * Tests the game's command line, the driver's text commands and the stored settings, at three
 * distances from the code. Option tests call the parser directly and read what it printed; command
 * tests run lines on a driver inside the test; the last ones start or fork whole processes and
 * kill them. Those processes and the test share one data folder, which holds one game at a time,
 * so each process must be ended and waited for before the next one opens it. StoredSettings is
 * reached through static calls and is used here while a World on that folder is alive.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <thread>

#include "app/text/LocalizationKeys.h"
#include "app/text/TextProvider.h"
#include "engine/graphics/Bitmap.h"
#include "engine/input/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "platform/localization/Localization.h"
#include "tests/support/game/MinigamePlaythrough.h"
#include "tools/drive/Commands.h"

namespace {
using namespace std::chrono_literals;
using Program = MinigamePlaythrough;

TEST_F(Program, ABadOptionOrFileGetsOneLineAndStatusTwo) {
    const std::string broken = dataFolder.Path() / "broken.json";
    ASSERT_TRUE(Files::Write(broken, "{"));
    // The seed is refused here because the program is the game; the driver's parser takes the same
    // option in a later test. The last three cases name a file with broken JSON, a file that does
    // not exist, and a file where a folder is wanted.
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
        // The reference matters: argv keeps pointers into the strings of the case, and a copy
        // would die at the end of each turn and leave its pointer dangling.
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        testing::internal::CaptureStderr();
        const auto parsed = Options::Parse(Options::Program::Game, static_cast<int>(argv.size()), argv.data());
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_THAT(parsed, testing::VariantWith<int>(Options::UsageError)) << arguments[0];
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
}

TEST_F(Program, ALobbyWithoutAServerIsToldWhatIsMissing) {
    const std::string noHost = dataFolder.Path() / "no-host.json";
    ASSERT_TRUE(Files::Write(noHost, R"({"homeScene": "MainScene"})"));
    // The lobby is asked for in three ways: by option, by the config's homeScene, and by both.
    // With a config given, the message is about what that config lacks, no longer about the
    // missing option.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"zavrik", "--scene", "MainScene"}, "give --config"},
        {{"zavrik", "--config", noHost.c_str()}, "\"" + noHost + "\" names no versionFileHost"},
        {{"zavrik", "--config", noHost.c_str(), "--scene", "MainScene"}, "names no versionFileHost"}};
    for (const auto& [argv, expected] : cases) {
        testing::internal::CaptureStderr();
        const auto parsed = Options::Parse(Options::Program::Game, static_cast<int>(argv.size()), argv.data());
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_THAT(parsed, testing::VariantWith<int>(Options::UsageError)) << message;
        EXPECT_THAT(message, testing::HasSubstr(expected));
    }
}

TEST_F(Program, TheDriverTakesOnlySeedsThatSixtyFourBitsHold) {
    const auto parse = [](const char* seed) {
        const char* argv[] = {"zavrik-drive", "--seed", seed};
        testing::internal::CaptureStderr();
        auto parsed = Options::Parse(Options::Program::Driver, 3, argv);
        // The parser has already run by now, so the capture holds all that it printed.
        return std::pair(std::move(parsed), testing::internal::GetCapturedStderr());
    };
    // The second is 2 to the power of 64, one more than the largest seed, 18446744073709551615.
    // The C library's strtoull would take "-1", "+5" and " 5", and would stop at the x of "12x",
    // so a bare call to it is not enough to refuse these.
    for (const char* bad : {"-1", "18446744073709551616", "99999999999999999999999", "12x", "", "+5", " 5"}) {
        const auto [parsed, message] = parse(bad);
        EXPECT_THAT(parsed, testing::VariantWith<int>(Options::UsageError)) << bad;
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
    for (const uint64_t good : {uint64_t{0}, uint64_t{42}, std::numeric_limits<uint64_t>::max()}) {
        // The temporary string lives until the whole statement ends, so its pointer holds through
        // the call.
        const auto [parsed, message] = parse(std::to_string(good).c_str());
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << good << ": " << message;
        EXPECT_EQ(std::get<Options>(parsed).seed, good);
    }
}

TEST_F(Program, HelpAndVersionPrintWholeLinesAndStatusZero) {
    for (const char* option : {"--help", "--version"}) {
        const char* argv[] = {"zavrik", option};
        testing::internal::CaptureStdout();
        const auto parsed = Options::Parse(Options::Program::Game, 2, argv);
        const std::string printed = testing::internal::GetCapturedStdout();
        // Parse gives either Options to start with or an int to leave with. Help and version are
        // the int 0, where a usage error is Options::UsageError.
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
        // All lines go to the same driver, so a single frame run by a refused command would show
        // here and in each answer after it.
        EXPECT_EQ(answer["frame"], 0) << line;
    }
    // Unsigned 5 less signed 6 is worked out in 64 signed bits, giving -1; 32 unsigned bits would
    // wrap round to 4294967295.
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
        // Packs the three channels into one number, a byte each, so that equal colours meet in the
        // set: red 1, green 2, blue 3 become 1 + 512 + 196608 = 197121. Alpha is left out, having
        // just been checked to be 255.
        colours.insert(pixel.r | pixel.g << 8 | pixel.b << 16);
    }
    EXPECT_GT(colours.size(), 1000u);
}

TEST_F(Program, AFolderThatCannotBeWrittenIsToldOnceASessionInTheLanguageOfTheGameWhichPlaysOn) {
    std::set<std::string> notices;
    for (const auto& [language, code] : {std::pair{"English", "en-US"}, {"Spanish", "es-ES"}}) {
        int warnings = 0;
        // No folder can be made under /proc, so every write of this game fails, whatever rights
        // the test runs with.
        driver = std::make_unique<Driver>(Options{.dataFolder = "/proc/zavrik"});
        // The comparison adds 1 for a line that holds the words and 0 for another, so warnings
        // counts lines. The subscription is held to the end of the turn.
        const Subscription watch = driver->logged.Subscribe(
            [&](const std::string& line) { warnings += line.find("not being saved") != line.npos; });
        Localization::Current().SetLanguageAndCode(language, code);
        // Translated after the language is set, since this text is what the screen is searched
        // for.
        const std::string notice = TextProvider::Translate(LocalizationKeys::Storage_ProgressNotSaved);
        notices.insert(notice);

        // Writes are timed by the machine's clock, which the driver's frames outrun.
        const auto shownWithin = [&](std::chrono::seconds wait) {
            // Runs one frame and sleeps at least 10 ms a turn, so a wait of 60 s is at most 6000
            // frames. It returns as soon as the notice shows; a wait that ends in false takes its
            // full time.
            for (const auto end = std::chrono::steady_clock::now() + wait; std::chrono::steady_clock::now() < end;) {
                Step();
                if (Shows(notice)) return true;
                std::this_thread::sleep_for(10ms);
            }
            return false;
        };
        ASSERT_TRUE(shownWithin(60s)) << language;
        StepSeconds(1);  // Until the box has come in.
        Shot(std::string("unsaved_") + language);
        Tap("MessageOK");
        Tap("Play");
        ASSERT_TRUE(StepUntilState("Active"));
        // Each failed write is tried again within a few seconds, and none of them tells the player again.
        EXPECT_FALSE(shownWithin(9s)) << language;
        QuitRun();
        PlayAgain();
        Quit();
        // Counted after a second run and after Quit, so a repeat in either would be caught.
        EXPECT_EQ(warnings, 1) << language;
    }
    // Two different texts, neither of them the bare key, show that each language has a translation
    // of its own.
    EXPECT_EQ(notices.size(), 2);
    EXPECT_FALSE(notices.contains(LocalizationKeys::Storage_ProgressNotSaved));
}

/// The driver program, run on a data folder, its input and output through pipes.
class GameProcess {
public:
    // Starts the program with a pipe to its input and another from its output; in each pair [0] is
    // read and [1] is written. Its error output is thrown away, so only answers arrive in the
    // pipe.
    explicit GameProcess(const std::filesystem::path& dataFolder) {
        const std::string program = Program(), folder = dataFolder.string();
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipes");
        _pid = fork();
        if (_pid == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            // The child must drop its own copy of the input's writing end, or it would never see
            // its input end when the parent closes the other copy.
            for (const int end : {input[0], input[1], output[0], output[1], quiet}) close(end);
            execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), nullptr);
            // Reached only if execl fails. _exit leaves without running the test program's exit
            // handlers or flushing the output buffers copied by the fork.
            _exit(127);
        }
        close(input[0]);
        // While the parent held this end open, reading the output would not come to an end when
        // the program does.
        close(output[1]);
        _input = input[1];
        _output = fdopen(output[0], "r");
    }
    ~GameProcess() {
        close(_input);
        fclose(_output);
        // Finish and Kill set _pid to 0, and a failed fork leaves -1. Neither may reach kill(),
        // where 0 means the caller's whole process group and -1 every process it may signal.
        if (_pid > 0) Kill();
    }

    static std::filesystem::path Program() {
        // The driver program must lie beside the test program; going through the running
        // executable makes this independent of the working directory.
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zavrik-drive";
    }

    /// The answer's line; empty once the program has ended.
    std::string Send(const std::string& line) {
        const std::string text = line + "\n";
        if (write(_input, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return "";
        std::string answer;
        for (int c; (c = fgetc(_output)) != EOF && c != '\n';) answer += static_cast<char>(c);
        return answer;
    }
    /// Its exit status, once its input has ended.
    int Finish() {
        // The end of its input is what makes the program leave, so this must come before the wait.
        // A program ended by a signal has no exit status and gives -1.
        close(std::exchange(_input, -1));
        int status = 0;
        waitpid(std::exchange(_pid, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Kill() {
        // SIGKILL cannot be caught, so the program gets no chance to save or tidy up. Waiting for
        // it means that it has ended, and its locks with it, when this returns.
        kill(_pid, SIGKILL);
        waitpid(std::exchange(_pid, 0), nullptr, 0);
    }

private:
    pid_t _pid = 0;
    int _input = -1;
    FILE* _output = nullptr;
};

/// Each file of the folder and below, with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> Contents(
    const std::filesystem::path& folder) {
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        contents[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
    }
    return contents;
}

TEST_F(Program, ADataFolderHoldsOneGameUntilItsProcessEndsHoweverItEnds) {
    GameProcess first(dataFolder.Path());
    // An answer shows that the first game is up and has the folder before the second one tries it.
    ASSERT_THAT(first.Send("step 1"), testing::HasSubstr("\"frame\":1"));
    // Once its first settings are written, the first game waits for its next line and writes nothing.
    for (int tries = 0; !std::filesystem::exists(dataFolder.Path() / "settings.json"); ++tries) {
        // Waits at most 300 times 100 ms, or 30 s, and steps the game each time, as it does
        // nothing between lines.
        ASSERT_LT(tries, 300) << "the first game saved nothing";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        first.Send("step 1");
    }
    const auto before = Contents(dataFolder.Path());

    // The empty input makes a second game that did start end at once rather than hang the test,
    // and the error output is joined to the output so that popen reads both.
    const std::string command = fmt::format("'{}' --data-dir '{}' 2>&1 </dev/null", GameProcess::Program().string(),
                                            dataFolder.Path().string());
    FILE* second = popen(command.c_str(), "r");
    std::string said;
    for (int c; (c = fgetc(second)) != EOF;) said += static_cast<char>(c);
    const int status = pclose(second);
    EXPECT_EQ(WEXITSTATUS(status), Options::UsageError);
    EXPECT_THAT(said, testing::HasSubstr("another game is using the data folder"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    // The refused game may neither add, remove nor touch a file; the first one is idle, so any
    // difference would be the second's doing.
    EXPECT_EQ(Contents(dataFolder.Path()), before);

    first.Kill();
    GameProcess third(dataFolder.Path());
    // The killed game counts as session 1 and the refused one not at all.
    EXPECT_THAT(third.Send("step 60"), testing::HasSubstr("\"session_count\":2"));
    EXPECT_EQ(third.Finish(), 0);
}

// Runs in a forked child until it is killed and never returns, so the child cannot go on into the
// rest of the test. Counting resumes above the stored number, so the count only grows from round
// to round. The count goes into two settings of the same save, and 20,000 dots make each write
// long enough for a kill to land inside it.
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
        // The block ends this World, which stores the name and frees the folder for the first
        // child.
        const World world({.dataFolder = dataFolder.Path()});
        StoredSettings::SetText("name", "Gus");
    }
    int saved = 0;
    for (int round = 0; round < 100; ++round) {
        const pid_t child = fork();
        if (child == 0) SaveForEver(dataFolder.Path());
        // The product is reduced first and 5,000 added after: round 0 waits 5,000 microseconds,
        // round 1 12,919, and round 6 5,000 + 47,514 % 40,000 = 12,514. The kills are thus spread
        // between 5 and 45 ms after the fork.
        std::this_thread::sleep_for(std::chrono::microseconds(5'000 + round * 7'919 % 40'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const World world({.dataFolder = dataFolder.Path()});
        const int count = StoredSettings::GetInt("count");
        // Compares with the last round's count and stores this one in the same step: after 40, a
        // 37 would mean that a finished save was lost.
        ASSERT_GE(count, std::exchange(saved, count));
        // A count of 0 means that no child has saved yet. The dot keeps a longer number from
        // passing: a copy ending in ".12" ends with "2" but not with ".2".
        ASSERT_TRUE(count == 0 || StoredSettings::GetText("copy").ends_with("." + std::to_string(count)));
        ASSERT_EQ(StoredSettings::GetText("name"), "Gus");
        // A kill in the middle of a write leaves its draft, which the next write makes afresh, so drafts never pile up.
        ASSERT_LE(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}), 2);
    }
    {
        const World world({.dataFolder = dataFolder.Path()});
        StoredSettings::SetInt("count", saved + 1);
    }
    // Nothing was damaged, so after a whole write the one file is the settings.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}), 1);
}
}  // namespace

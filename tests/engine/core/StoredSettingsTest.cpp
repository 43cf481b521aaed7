/*
 * Checks that settings survive quits, damage and hostile file systems, by planting files in a
 * temporary data folder and restarting the world on top of them. A restart writes the settings out
 * and reads them back, so most tests set values, restart, and then compare All(), the log and the
 * folder's content. Two promises recur: a damaged file is moved to a dated name or left untouched,
 * and a write goes to a draft beside the target, so a failed one leaves the last good file in
 * place.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/EngineTest.h"

using namespace StoredSettings;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {
class StoredSettingsTest : public EngineTest {
protected:
    const std::filesystem::path file = dataFolder.Path() / "settings.json";
};

TEST_F(StoredSettingsTest, ValuesKeepTheirKindAcrossAQuit) {
    SetInt("count", -3);
    SetFloat("whole", 2);
    // Not stored at all: the name is absent from the map expected below.
    SetFloat("not a number", NAN);
    SetText("name", "gås \"1\"");
    SetInt("deleted", 1);
    Delete("deleted");
    Restart();
    EXPECT_EQ(All(), (std::map<std::string, Value>{{"count", -3}, {"whole", 2.f}, {"name", "gås \"1\""}}));
    // The float 2 must not come back as the integer 2. Asking for it as an integer finds the wrong
    // kind and gives the fallback, 7.
    EXPECT_EQ(GetInt("whole", 7), 7);
}

TEST_F(StoredSettingsTest, AChangeReachesTheDiskWithoutAQuit) {
    SetInt("count", 41);
    // The file may not exist yet while this polls, so a failed read counts as empty text.
    EXPECT_TRUE(StepInRealTimeUntil([&] { return Files::Read(file).value_or("").find("41") != std::string::npos; }));
}

TEST_F(StoredSettingsTest, EachDamagedFileIsSetAsideUnderItsOwnNameAndTheLastFiveAreKept) {
    const auto copies = [&] {
        std::vector<std::string> texts;
        std::vector<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            if (entry.path().filename().string().starts_with("settings.json.damaged-")) names.push_back(entry.path());
        }
        // A directory is listed in no particular order. The names end in their date and time, so
        // sorting them puts the oldest copy first.
        std::ranges::sort(names);
        for (const auto& name : names) texts.push_back(Files::Read(name).value_or("unreadable"));
        return texts;
    };
    for (int damage = 1; damage <= 7; ++damage) {
        // The closing brace is missing, which makes the text damaged, and the number tells the
        // copies apart. After seven rounds 1 and 2 have been dropped and 3 to 7 remain.
        ASSERT_TRUE(Files::Write(file, "{\"count\": " + std::to_string(damage)));
        Restart();
        EXPECT_TRUE(All().empty());
        EXPECT_THAT(LogLines(), Contains(HasSubstr("damaged")));
        EXPECT_FALSE(std::filesystem::exists(file));
        if (damage == 2) EXPECT_THAT(copies(), testing::ElementsAre("{\"count\": 1", "{\"count\": 2"));
    }
    EXPECT_THAT(copies(), testing::ElementsAre("{\"count\": 3", "{\"count\": 4", "{\"count\": 5", "{\"count\": 6",
                                               "{\"count\": 7"));
}

TEST_F(StoredSettingsTest, DamagedSettingsThatCannotBeSetAsideAreLeftAsTheyAreAndTheLogSaysWhy) {
    const std::string damaged = "{\"count\": 1";
    ASSERT_TRUE(Files::Write(file, damaged));
    // An earlier copy, so that the comparison of listings also shows that no old copy is lost when
    // the new one cannot be made.
    ASSERT_TRUE(Files::Write(dataFolder.Path() / "settings.json.damaged-20240101-000000.000", "{"));
    const auto listing = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    };
    const auto before = listing();
    // Comes after the files are planted and the folder is listed, since nothing can be created in
    // it from here on.
    ASSERT_TRUE(dataFolder.SetReadOnly(true));
    Restart();
    EXPECT_TRUE(All().empty());
    // The reason, the system's own words, follows the name.
    EXPECT_THAT(LogLines(),
                Contains(testing::ContainsRegex("cannot be set aside as .*settings.json.damaged-[^:]+: .")));
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("were set aside"))));
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(Files::Read(file), damaged);
}

// Each case would hang or mislead a plain read: opening a pipe for reading waits for a writer, the
// device has no end, and a folder has no text. The large file is 2 MiB of blanks between braces,
// sound JSON, so its size alone must rule it out.
TEST_F(StoredSettingsTest, AnythingAtTheirNameThatIsNoWholeFileOfSettingsIsSetAsideAndPlayGoesOn) {
    namespace fs = std::filesystem;
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a file larger than settings grow",
         [&] { ASSERT_TRUE(Files::Write(file, "{" + std::string(2 << 20, ' ') + "}")); }},
        {"a folder", [&] { fs::create_directory(file); }},
    };
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        plant();
        {
            // Covers only the restart and the first look at the settings, where a read that blocks
            // would otherwise stall the whole run.
            const TimeLimit limit(std::chrono::seconds(20), "Reading " + what + " at the settings' name");
            Restart();
            EXPECT_TRUE(All().empty());
        }
        EXPECT_THAT(LogLines(), Contains(HasSubstr("were set aside")));
        EXPECT_FALSE(Files::Occupied(file));
        SetInt("count", 1);
        Restart();
        EXPECT_EQ(GetInt("count"), 1);
        for (const auto& entry : fs::directory_iterator(dataFolder.Path())) {
            // The copy may be a folder, and the next case needs both names free: mkfifo, for one,
            // fails on a name that is taken.
            if (entry.path().filename().string().starts_with("settings.json.damaged-")) fs::remove_all(entry.path());
        }
        fs::remove(file);
    }
}

TEST_F(StoredSettingsTest, DamagedSettingsInAFolderWithALongPathAreLeftAsTheyAreAndPlayGoesOn) {
    namespace fs = std::filesystem;
    fs::path deep = dataFolder.Path();
    while (deep.string().size() < 4060) deep /= std::string(std::min<size_t>(200, 4060 - deep.string().size()), 'd');
    const std::string damaged = "{\"count\": 1";
    ASSERT_TRUE(Files::Write(deep / "settings.json", damaged));
    // Assigning the new world directly would construct it while the old one still existed.
    world.reset();
    world = std::make_unique<World>(WorldSettings{.dataFolder = deep});
    EXPECT_TRUE(All().empty());
    EXPECT_THAT(LogLines(), Contains(HasSubstr("cannot be set aside")));
    SetInt("count", 2);
    Save();
    EXPECT_TRUE(StepInRealTimeUntil([] { return Unsaved().Value(); }, 5));
    // Quitting is the last chance to save, and even then the damaged file must not be overwritten.
    world.reset();
    EXPECT_EQ(Files::Read(deep / "settings.json"), damaged);
}

TEST_F(StoredSettingsTest, DamagedSettingsThatWereLeftAsTheyAreAreSetAsideBeforeAWriteOnceTheFolderCanBeWritten) {
    const std::string damaged = "{\"count\": 1";
    ASSERT_TRUE(Files::Write(file, damaged));
    ASSERT_TRUE(dataFolder.SetReadOnly(true));
    Restart();
    SetInt("count", 2);
    Save();
    EXPECT_TRUE(StepInRealTimeUntil([] { return Unsaved().Value(); }, 5));
    ASSERT_TRUE(dataFolder.SetReadOnly(false));
    // No further Save is called: the waiting change has to be tried again by itself once the
    // folder allows it.
    EXPECT_TRUE(StepInRealTimeUntil([] { return !Unsaved().Value(); }, 10));
    EXPECT_EQ(Files::Read(file).value_or(""), "{\n  \"count\": 2\n}\n");
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
        if (entry.path().filename().string().starts_with("settings.json.damaged-")) {
            copies.push_back(Files::Read(entry.path()).value_or("unreadable"));
        }
    }
    EXPECT_THAT(copies, testing::ElementsAre(damaged));
}

TEST_F(StoredSettingsTest, AFullDiskWarnsAndKeepsWhatWasSaved) {
    SetInt("count", 1);
    // Puts count on the disk before the limit applies; this is the content that must survive.
    Restart();
    SetText("long", std::string(4096, 'x'));

    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Files may grow to 1024 bytes, too few for the text of 4096. Only the soft limit is lowered,
    // so it can be raised again afterwards.
    const rlimit full{1024, before.rlim_max};
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Restart();
    // Restored before the checks, so that the test's own output is not cut short by the limit.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_THAT(LogLines(), Contains(HasSubstr("not being saved")));
    EXPECT_EQ(All(), (std::map<std::string, Value>{{"count", 1}}));
}
TEST_F(StoredSettingsTest, OnlyTheGamesOwnDraftsAreClearedAwayWhereItWritesThem) {
    // The player's own files, named like drafts, in a folder that --data-dir named.
    const std::vector<std::string> kept = {"thesis.2.new", "docs/invoice.2024.new",  "notes.new",        "plan.v2.new",
                                           ".7.new",       "settings.json.4711.new", "bundles/lobby.new"};
    for (const auto& name : kept) ASSERT_TRUE(Files::Write(dataFolder.Path() / name, "the player's own"));
    // What writes that a kill cut off left of the game's own files.
    const std::vector<std::string> drafts = {"settings.json.new", "bundles/lobby.bundle.new"};
    for (const auto& name : drafts) ASSERT_TRUE(Files::Write(dataFolder.Path() / name, "draft"));
    Restart();
    SetInt("count", 1);
    Restart();
    // By now both targets have been written, the settings at the restart above, so both drafts
    // must be gone.
    ASSERT_TRUE(Files::Write(dataFolder.Path() / "bundles/lobby.bundle", "{}"));
    for (const auto& name : drafts) EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(Files::Read(dataFolder.Path() / name), "the player's own") << name;
}

TEST_F(StoredSettingsTest, AWriteMakesItsDraftAfreshAndFollowsNoLinkPlantedAtItsName) {
    namespace fs = std::filesystem;
    const fs::path draft = file.string() + ".new";
    const fs::path elsewhere = dataFolder.Path() / "elsewhere";
    // With a target, following the link would overwrite it; without one, it would create it. Both
    // must be left alone.
    for (const bool targetExists : {true, false}) {
        fs::remove(elsewhere);
        if (targetExists) ASSERT_TRUE(Files::Write(elsewhere, "the player's own"));
        fs::create_symlink(elsewhere, draft);
        ASSERT_TRUE(Files::Write(file, "{}")) << targetExists;
        EXPECT_EQ(Files::Read(elsewhere), targetExists ? std::optional<std::string>("the player's own") : std::nullopt);
        EXPECT_FALSE(fs::is_symlink(file)) << targetExists;
        EXPECT_EQ(Files::Read(file), "{}");
        // Looks at the link itself. A plain exists follows it and would report a dangling link as
        // absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft))) << targetExists;
    }
    // The draft of a write that a kill cut off is written afresh.
    {
        const int stale = open(draft.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(stale, 0);
        ASSERT_EQ(write(stale, "a longer draft that was cut off", 31), 31);
        close(stale);
    }
    // Three bytes over a draft of 31: a draft that was reopened without being emptied would leave
    // its old tail behind.
    ASSERT_TRUE(Files::Write(file, "{ }"));
    EXPECT_EQ(Files::Read(file), "{ }");
    EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
}
}  // namespace

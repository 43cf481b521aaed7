/*
 * Checks the records read from JSON and the reactive objects that copy them and publish changes.
 * Read turns a text into a record, CopyFrom or Add moves it into a reactive object, and Record
 * keeps what a stream gave, so a test can compare the whole sequence and not just the last value.
 * Several tests rely on names of boosters and games being brought to one spelling as they are
 * read.
 */
#include "engine/time/Calendar.h"
#include "server/graphql/JsonReader.h"
#include "server/model/BalanceParamsExtensions.h"
#include "server/model/ChallengeReactive.h"
#include "server/model/Configuration.h"
#include "server/model/ConfigurationFix.h"
#include "server/model/Reward.h"
#include "server/model/TimerReactive.h"
#include "server/model/UserReactive.h"
#include "tests/support/EngineTest.h"

using namespace Schema;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

template <class Record>
std::shared_ptr<const Record> Read(const std::string& text) {
    std::shared_ptr<const Record> record;
    // A failed read marks the test as failed but does not stop it, so the pointer returned may be
    // null. Text that is not JSON at all already throws in parse.
    EXPECT_TRUE(ReadJson(Json::parse(text), record));
    return record;
}

class ModelTest : public EngineTest {
protected:
    /// The values that the stream gives from now on.
    const std::vector<int>& Record(const Observable<int>& stream) {
        std::vector<int>& values = _recordings.emplace_back();
        stream.Subscribe([&values](int value) { values.push_back(value); }).AddTo(_lifetime);
        return values;
    }

private:
    // A deque, because adding at its end leaves references to earlier elements valid. The
    // callbacks and the tests both hold such references.
    std::deque<std::vector<int>> _recordings;
    // Declared after the recordings and so destroyed before them, which ends the subscriptions
    // while their vectors still exist.
    Lifetime _lifetime;
};

TEST_F(ModelTest, ReadsWhatItCanOfADamagedRecord) {
    // A member that cannot be read falls back to its default and does not spoil the rest. The name
    // ID matches in any case and its text "12" becomes a number, while 1e10 does not fit an int
    // and gives 0. Of the authSystems only the object survives; null and 7 are skipped.
    const auto user = Read<User>(R"({
        "ID": "12", "balanceId": 1e10, "nickname": {"a": 1}, "email": null, "unknown": 1, "online": true,
        "timezoneOffset": "5.50", "insertedAt": "2021-03-04T05:06:07Z", "updatedAt": "soon", "balance": 3,
        "extra": {"z": 1, "a": [2]}, "authSystems": [null, 7, {"id": 3, "user": {"id": 4}}]})");

    EXPECT_EQ(user->Id, 12);
    EXPECT_EQ(user->BalanceId, 0);
    EXPECT_EQ(user->Nickname, "");
    EXPECT_TRUE(user->Online);
    EXPECT_EQ(user->TimezoneOffset.ToString(), "5.50");
    EXPECT_EQ(user->InsertedAt, Calendar::FromCivil({2021, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(user->UpdatedAt);
    EXPECT_FALSE(user->Balance);
    EXPECT_EQ(user->Extra.dump(), R"({"z":1,"a":[2]})");
    ASSERT_EQ(user->AuthSystems.size(), 1u);
    EXPECT_EQ(user->AuthSystems[0]->User->Id, 4);

    const auto row = Read<LeaderboardUser>(R"({"shift": 0, "maxPoints": null})");
    // A shift of 0 is a value of its own and must not be confused with a missing one, as the next
    // check shows for null.
    EXPECT_EQ(row->Shift, 0);
    EXPECT_EQ(row->MaxPoints, std::nullopt);
}

TEST_F(ModelTest, LotsAndBoostersMeetInOneSpelling) {
    // With an underscore, each part gets one capital and the rest is lowered. Without one, only
    // the first letter is raised, so DOUBLESCORE stays as it is.
    const std::pair<const char*, const char*> spellings[] = {
        {"city_smash", "CitySmash"},    {"CITY_SMASH", "CitySmash"}, {"citySmash", "CitySmash"}, {"_", ""}, {"", ""},
        {"DOUBLESCORE", "DOUBLESCORE"}, {"time_slow_", "TimeSlow"},
    };
    for (const auto& [key, fixed] : spellings) EXPECT_EQ(ConfigurationFix::UnderscoreToCamelCase(key), fixed);

    const auto configuration = Read<Configuration>(R"({"wheelsLots": [{"material": "time_slow"}], "boosters": [
        {"id": 1, "tier": 1, "name": "nuke", "boosterName": "NUKE_BLAST1", "minigameKey": "city_smash"},
        {"id": 2, "name": "timeSlow"}, {"id": 3}]})");
    const auto& boosters = configuration->Boosters;
    EXPECT_EQ(boosters[0]->MinigameKey, "CitySmash");
    // The lot says time_slow and the booster timeSlow; both are read as TimeSlow, so a plain
    // comparison finds the match.
    EXPECT_THAT(configuration->GetBoosterByName(configuration->WheelsLots[0]->Material), ElementsAre(boosters[1]));
    EXPECT_THAT(configuration->GetBoosterByBoosterName("NukeBlast1"), ElementsAre(boosters[0]));
    // Boosters 2 and 3 have no tier in the text and so count as tier 0.
    EXPECT_THAT(configuration->GetBoostersByTier(0), ElementsAre(boosters[1], boosters[2]));
}

TEST_F(ModelTest, CopyingPublishesChangesAndRefillsLists) {
    UserReactive user;
    const auto& ids = Record(user.Id());
    const auto& listSizes = Record(user.Friendships().CountChanged());
    const auto full = Read<User>(R"({"id": 7, "nickname": "Goose", "balance": {"spin": 2}, "friendships": [{}]})");

    user.CopyFrom(full);
    user.CopyFrom(full);
    user.CopyFrom(nullptr);
    // The 0 is the current value, given on subscribing. The second copy brings the same id and
    // publishes nothing.
    EXPECT_THAT(ids, ElementsAre(0, 7));
    // Lists are cleared and filled again on each copy, even with equal content: 1 from the first,
    // then 0 and 1 from the second. The null copy adds nothing.
    EXPECT_THAT(listSizes, ElementsAre(1, 0, 1));

    // A missing nickname or list resets the old value, but a missing balance leaves the wallet as
    // it was.
    user.CopyFrom(Read<User>(R"({"id": 7})"));
    EXPECT_EQ(user.Nickname().Value(), "");
    EXPECT_TRUE(user.Friendships().empty());
    EXPECT_EQ(user.Balance.Spin().Value(), 2);

    const auto& spins = Record(user.Balance.Spin());
    // The recording starts before Dispose, so its only entry, the 2 from subscribing, shows that
    // the reward is no longer published.
    user.Dispose();
    user.AddReward(Read<Reward>(R"({"balance": {"spin": 1}})"));
    EXPECT_THAT(spins, ElementsAre(2));
}

TEST_F(ModelTest, ABalanceSplitsInFieldOrder) {
    const auto balance = Read<Balance>(R"({"universalTimeSlow": -1, "ticket": 2, "spin": 1})");
    // The order is that of the fields, not of the text. Only zero counts as empty, so -1 stays in.
    EXPECT_THAT(balance->GetNotEmptyPairs(),
                ElementsAre(Pair("spin", 1), Pair("ticket", 2), Pair("universalTimeSlow", -1)));
    ASSERT_EQ(balance->ConvertToList().size(), 3u);
    EXPECT_THAT(balance->ConvertToList()[1]->GetNotEmptyPairs(), ElementsAre(Pair("ticket", 2)));
    EXPECT_THAT(Balance().ConvertToList(), IsEmpty());
}

TEST_F(ModelTest, TheWalletCreditsSevenCountsAndSpendsAny) {
    Balance everything;
    // With every count at 1, a sum over the wallet equals the number of counts that Add credited,
    // here 7 in all. CutTimer was 1 too and still stays at 0.
    for (const auto count : Balance::Counts) everything.*count = 1;
    BalanceReactive wallet;
    wallet.Add(std::make_shared<Balance>(everything));
    wallet.Add(nullptr);
    EXPECT_THAT(Record(*wallet.GetBoostersCount("", "")), ElementsAre(7));
    EXPECT_THAT(Record(*wallet.GetBoostersCount("universal", "")), ElementsAre(3));
    EXPECT_THAT(Record(*wallet.GetBoostersCount("ticket", "")), ElementsAre(2));
    EXPECT_EQ(wallet.CutTimer().Value(), 0);

    BalanceParams spend;
    spend.Ticket = 1;
    EXPECT_TRUE(BalanceParamsExtensions::SetBoosterCount(spend, "TrayGame", "GoldenGift0", 2));
    // The tier digit is part of the name, so GoldenGift without it finds no field and returns
    // false.
    EXPECT_FALSE(BalanceParamsExtensions::SetBoosterCount(spend, "TrayGame", "GoldenGift", 2));
    wallet.ReduceBalance(spend);
    EXPECT_EQ(wallet.Ticket().Value(), 0);
    // Add did not credit this count, so it goes from 0 to -2; spending does not stop at zero.
    EXPECT_EQ(wallet.TrayGameGoldenGift0().Value(), -2);
}

TEST_F(ModelTest, BoosterSumsFollowTheirCounts) {
    std::string game, material;
    BalanceReactive::ParseBoosterName("UniversalTimeSlow", game, material);
    EXPECT_EQ(game + " " + material, "Universal TimeSlow");
    // In both names the cut falls before the first capital after the first letter, and the tier
    // digit is dropped. That splits citySmash in the middle, but the two parts are used together
    // below and still find the right counts.
    BalanceReactive::ParseBoosterName("citySmashNukeBlast0", game, material);
    EXPECT_EQ(game + " " + material, "city SmashNukeBlast");

    BalanceReactive wallet;
    const std::vector boosters{Read<Booster>(R"({"minigameKey": "city_smash", "boosterName": "nuke_blast1"})"),
                               Read<Booster>(R"({"boosterName": "unknown"})")};
    const auto& bothTiers = Record(*wallet.GetBoostersCount(game, material));
    const auto& listed = Record(*wallet.GetSumBoostersCount(boosters));
    wallet.CopyFrom(Read<Balance>(R"({"citySmashNukeBlast0": 2, "citySmashNukeBlast1": 3, "citySmashSplit0": 9})"));

    // The sum is published after each count that changes: 0 on subscribing, 2 after the first
    // tier, 5 after the second. Split0 belongs to another booster and adds nothing.
    EXPECT_THAT(bothTiers, ElementsAre(0, 2, 5));
    // The listed booster names its tier, so only the 3 counts, and the unknown one adds nothing.
    EXPECT_THAT(listed, ElementsAre(0, 3));
    EXPECT_EQ(wallet.GetBoosterCount("CitySmash", "Split0"), &wallet.CitySmashSplit0());
    // A single count needs the full name with its tier; otherwise the result is null, as it is for
    // a sum that matches nothing.
    EXPECT_EQ(wallet.GetBoosterCount("CitySmash", "Split"), nullptr);
    EXPECT_FALSE(wallet.GetBoostersCount("no", "such"));
}

TEST_F(ModelTest, ATimerMovesOnlyWithinTheCalendar) {
    TimerReactive timer;
    // Without a finish time there is nothing to move, so it stays unset.
    timer.AddTime(60);
    EXPECT_FALSE(timer.FinishAt().Value());

    timer.SetFinishAt(Calendar::FromCivil({2021, 3, 4, 12, 0, 30}));
    // The first step takes 12:00:30 back to 12:00:00. The second would go back over 3,000 years
    // and the third is beyond any date, so both are ignored and the time stays.
    for (const double seconds : {-30.0, -1e11, 1e300}) timer.AddTime(seconds);
    EXPECT_EQ(timer.FinishAt().Value(), Calendar::FromCivil({2021, 3, 4, 12}));
}

TEST_F(ModelTest, OnlyADailyChallengeRanksByBestScoreUnlessTheServerSaysOtherwise) {
    // The comparison is exact, so "Daily" is not daily. When scoredType is present it decides,
    // whatever the type says.
    const std::pair<const char*, bool> cases[] = {
        {R"({"type": "daily"})", true},
        {R"({"type": "Daily"})", false},
        {R"({"type": "weekly", "scoredType": "max_points"})", true},
        {R"({"type": "daily", "scoredType": "total_points"})", false},
    };
    for (const auto& [json, byBestScore] : cases) {
        ChallengeReactive challenge;
        challenge.CopyFrom(Read<Challenge>(json));
        challenge.CopyFromPartial(Read<Challenge>(json));
        // This record has neither type nor scoredType, and the answer found before must outlast
        // it.
        challenge.CopyFrom(Read<Challenge>("{}"));
        EXPECT_EQ(challenge.IsMaxScoreChallenge(), byBestScore) << json;
    }
}

TEST_F(ModelTest, AMilestonesRuleTypeEndsItsName) {
    // The rule type is what follows the last underscore: the whole name if there is none, and
    // nothing if the name ends in one.
    for (const auto& [name, type] : {std::pair("a_b_c", "c"), {"abc", "abc"}, {"abc_", ""}}) {
        EXPECT_EQ(Read<InboxMilestone>(Json{{"name", name}}.dump())->GetMilestoneRuleType(), type);
    }
}

}  // namespace

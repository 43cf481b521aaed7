/*
 * Pins the exact text that the query builders produce, both compact and indented, and the fields
 * that a selection of all fields takes in. Builders collect fields with their arguments, and Build
 * turns them into text; nothing is sent. The expected strings include odd blanks and commas, so a
 * change to the rendering shows up here first.
 */
#include <gmock/gmock.h>

#include <boost/uuid/string_generator.hpp>

#include "engine/time/Calendar.h"
#include "server/graphql/GraphQlQueryHelper.h"
#include "server/model/RootMutationTypeQueryBuilder.h"
#include "server/model/RootQueryTypeQueryBuilder.h"

using namespace Schema;
using testing::ElementsAre;

namespace {

using Query = RootQueryTypeQueryBuilder;
using Mutation = RootMutationTypeQueryBuilder;

// The 2 is the indent, two blanks a level, and has no effect on the compact form.
void ExpectText(const GraphQlQueryBuilder& builder, const std::string& compact, const std::string& indented) {
    EXPECT_EQ(builder.Build(Formatting::None, 2), compact);
    EXPECT_EQ(builder.Build(Formatting::Indented, 2), indented);
}

TEST(RenderingTest, KeepsEveryBlankAndComma) {
    ExpectText(Query().WithCurrentTime(), "{currentTime}", " {\n  currentTime\n}");

    // A field with a selection has a blank before its brackets and two after them. The plain field
    // reduceBalance below has none before and one after.
    ExpectText(Mutation().WithCollectTimer(TimerQueryBuilder().WithAllFields(), TimerType::Ticket),
               "{collectTimer(type:TICKET){finishAt,id,type}}",
               "{\n  collectTimer (type: TICKET)  {\n    finishAt\n    id\n    type\n  }\n}");

    BalanceParams spend;
    spend.Ticket = 1;
    ExpectText(Mutation().WithReduceBalance(spend), "{reduceBalance(extra:{ticket:1})}",
               "{\n  reduceBalance(extra: {\n      ticket: 1\n    }) \n}");

    // One call selects the same field twice under two aliases, which in the indented form start at
    // the margin.
    ExpectText(Query().WithAllRouletteLots(WheelsLotQueryBuilder().WithId()),
               R"({adsLots:rouletteLots(type:"ads"){id},premiumLots:rouletteLots(type:"premium"){id}})",
               " {\nadsLots:  rouletteLots (type: \"ads\")  {\n    id\n  }\n"
               "premiumLots:  rouletteLots (type: \"premium\")  {\n    id\n  }\n}");

    // An empty selection leaves the field out, but its comma or line break stays.
    ExpectText(UserQueryBuilder().WithBalance({}).WithId(), "{,id}", " {\n\n  id\n}");

    Sector sector;
    sector.Type = SectorTypes::Bound;
    sector.Down = 0;
    // Arguments come out sorted by name, not in the order of the call. A sector writes only what
    // was set: down is written although it is 0, and the untouched sector becomes an empty object.
    ExpectText(ChallengeQueryBuilder().WithLeaderboard(LeaderboardUserQueryBuilder().WithId(), "p", "m", {}, {},
                                                       std::vector{sector, Sector()}),
               R"({leaderboard(minigameKey:"m",periodKey:"p",sectors:[{down:0,type:BOUND},{}]){id}})",
               " {\n  leaderboard (minigameKey: \"m\", periodKey: \"p\", sectors: [{\n        down: 0\n"
               "        type: BOUND\n      },{\n      }])  {\n    id\n  }\n}");
}

TEST(RenderingTest, WritesEachKindOfArgumentOrLeavesItOut) {
    ExtraParams extra;
    extra.Token = "t";
    // A plain int 0 counts as not given, while an int64 0, false and an empty text are written.
    // Inside a list 0 is kept and only the missing elements go, so null, 3, null, 0 gives [3,0].
    // Times lose their fraction of a second, decimals keep their last zero, and null members of a
    // Json object are left out.
    const std::pair<ArgumentValue, std::string> cases[] = {
        {{}, ""},
        {0, ""},
        {int64_t{0}, "(a:0)"},
        {false, "(a:false)"},
        {"", R"((a:""))"},
        {"\") {x} \\ \n\r\t\b\f\x01 é", R"((a:"\") {x} \\ \n\r\t\b\f\u0001 é"))"},
        {*Decimal::Parse("-5.50"), "(a:-5.50)"},
        {0.1f, "(a:0.1)"},
        {1e-20, "(a:1E-20)"},
        {Calendar::FromCivil({2021, 3, 4, 5, 6, 7, 900'000}), R"((a:"2021-03-04T05:06:07Z"))"},
        {boost::uuids::string_generator()("0123456789ABCDEF0123456789ABCDEF"),
         R"((a:"01234567-89ab-cdef-0123-456789abcdef"))"},
        {SystemTypes::GooglePlay, "(a:GOOGLE_PLAY)"},
        {std::vector<std::optional<int>>{std::nullopt, 3, std::nullopt, 0}, "(a:[3,0])"},
        {std::vector<std::string>{}, "(a:[])"},
        {extra, R"((a:{timestamp:0,token:"t"}))"},
        {Json::parse(R"({"b":[1,true],"c":null})"), "(a:{b:[1,true]})"},
    };
    // The clause includes its brackets, so an empty one expects the bare field {f}.
    for (const auto& [value, clause] : cases) {
        EXPECT_EQ(Query().WithScalarField("f", {{"a", value}}).Build(Formatting::None, 2), "{f" + clause + "}");
    }

    // Enum values and object keys are written without quotes, so nothing could escape them. An
    // enum value without a name and a key that is not a plain name are therefore refused.
    for (const ArgumentValue& bad : {ArgumentValue(TimerType{9}), ArgumentValue(Json{{"x:1}) admins{id", 1}})}) {
        EXPECT_THROW(GraphQlQueryHelper::BuildArgumentValue(bad, Formatting::None, 1, 2), std::invalid_argument);
    }
}

TEST(RenderingTest, SelectingAgainReplacesInPlace) {
    // The second WithAvatar changes the version but keeps the place before id, so the field is not
    // selected twice.
    const auto user = UserQueryBuilder().WithAvatar().WithId().WithAvatar(AvatarVersions::Thumb);
    EXPECT_EQ(user.Build(Formatting::None, 2), "{avatar(version:THUMB),id}");
    // The answer is the alias, not the field name, even when the selection is empty.
    EXPECT_EQ(Query().WithAllRouletteLots({}).FirstCriteria(), "adsLots");
    EXPECT_THROW(Query().FirstCriteria(), std::logic_error);
}

TEST(RenderingTest, FieldTablesDecideWhatAllMeans) {
    EXPECT_THAT(RewardQueryBuilder().WithAllScalarFields().Keys(), ElementsAre("id", "source", "status", "type"));
    EXPECT_THAT(ScheduledGameQueryBuilder().WithAllScalarFields().Keys(), ElementsAre("id"));
    EXPECT_THAT(InboxMilestoneQueryBuilder().WithAllFields().Keys(),
                ElementsAre("boundType", "boundValue", "bounds", "name", "rewards"));
    // These numbers follow the field tables, so adding or removing a field there means changing
    // them here.
    EXPECT_EQ(ConfigurationQueryBuilder().WithAllFields().CountCriteria(), 7);
    EXPECT_EQ(ChallengeQueryBuilder().WithAllFields().CountCriteria(), 10);
    EXPECT_EQ(UserQueryBuilder().WithAllScalarFields().CountCriteria(), 15);
    EXPECT_EQ(BalanceQueryBuilder().WithAllFields().CountCriteria(), 32);
    EXPECT_EQ(Query().AllFields().size(), 47u);
    EXPECT_EQ(Mutation().AllFields().size(), 62u);
    EXPECT_EQ(Mutation().AllFields().front().Name, "collectTimer");
}

TEST(RenderingTest, RefusesToSelectAllOfTypesThatContainEachOther) {
    // A user leads to types that lead back to a user, so selecting everything would never end.
    EXPECT_THROW(UserQueryBuilder().WithAllFields(), std::logic_error);

    WinnerQueryBuilder winner;
    EXPECT_THROW(winner.WithAllFields(), std::logic_error);
    // The refused call must leave nothing half selected behind.
    EXPECT_EQ(winner.CountCriteria(), 0);
}

}  // namespace

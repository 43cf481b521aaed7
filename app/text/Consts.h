/// The fixed texts by which the lobby matches store fields, roulette lots, flights and the server's answers.
#pragma once

namespace Consts {

// This text is also part of "training_ticket", so a search for it as a fragment finds both; only a
// comparison of the whole text tells them apart.
inline constexpr auto ShopFieldName_Ticket = "ticket";
// Spelt "trainingTicket" among the HashKey and MovingPointKey texts and "training" among the
// roulette lots, so a constant of one group cannot stand in for another's.
inline constexpr auto ShopFieldName_TrainingTicket = "training_ticket";
inline constexpr auto ShopFieldName_Spin = "spin";
inline constexpr auto ShopFieldName_Booster = "booster";
// This name and the next two begin with NEW_SHOP_BOOSTER_IDENTIFIER_FIELD_NAME, and each contains
// exactly one of the three NEW_SHOP partial names below. A renaming has to keep both.
inline constexpr auto ShopFieldName_UniversalTimeSlow = "universalTimeSlow";
inline constexpr auto ShopFieldName_UniversalInvulnerability = "universalInvulnerability";
inline constexpr auto ShopFieldName_UniversalDoubleScore = "universalDoubleScore";

// Fragments that are searched for inside longer field names.
inline constexpr auto OLD_SHOP_BOOSTER_IDENTIFIER_FIELD_NAME = "city";
// None of the OLD_SHOP fragments occurs in the three universal names above.
inline constexpr auto OLD_SHOP_ROULETTE_BOOSTER_INVULNERABILTY_PARTIAL_NAME = "tone";
inline constexpr auto OLD_SHOP_BOOSTER_DOUBLE_SCORE_PARTIAL_NAME = "plit";
inline constexpr auto OLD_SHOP_BOOSTER_TIMESLOW_PARTIAL_NAME = "uke";
inline constexpr auto NEW_SHOP_BOOSTER_IDENTIFIER_FIELD_NAME = "universal";
// Lacks the first letter, so it is found in "Invulnerability" and "invulnerability" alike; "ouble"
// and "ime" work the same way.
inline constexpr auto NEW_SHOP_ROULETTE_BOOSTER_INVULNERABILTY_PARTIAL_NAME = "nvulnerability";
inline constexpr auto NEW_SHOP_BOOSTER_DOUBLE_SCORE_PARTIAL_NAME = "ouble";
// Short enough to occur in "timer" too, so it says something only about a name already known to be
// a booster's.
inline constexpr auto NEW_SHOP_BOOSTER_TIMESLOW_PARTIAL_NAME = "ime";

inline constexpr auto SHOP_TEST_FIELD_NAME = "Test";
inline constexpr auto SHOP_ADS_FIELD_NAME = "ads";
// Contains "Ticket" with a capital, which a case-sensitive search for "ticket" does not find.
inline constexpr auto SHOP_CONTINUE_TICKET = "ContinueTicket";

inline constexpr auto HashKey_Spin = "spin";
// This and the next text equal the two spend names in LoadingView, which are defined there
// separately, so a change here does not reach them.
inline constexpr auto HashKey_Ticket = "ticket";
inline constexpr auto HashKey_TrainingTicket = "trainingTicket";

inline constexpr auto RouletteLots_Spin = "spin";
inline constexpr auto RouletteLots_Ticket = "ticket";
inline constexpr auto RouletteLots_TrainingTicket = "training";
inline constexpr auto RouletteLots_Booster = "booster";

inline constexpr auto MovingPointKey_Timer = "timer";
inline constexpr auto MovingPointKey_TrainingTicket = "trainingTicket";
inline constexpr auto MovingPointKey_Spin = "spin";
inline constexpr auto MovingPointKey_Ticket = "ticket";
inline constexpr auto MovingPointKey_Booster = "booster";

inline constexpr auto ActionTransaction_Status_New = "new";
inline constexpr auto ActionTransaction_Status_Done = "done";
inline constexpr auto ActionTransaction_Status_Spin = "spin";
inline constexpr auto ActionTransaction_Resource_TrainingTicket = "training_ticket";
inline constexpr auto ActionTransaction_Extra_RouletteType = "roulette_type";
inline constexpr auto ActionTransaction_Extra_PeriodKey = "periodKey";

inline constexpr auto RouletteType_Premium = "premium";
inline constexpr auto RouletteType_Ads = "ads";

inline constexpr auto ErrorDetails_FriendGift_No_Friend_Gifts = "no_friend_gifts";
inline constexpr auto ErrorDetails_FriendGift_No_Material = "no_material";
inline constexpr auto ErrorDetails_FriendGift_Unopened = "unopened_rewards_limit";
inline constexpr auto ErrorDetails_FriendGift_Cool_Down_Limit = "cool_down_limit";

}  // namespace Consts

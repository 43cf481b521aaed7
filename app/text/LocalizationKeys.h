/// The fixed text keys that screens use.
///
/// The online-message and booster values lack the prefixes that `TextProvider` adds.
#pragma once

namespace LocalizationKeys {

// The constants are plain pointers to literals, so == between two of them compares addresses; make
// one a std::string_view to compare the text. TextProvider::Translate looks up the value and not
// the constant's name, so a value may change only together with its term in the sheet. A key
// without a term still compiles and runs, but the player then sees the key itself, as in
// ">Button_Retry<".
inline constexpr auto Button_Retry = "Button_Retry";
inline constexpr auto Button_Quit = "Button_Quit";
inline constexpr auto Button_OK = "Button_OK";
inline constexpr auto Android_RateUsText = "Android_RateUsText";
inline constexpr auto Android_RateUsButton = "Android_RateUsButton";
inline constexpr auto Android_LaterButton = "Android_LaterButton";
inline constexpr auto Local_User_Profile_Conflict_Message = "Local_User_Profile_Conflict_Message";
inline constexpr auto Remote_User_Profile_Conflict_Message = "Remote_User_Profile_Conflict_Message";
inline constexpr auto Local_User_Profile_Conflict_Old_User = "Local_User_Profile_Conflict_Old_User";
inline constexpr auto Remote_User_Profile_Conflict_Old_User = "Remote_User_Profile_Conflict_Old_User";
inline constexpr auto Local_User_Profile_Conflict_New_User = "Local_User_Profile_Conflict_New_User";
inline constexpr auto Remote_User_Profile_Conflict_New_User = "Remote_User_Profile_Conflict_New_User";
inline constexpr auto Error_QuitGame = "Error_QuitGame";
inline constexpr auto Error_DamagedFile = "Error_DamagedFile";
inline constexpr auto Storage_ProgressNotSaved = "Storage_ProgressNotSaved";
inline constexpr auto Error_Roulette_Timeout = "Error_Roulette_Timeout";
inline constexpr auto Error_Roulette_SpinResult = "Error_Roulette_SpinResult";
inline constexpr auto Error_Roulette_SpinFailed = "Error_Roulette_SpinFailed";
inline constexpr auto Error_Reconnecting = "Error_Reconnecting";
inline constexpr auto Server_Waiting = "Server_Waiting";
inline constexpr auto Error_NoChallenges = "Error_NoChallenges";
inline constexpr auto Error_ScoreNotSent = "Error_ScoreNotSent";
inline constexpr auto Error_ScoreNotSent_Leave = "Error_ScoreNotSent_Leave";
inline constexpr auto Error_WinnerMailFailed = "Error_WinnerMailFailed";
inline constexpr auto PauseDialog_Message = "PauseDialog_Message";
inline constexpr auto QuitGame = "QuitGame";
inline constexpr auto Reward_Popup_Message = "Reward_Popup_Message";
inline constexpr auto Reward_Popup_Message_From = "Reward_Popup_Message_From";
inline constexpr auto Reward_Popup_Collect_Message = "Reward_Popup_Collect_Message";
inline constexpr auto Button_Reward_Popup_Collect = "Button_Reward_Popup_Collect";
inline constexpr auto Reward_Popup_Message_Roulette = "Reward_Popup_Message_Roulette";
inline constexpr auto Reward_Popup_Message_Friend_Gift_Received = "Reward_Popup_Message_Friend_Gift_Received";
inline constexpr auto Reward_Popup_Message_Invite_Accepted = "Reward_Popup_Message_Invite_Accepted";
inline constexpr auto Reward_Popup_Message_Invite_Single = "Reward_Popup_Message_Invite_Single";
inline constexpr auto Reward_Popup_Message_Invite_Multiple = "Reward_Popup_Message_Invite_Multiple";
inline constexpr auto Reward_Popup_Collect_Message_Invite = "Reward_Popup_Collect_Message_Invite";
inline constexpr auto Button_Reward_Popup_Collect_Invite = "Button_Reward_Popup_Collect_Invite";
inline constexpr auto Reward_Popup_Message_Smart_Link = "Reward_Popup_Message_Smart_Link";
inline constexpr auto Reward_Popup_Message_SocialGift_Bottom = "Reward_Popup_Message_SocialGift_Bottom";
inline constexpr auto Reward_Popup_Message_SocialGift = "Reward_Popup_Message_SocialGift";
inline constexpr auto Button_Reward_Popup_Collect_SocialGift = "Button_Reward_Popup_Collect_SocialGift";
inline constexpr auto BlankFriendName = "BlankFriendName";
inline constexpr auto SocialTab_Social_GiftTimer = "SocialTab_Social_GiftTimer";
inline constexpr auto SocialTab_Social_Gift = "SocialTab_Social_Gift";
inline constexpr auto ChallengeFinished_Notification_Text = "ChallengeFinished_Notification_Text";
inline constexpr auto ChallengeFinished_Notification_Button = "ChallengeFinished_Notification_Button";
inline constexpr auto Error_RewardHashFailed = "Error_RewardHashFailed";
// The value lacks the "Error_" of the constant's name, here and in the next one, so search the
// sheet for "PURCHASE_FAILED".
inline constexpr auto Error_PURCHASE_FAILED = "PURCHASE_FAILED";
inline constexpr auto Error_PURCHASE_FAILED_REASON = "PURCHASE_FAILED_REASON";
// Unlike the online messages below, this value already carries its whole prefix. It belongs in
// Translate; GetOnlineMessage would put a second prefix before it.
inline constexpr auto OfflineMessage_notifications_logged_in_first_time_24 =
    "OfflineMessage_notifications_logged_in_first_time_24";
// The closing number is part of the key and not a parameter: 24 and 48 are two separate terms.
inline constexpr auto OfflineMessage_notifications_logged_in_first_time_48 =
    "OfflineMessage_notifications_logged_in_first_time_48";
// Meant for TextProvider::GetOnlineMessage, which looks up
// "OnlineMessage_notifications_invite_friend_reminder". Handed straight to Translate, the value
// would be looked up without that prefix.
inline constexpr auto OnlineMessage_notifications_invite_friend_reminder = "notifications_invite_friend_reminder";
inline constexpr auto OnlineMessage_notifications_weekly_leaderboard_status_change =
    "notifications_weekly_leaderboard_status_change";
inline constexpr auto OnlineMessage_notifications_daily_leaderboard_status_change =
    "notifications_daily_leaderboard_status_change";
// The daily, weekly and monthly forms are whole keys of their own, so a new wording has to be
// entered for each of the three.
inline constexpr auto OnlineMessage_notifications_daily_tournament_ending_top_position =
    "notifications_daily_tournament_ending_top_position";
inline constexpr auto OnlineMessage_notifications_weekly_tournament_ending_top_position =
    "notifications_weekly_tournament_ending_top_position";
inline constexpr auto OnlineMessage_notifications_monthly_tournament_ending_top_position =
    "notifications_monthly_tournament_ending_top_position";
inline constexpr auto NetworkError_GameCenter = "NetworkError_GameCenter";
inline constexpr auto NetworkError_GooglePlay = "NetworkError_GooglePlay";
// InLargestUnit in TextProvider.cpp picks this from 48 hours on, together with the number of whole
// days: 50 hours give 2. It keeps only the pointer, which stays valid because a literal lives as
// long as the program.
inline constexpr auto tournament_ending_top_days_left = "tournament_ending_top_days_left";
// Picked from one hour up to just under 48 hours, so 47 hours and 59 minutes count as 47 hours and
// not as one day.
inline constexpr auto tournament_ending_top_hours_left = "tournament_ending_top_hours_left";
// Picked below one hour. The number beside it is cut to whole minutes, so 59 seconds give 0.
inline constexpr auto tournament_ending_top_minutes_left = "tournament_ending_top_minutes_left";
inline constexpr auto TermsAndConditions_FullTermsText_V2 = "TermsAndConditions_FullTermsText_V2";
inline constexpr auto TermsAndConditions_Android_Company = "TermsAndConditions_Android_Company";
inline constexpr auto TermsAndConditions_IOS_Company = "TermsAndConditions_IOS_Company";
// The booster values are names for TextProvider::GetUniversalBoosterName and no complete keys,
// despite the constants' names: "timeslow" is looked up as "universal_booster_timeslow".
inline constexpr auto UNIVERSAL_BOOSTER_LOCALIZATION_TIMESLOW_COMPLETE_NAME = "timeslow";
inline constexpr auto UNIVERSAL_BOOSTER_LOCALIZATION_INVULNERABILITY_COMPLETE_NAME = "invulnerability";
// The constant's name is a letter short, but the value is spelled in full, and only the value
// reaches the lookup, as "universal_booster_doublescore".
inline constexpr auto UNIVERSAL_BOOSTER_LOCALIZATION_DOUBLSCORE_COMPLETE_NAME = "doublescore";
inline constexpr auto Social_ComingSoon = "Social_ComingSoon";
inline constexpr auto AdminName = "AdminName";
inline constexpr auto TG_Boosted_hint = "TG_Boosted_hint";
inline constexpr auto TG_NotBoosted_hint = "TG_NotBoosted_hint";
inline constexpr auto TG_Boosted_Premium_hint = "TG_Boosted_Premium_hint";
// The value has small letters after "GC_", unlike the constant's name. Keep that spelling, as it
// is the key.
inline constexpr auto GC_Button_PlayAgain = "GC_button_playagain";
// Name and value use different words: the term to edit is "GC_Button_PracticeAgain".
inline constexpr auto GC_Button_TryAgain = "GC_Button_PracticeAgain";
inline constexpr auto GC_Button_DoubleDown = "GC_Button_DoubleDown";
inline constexpr auto LoadingFailed = "LoadingFailed";
// Only the first letter of the value is a capital, so it can't be rebuilt from the constant's
// name.
inline constexpr auto Double_Down_Tutorial = "Double_down_tutorial";
// This key and the next start with "DoubleDown_Rule_popup_", not with the value above, so a search
// for "Double_down_tutorial" misses both formulas.
inline constexpr auto Double_Down_Tutorial_Arcade_Formula = "DoubleDown_Rule_popup_Arcade_Formula";
inline constexpr auto Double_Down_Tutorial_Challenge_Formula = "DoubleDown_Rule_popup_Challenge_Formula";
inline constexpr auto Results_x2_Unavailable = "Results_x2_Unavailable";
inline constexpr auto SocialTab_Social_No_Gifts_Available = "SocialTab_Social_No_Gifts_Available";
inline constexpr auto winner_reward_not_available = "winner_reward_not_available";
// From here to the end of the three fields the constants are in capitals while the values are in
// mixed case: "Field_Daily".
inline constexpr auto FIELD_DAILY = "Field_Daily";
inline constexpr auto FIELD_WEEKLY = "Field_Weekly";
inline constexpr auto FIELD_MONTHLY = "Field_Monthly";
inline constexpr auto RESULT_SCREEN_EARNED_SPINS = "Result_Screen_Earned_Spins";
// The value writes "ServerMessage" as one word, where the constant's name has an underscore.
inline constexpr auto SERVER_MESSAGE_INVALID = "ServerMessage_Invalid";

}  // namespace LocalizationKeys

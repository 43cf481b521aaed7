/*
 * Fills one tile of the Game page from its scheduled game and turns a click on it into a spent
 * ticket. DependencyInitialize must run first, since Init uses the services and the lifetime
 * stored there. A click goes through MainViewGamePart to the pip scroll, which starts scrolling to
 * the tile and calls back into ActivateButton, and from there to the ResourceSpendViewController.
 * Meanwhile a timer refreshes the countdown, and scrolling changes the tile's width. Callbacks
 * that return to the tile hold a Ref and test it, as the tile may be gone by then.
 */
#include "lobby/screens/games/StartMinigameButton.h"

#include <fmt/chrono.h>

#include "app/audio/SoundManager.h"
#include "app/text/TextProvider.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/time/Timers.h"
#include "engine/ui/ScrollView.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/ResourceSpendViewController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/games/MainViewGamePart.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/SwitchMainViewStatesBar.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/framework/boosters/MinigameButtonBoosterView.h"
#include "platform/localization/Localization.h"
#include "server/model/Booster.h"
#include "server/model/Configuration.h"
#include "server/model/ScheduledGameReactive.h"
#include "ui/popups/LobbyInterfaces.h"

using namespace Lobby::Controller;

namespace {

constexpr double TimerPeriodSeconds = 0.5;
constexpr auto ButtonType = "main_screen";

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const auto& object : objects) object->SetActive(active);
}

}  // namespace

// Meant for one call a tile: another would add the subscriptions and boosters a second time.
void StartMinigameButton::Init(std::shared_ptr<Schema::ScheduledGameReactive> scheduledGame, int index,
                               MainViewGamePart& mainViewGamePart) {
    _mainViewGamePart = mainViewGamePart;
    _scheduledGame = std::move(scheduledGame);
    _index = index;
    const std::optional<DateTime> date = _scheduledGame->ScheduledDate().Value();
    // The days of the month are compared: a game on the 5th is a challenge while ChallengeDay
    // gives the 5th. A game without a date never is one.
    _isChallenge = date && Calendar::ToCivil(*date).day == Calendar::ToCivil(ChallengeDay()).day;

    ShowLook();
    ShowTexts();
    ShowPicture();
    ShowBoosters();
    Localization::Current().LanguageChanged().Subscribe([this] { ShowTexts(); }).AddTo(_lifetime);
    _scrollRect->onValueChanged.Subscribe([this](Vec2) { OnScrollValueChanged(); }).AddTo(_lifetime);
    // A frame later the layout has had a chance to place the tile, and the width depends on that
    // place.
    AfterFrames(1).Subscribe([this] { OnScrollValueChanged(); }).AddTo(_lifetime);
}

bool StartMinigameButton::IsFocused() const { return _buttonAnimator && _buttonAnimator->GetBool(FocusParameter); }

// The animator's flag is the only store of the focus; without an animator IsFocused stays false.
void StartMinigameButton::SetIsFocused(bool focused) {
    if (_buttonAnimator) _buttonAnimator->SetBool(FocusParameter, focused);
}

void StartMinigameButton::OnClick() {
    if (isClickLocked || !_mainViewGamePart) return;
    if (_soundManager && !_sFXOnClick.IsEmpty()) _soundManager->PlaySound(_sFXOnClick.GetValue());
    _mainViewGamePart->HighlightGameButton(*this, Activation());
}

void StartMinigameButton::HighlightButton() { _buttonHighlightAction.Invoke(*this, Activation()); }

void StartMinigameButton::ActivateButton() {
    Log::Warning("[StartMinigameButton] ActivateButton()");
    // Place 0 pays with a ticket and the others with a training ticket, matching the price that
    // ShowLook shows; _isChallenge plays no part.
    _index == 0 ? SpentTicket() : SpentTrainingTicket();
}

void StartMinigameButton::SpentTicket() {
    // Captures the controllers and not the tile, so it does not depend on the tile outliving a
    // rebuilt list.
    const auto saveEntryTime = [challenges = _challengesController, clock = _serverTimeController] {
        challenges->SaveEnterMinigameTime(clock->Now());
    };
    _resourceSpendViewController->SpentTicketAndPlayMinigame(*_scheduledGame, "MinigameButton", saveEntryTime,
                                                             SwitchingUnlessOffered(Open_Type_Challenge), ButtonType);
}

void StartMinigameButton::SpentTrainingTicket() {
    _resourceSpendViewController->SpentTrainingTicketAndPlayMinigame(
        *_scheduledGame, "TrainingMinigameButton", {}, SwitchingUnlessOffered(Open_Type_Training), ButtonType);
}

void StartMinigameButton::SwitchToRouletteAndSelectTab(const std::string& openType) {
    // The state changes only if the Spin part is there as a spin wheel screen.
    if (!_mainUiView->GetUIPart(PartTypes::Spin).As<ISpinWheelScreen>()) return;
    _switchMainViewStatesBar->SetState(PartTypes::Spin, openType);
}

void StartMinigameButton::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _lifetime = lifetime;
    _userController = container.GetService<UserController>();
    _configuration = container.GetService<Schema::Configuration>();
    _challengesController = container.GetService<ChallengesController>();
    _resourceSpendViewController = container.GetService<ResourceSpendViewController>();
    _soundManager = container.GetService<SoundManager>();
    _switchMainViewStatesBar = container.GetService<SwitchMainViewStatesBar>();
    _mainUiView = container.GetService<MainUIView>();
    _serverTimeController = container.GetService<ServerTimeController>();

    // Kept because UpdateTimerLabel replaces the look during an alarm and needs this one to
    // restore it.
    if (_challengeTimeText) _fontMaterialChallengeTime = _challengeTimeText->Look();
    if (_challengesController) _challengeController = _challengesController->GetChallengeController(_challengeType);
    UpdateTimerLabel();
    Every(TimerPeriodSeconds).Subscribe([this] { UpdateTimerLabel(); }).AddTo(lifetime);
}

void StartMinigameButton::ShowLook() {
    _dateLabel->Object().SetActive(_isChallenge);
    _dateLabel->SetLook(_isChallenge ? _fontMaterialLabelChallenge : _fontMaterialLabelArcade);
    _bestScoreLabel->SetLook(_isChallenge ? _fontMaterialScoreChallenge : _fontMaterialScoreArcade);
    SetAllActive(_backgroundChallenges, _isChallenge);
    SetAllActive(_backgroundArcades, !_isChallenge);
    SetAllActive(_alarmObjects, false);
    _ticketPrice->SetActive(_index == 0);
    _trainingTicketPrice->SetActive(_index != 0);
}

void StartMinigameButton::ShowTexts() {
    const std::string& key = _scheduledGame->Minigame.Key().Value();
    _nameFirstLabel->SetText(TextProvider::GetMinigameNameFirstWord(key));
    _nameSecondLabel->SetText(TextProvider::GetMinigameNameSecondWord(key));
    _dateLabel->SetText(DateText());
    _bestScoreLabel->SetText(
        Strings::Format(TextProvider::Translate("best_score"), ChallengesController::GetLocalScore(key)));
}

void StartMinigameButton::ShowPicture() {
    if (!_imageSequenceComponent) return;
    const auto found =
        std::ranges::find(_gameImageSequences, _scheduledGame->Minigame.Key().Value(), &ImageSequenceMap::minigameKey);
    // Init is called with null when no sequence has this game's key.
    _imageSequenceComponent->Init(found == _gameImageSequences.end() ? nullptr : found->imageSequenceData);
}

// The shared pointer made here has no owner, so its end does not delete the container's
// configuration.
void StartMinigameButton::ShowBoosters() {
    // The container holds the configuration for as long as this tile lasts.
    const Schema::ConfigurationPtr configuration(std::shared_ptr<void>(), &*_configuration);
    for (const auto& booster : configuration->GetBoostersByTier(0)) {
        if (!Strings::Contains(booster->Name, MinigameManager::MinigameName_Universal_Key)) continue;
        Instantiate(*_boosterPrototype, _boosterPrototype->Parent())
            .GetComponent<MinigameButtonBoosterView>()
            ->SetBooster(configuration, _userController->User, *booster, _lifetime);
    }
    // Done last, as the copies are not switched on one by one the way MainViewGamePart does with
    // its tiles.
    _boosterPrototype->SetActive(false);
}

// A period begins at midnight where the challenge is held, which need not be midnight by the server's clock.
DateTime StartMinigameButton::ChallengeDay() const {
    if (!_challengeController) return _serverTimeController->Now();
    // A start at 21:00 on the 4th with an offset of 3 gives 00:00 on the 5th.
    return _challengeController->StartTime().Value() +
           std::chrono::hours(_challengeController->Challenge.UtcOffset().Value());
}

std::string StartMinigameButton::DateText() const {
    if (_index == 0) return TextProvider::Translate("today");
    if (_index == 1) return TextProvider::Translate("tomorrow");
    const std::optional<DateTime> date = _scheduledGame->ScheduledDate().Value();
    if (!date) return {};
    const CivilTime day = Calendar::ToCivil(*date);
    // tm counts months from 0, hence the - 1; the 5th of March comes out as March 05.
    return fmt::format("{:%B %d}", std::tm{.tm_mday = day.day, .tm_mon = day.month - 1});
}

void StartMinigameButton::OnScrollValueChanged() {
    const Vec2 viewport = _scrollRect->Viewport().Size();
    const float below = -LayoutTransform()->AnchoredPosition().y - _scrollRect->content->AnchoredPosition().y;
    // below is how far the tile lies under the viewport's top. With a tile y of -600, a content y
    // of 200, a viewport 1000 high and 800 wide, and shares from 1 down to 0.8, below is 400, the
    // share 0.92 and the size delta -64. Nothing is clamped, so tiles outside the viewport go
    // beyond the two shares.
    const float share = _maxWidthPercent - below / viewport.y * (_maxWidthPercent - _minWidthPercent);
    _viewRect->SetSizeDelta({(share - 1) * viewport.x, _viewRect->SizeDelta().y});
}

void StartMinigameButton::UpdateTimerLabel() {
    if (!_serverTimeController || !_challengeController || !_challengeTimeText) return;
    const TimeSpan left = _challengeController->EndTime().Value() - _serverTimeController->Now();
    _challengeTimeText->SetText(TextProvider::ConvertTime(left));

    // The limit itself counts, and so does an end already past, as left is then negative.
    const bool isAlarm = _isChallenge && left <= std::chrono::minutes(_timerWarningStartMinutes);
    // The label's text is new each time, but the objects and the look change only when the alarm
    // flips.
    if (std::exchange(_inAlarmState, isAlarm) == isAlarm) return;
    SetAllActive(_alarmObjects, isAlarm);
    _challengeTimeText->SetLook(isAlarm ? _fontMaterialAlarmChallenge.value_or(_fontMaterialChallengeTime)
                                        : _fontMaterialChallengeTime);
}

std::function<void()> StartMinigameButton::Activation() {
    return [tile = Ref(*this)] {
        if (tile) tile->ActivateButton();
    };
}

// The list may be rebuilt while the server answers.
std::function<void(bool)> StartMinigameButton::SwitchingUnlessOffered(const char* openType) {
    return [tile = Ref(*this), openType](bool offerWasShown) {
        // A shown offer takes the place of the switch to the Spin page.
        if (tile && !offerWasShown) tile->SwitchToRouletteAndSelectTab(openType);
    };
}

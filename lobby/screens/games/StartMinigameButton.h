/// The tile of one scheduled game. The first tile spends a ticket and the others a training ticket, while the look of
/// a challenge goes to the tile that is dated on the day of the challenge's current period.
#pragma once

#include <optional>

#include "app/audio/SoundRegistryBind.h"
#include "app/wiring/Dependency.h"
#include "app/wiring/ExtendedBehaviour.h"
#include "engine/reactive/Event.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/Names.h"
#include "server/model/Names.h"
#include "ui/tweens/ImageSequence.h"

class Animator;
class MainUIView;
class MainViewGamePart;
class ResourceSpendViewController;
class ScrollView;
class SwitchMainViewStatesBar;

class StartMinigameButton : public ExtendedBehaviour, public IDependency {
public:
    struct ImageSequenceMap {
        std::string minigameKey;
        std::shared_ptr<const Vex::ImageSequencer::ImageSequenceData> imageSequenceData;
    };

    static constexpr auto Open_Type_Challenge = "ticket_play_button";
    static constexpr auto Open_Type_Training = "training_play_button";
    /// The animator's flag.
    static constexpr auto FocusParameter = "IsFocus";

    Ref<Text> _nameFirstLabel, _nameSecondLabel;
    Ref<SceneObject> _boosterPrototype;  ///< Has a MinigameButtonBoosterView.
    Ref<Text> _dateLabel, _bestScoreLabel;
    Ref<ScrollView> _scrollRect;
    Ref<::LayoutTransform> _viewRect;
    Event<StartMinigameButton&, const std::function<void()>&> _buttonHighlightAction;
    /// Shares of the list's width: one viewport below its top, and at its top.
    float _minWidthPercent = 0.8f;
    float _maxWidthPercent = 0.95f;
    std::vector<Ref<SceneObject>> _backgroundChallenges, _backgroundArcades;
    Ref<SceneObject> _ticketPrice, _trainingTicketPrice;  ///< The one that a tap would spend is shown.
    TextLook _fontMaterialLabelChallenge, _fontMaterialScoreChallenge;
    TextLook _fontMaterialLabelArcade, _fontMaterialScoreArcade;
    Ref<Text> _challengeTimeText;
    std::string _challengeType = "daily";
    std::vector<Ref<SceneObject>> _alarmObjects;
    std::optional<TextLook> _fontMaterialAlarmChallenge;
    int _timerWarningStartMinutes = 10;
    SoundRegistryBind _sFXOnClick;
    Ref<Animator> _buttonAnimator;
    Ref<Vex::ImageSequencer::ImageSequenceComponent> _imageSequenceComponent;
    std::vector<ImageSequenceMap> _gameImageSequences;  ///< The first entry of a key counts.
    bool isClickLocked = false;

    void Init(std::shared_ptr<Schema::ScheduledGameReactive> scheduledGame, int index,
              MainViewGamePart& mainViewGamePart);
    /// -1 until Init.
    int Index() const { return _index; }
    bool IsChallenge() const { return _isChallenge; }
    bool IsFocused() const;
    void SetIsFocused(bool focused);

    void OnClick();
    void HighlightButton();
    void ActivateButton();
    void SpentTicket();
    void SpentTrainingTicket();
    void SwitchToRouletteAndSelectTab(const std::string& openType);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    void ShowLook();
    void ShowTexts();
    void ShowPicture();
    void ShowBoosters();
    /// The day that the current period belongs to; the server's time without a challenge.
    DateTime ChallengeDay() const;
    std::string DateText() const;
    void OnScrollValueChanged();
    void UpdateTimerLabel();
    std::function<void()> Activation();
    std::function<void(bool)> SwitchingUnlessOffered(const char* openType);

    bool _isChallenge = false;
    bool _inAlarmState = false;
    TextLook _fontMaterialChallengeTime;
    std::shared_ptr<Schema::ScheduledGameReactive> _scheduledGame;
    int _index = -1;
    Ref<MainViewGamePart> _mainViewGamePart;
    Ref<Lobby::Controller::UserController> _userController;
    Ref<Schema::Configuration> _configuration;
    Ref<Lobby::Controller::ChallengesController> _challengesController;
    Ref<Lobby::Controller::ChallengeController> _challengeController;
    Ref<ResourceSpendViewController> _resourceSpendViewController;
    Ref<Audio::SoundManager> _soundManager;
    Ref<SwitchMainViewStatesBar> _switchMainViewStatesBar;
    Ref<MainUIView> _mainUiView;
    Ref<Lobby::Controller::ServerTimeController> _serverTimeController;
    Lifetime _lifetime;
};

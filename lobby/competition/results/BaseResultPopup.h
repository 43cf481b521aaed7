/// The popup in which a run ends: it counts the score up, keeps the best score and offers what comes next.
#pragma once

#include "app/analytics/AnalyticsAggregator.h"
#include "app/wiring/Dependency.h"
#include "lobby/controllers/Names.h"
#include "lobby/screens/main/PartTypes.h"
#include "minigames/framework/IMinigameManager.h"
#include "ui/popups/GUIPopup.h"

class Button;
class MBTweenAnimation;
class ResourceSpendViewController;
class Text;

class BaseResultPopup : public GUIPopup, public IDependency {
public:
    Ref<Text> _doubleDownOrPlayAgainText;
    Ref<Button> _closeButton;
    Ref<Button> _quickShowButton;
    Ref<Text> _currentScoreText, _bestScoreText;
    float _scoreAnimTime = 1;
    Ref<Button> _seeResultsButton;
    Ref<Button> _playAgainButton;
    Ref<MBTweenAnimation> _doubleDownAnimation;
    Ref<SceneObject> _raycastBlocker;
    /// When the score shown has beaten the stored best.
    Event<> onNewBest;

    using GUIPopup::ShowPopup;
    void ShowPopup() override;

    virtual void OnPlayAgainButtonClick() {}
    virtual void OnQuickShowButtonClicked();
    virtual void OnCloseClicked();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

protected:
    virtual Routine ScoreAnimCorr();
    virtual void OnResultChanged(const std::shared_ptr<IMinigameResult>&) {}
    virtual void OnTallyLoop(float) {}
    /// What the run's score is shown as in the end.
    virtual int DisplayedScore() const { return _currentScore; }

    /// Takes the scores of a result, unless it is of another mode or the popup is open.
    bool TakeResult(const std::shared_ptr<IMinigameResult>& result, MinigameMode mode);
    /// Counts up; stopping the routine that awaits it stops it too.
    Routine TallyCo(int startingValue, float tallyTime, int endScore);
    void ShowBestHighScore();
    /// False for every press but the first of one opening.
    bool TakePlayAgainClick() { return !std::exchange(_playAgainBtnClicked, true); }
    Analytics::AnalyticsAggregator::AnalyticsIntermediateEvent ResultEvent(const char* name, const char* token) const;
    /// The lobby opens on `part`, and finds the further records in its container.
    void ReturnToLobby(PartTypes part, Services further = {});
    static void ShowNumber(const Ref<Text>& label, double value);

    int _displayedActualScore = 0;
    int _currentScore = 0, _bestScore = 0;
    // Any of these may be empty: offline there is no lobby.
    Ref<ResourceSpendViewController> _resourceSpendViewController;
    Ref<Lobby::Controller::GameFlowController> _gameFlowController;
    Ref<Lobby::Controller::UserController> _userController;
    Ref<Audio::SoundManager> _soundManager;
    Ref<IMinigameManager> _minigameManager;
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;

private:
    void OnDisplay();
    void ShowCorrectButtonFlow(bool isShowPlayAgain);
    bool UserHasTicket() const;
    void SetPlayOrDoubledownButtonText();
    void WatchGameTime();
    void StopCounting();
    void StoreBestScore();
    std::shared_ptr<IMinigameResult> Result() const;

    Subscription _scoreAnimCorrDisposable, _timecheckListener;
    float _mainMenuOriginalXPos = 0;
    bool _playAgainBtnClicked = false;
};

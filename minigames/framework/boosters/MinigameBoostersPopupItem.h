/// One booster's button: its icon and count, the active time as a fill, and the cooldown in seconds.
#pragma once

#include <map>

#include "app/wiring/Dependency.h"
#include "server/model/Names.h"

class Animator;
class Button;
class Image;
class IWalletOwner;
class MinigameBoosterActor;
class ParticleSystem;
class Text;
namespace MinigameCommons {
class MinigameManager;
}

/// Its object carries an animator with the two states named here. A press takes nothing from the wallet.
class MinigameBoostersPopupItem : public Component, public IDependency {
public:
    static constexpr auto PressedState = "PowerupButtonPressed";
    static constexpr auto ResetState = "PowerupButtonReset";

    Ref<Button> activationButton;
    Ref<Text> timerText;
    Ref<Text> countText;
    Ref<Image> bonusIconImage;  ///< Has a fill method.
    Ref<Image> bonusBackImage;
    Ref<SceneObject> readyParticlesRoot, activationParticlesRoot, activeParticlesRoot;

    /// Binds the button to the run's actors of that name and to the wallet's count.
    void Init(std::string minigameName, std::string boosterName);
    const std::string& BoosterName() const { return _boosterName; }

    /// A free use asks only whether the actor may start; a click is one.
    void ButtonPressHandler(bool freeUse);
    void FreeUse() { ButtonPressHandler(true); }
    void ForceReady(bool isReadyToUse);
    /// Fires the booster for one frame as soon as play goes on.
    void BoosterUseOnContinue();

    void UpdateButtonState();
    void RecalculateIcon(const std::string& boosterName, const std::string& minigameName);
    void OnDurationPercentChanged(float percentLeft);
    void OnCooldownSecondsChanged(int secondsLeft);
    void OnBoosterTriggered();
    void OnBoosterActivationEnd();
    void OnBoosterCooldownEnd();
    void OnActorStateChanged() { UpdateButtonState(); }
    void PlayParticles();
    /// From the start.
    static void PlayParticles(ParticleSystem& particles);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { _activeBoosterDisposable.Dispose(); }
    void OnEnable() override;

private:
    void BindActors();
    void OnCountChanged(int count);
    bool IsRunOpenToBoosters() const;
    void Follow(const MinigameBoosterActor& actor);
    Routine UseWhenPlayGoesOn();

    Ref<ParticleSystem> readyParticles, activationParticles, activeParticles;
    Ref<Animator> buttonPressed;
    Ref<IWalletOwner> _userController;
    Ref<MinigameCommons::MinigameManager> _minigameManager;
    Ref<Schema::Configuration> _configuration;
    Lifetime _lifetime;
    Lifetime _activeBoosterDisposable;                        ///< From a press to the end of its cooldown.
    std::map<int, Ref<MinigameBoosterActor>> _boosterActors;  ///< By tier.
    Ref<MinigameBoosterActor> _actor;
    std::string _minigameName, _boosterName;
    int _counter = 0;
};

/*
 * Ties one button to the wallet's count, to the run's actors for its booster and to the effects
 * around it. DependencyInitialize has to run before Init, which needs its services and its
 * lifetime. A press goes through ButtonPressHandler, which listens to the first tier's actor and
 * then starts it; from there the actor's events drive the fill, the timer and the particles. Those
 * subscriptions last for one use and are dropped when the cooldown ends, while the ones made in
 * Init last as long as `_lifetime`.
 */
#include "minigames/framework/boosters/MinigameBoostersPopupItem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/framework/MinigameManager.h"
#include "server/model/BalanceReactive.h"
#include "server/model/Configuration.h"
#include "server/model/IWalletOwner.h"
#include "ui/widgets/SpritesProvider.h"

using States = MinigameBoosterActor::States;

void MinigameBoostersPopupItem::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    // Kept because Init and the routines subscribe later, when the parameter is no longer at hand.
    _lifetime = lifetime;
    _configuration = container.GetService<Schema::Configuration>();
    _userController = container.GetService<IWalletOwner>();
    _minigameManager = container.GetService<MinigameManager>();
    activationButton->onClick.Subscribe([this] { FreeUse(); }).AddTo(lifetime);

    timerText->Object().SetActive(false);
    readyParticles = readyParticlesRoot->GetComponent<ParticleSystem>();
    activationParticles = activationParticlesRoot->GetComponent<ParticleSystem>();
    activeParticles = activeParticlesRoot->GetComponent<ParticleSystem>();
    bonusIconImage->SetFillAmount(1);
}

void MinigameBoostersPopupItem::Init(std::string minigameName, std::string boosterName) {
    buttonPressed = GetComponent<Animator>();
    _minigameName = std::move(minigameName);
    _boosterName = std::move(boosterName);
    // The actors come before the count, whose callback judges the button by their states. With no
    // actors bound, that test passes and the count alone would decide.
    BindActors();
    if (const auto count = _userController->Wallet().GetBoostersCount(_minigameName, _boosterName)) {
        count->Subscribe([this](int value) { OnCountChanged(value); }).AddTo(_lifetime);
    }
    _minigameManager->ContinueAccepted()
        .Subscribe([this](bool accepted) {
            if (accepted) ForceReady(accepted);
        })
        .AddTo(_lifetime);
    // Needed when the wallet has no count for this booster: no callback comes, `_counter` stays 0
    // and the button has to be disabled here.
    UpdateButtonState();
}

void MinigameBoostersPopupItem::BindActors() {
    for (const Schema::BoosterPtr& booster : _configuration->GetBoosterByBoosterName(_boosterName)) {
        // Several configured boosters may share a tier; the first one that yields an actor takes
        // it, and the tier is subscribed to once.
        if (_boosterActors.contains(booster->Tier)) continue;
        const Ref<MinigameBoosterActor> actor = _minigameManager->GetBoosterActor(_boosterName, booster->Tier);
        if (!actor) continue;
        // `_actor` ends up as the last one bound, whatever its tier. Only OnEnable reads it; a
        // press looks up tier 0 instead.
        _actor = _boosterActors[booster->Tier] = actor;
        actor->State().Subscribe([this] { OnActorStateChanged(); }).AddTo(_lifetime);
    }
}

void MinigameBoostersPopupItem::OnCountChanged(int count) {
    _counter = count;
    countText->SetText(std::to_string(count));
    RecalculateIcon(_boosterName, _minigameName);
    UpdateButtonState();
}

void MinigameBoostersPopupItem::RecalculateIcon(const std::string& boosterName, const std::string& minigameName) {
    bonusIconImage->SetSprite(SpritesProvider::GetBoosterActvationButtonIcon(minigameName, boosterName));
    bonusBackImage->SetSprite(SpritesProvider::GetBoosterActvationButtonBackIcon(minigameName, boosterName));
}

void MinigameBoostersPopupItem::UpdateButtonState() {
    const auto isReady = [](const auto& entry) { return entry.second->State().Value() == States::Ready; };
    // One busy tier blocks the button: with a count of 3, tier 0 ready and tier 1 cooling down, it
    // can't be pressed.
    activationButton->interactable = _counter > 0 && std::ranges::all_of(_boosterActors, isReady);
    bonusIconImage->SetFillAmount(activationButton->interactable ? 1 : 0);
}

// A paid use also needs an open run and a successful spend. The spend comes after the other
// checks, so a refusal by any of them costs the player nothing.
void MinigameBoostersPopupItem::ButtonPressHandler(bool freeUse) {
    if (!freeUse && !IsRunOpenToBoosters()) return;
    const auto firstTier = _boosterActors.find(0);
    if (firstTier == _boosterActors.end()) return;
    MinigameBoosterActor& actor = *firstTier->second;
    if (!_minigameManager->CanBoosterActivate(actor)) return;
    if (!freeUse && !_minigameManager->TryToSpendBooster(_boosterName)) return;
    // Listening starts before the activation, so that events raised inside Activate are heard too.
    Follow(actor);
    actor.Activate();
}

bool MinigameBoostersPopupItem::IsRunOpenToBoosters() const {
    // Only exactly 0 attempts closes the run to boosters; a negative number passes.
    return _minigameManager->IsMinigameStateActive() && _minigameManager->IsBoosterInteractable().Value() &&
           _minigameManager->AttemptsLeft().Value() != 0;
}

// All five subscriptions share one holder, so that a single Clear ends them together.
void MinigameBoostersPopupItem::Follow(const MinigameBoosterActor& actor) {
    const Lifetime& use = _activeBoosterDisposable;
    actor.OnTriggeredAsObservable().Subscribe([this] { OnBoosterTriggered(); }).AddTo(use);
    actor.OnActivationEndAsObservable().Subscribe([this] { OnBoosterActivationEnd(); }).AddTo(use);
    actor.OnCooldownEndAsObservable().Subscribe([this] { OnBoosterCooldownEnd(); }).AddTo(use);
    actor.DurationPercentLeft().Subscribe([this](float left) { OnDurationPercentChanged(left); }).AddTo(use);
    actor.CooldownSecondsLeft().Subscribe([this](int left) { OnCooldownSecondsChanged(left); }).AddTo(use);
}

void MinigameBoostersPopupItem::ForceReady(bool /*isReadyToUse*/) {
    // Every tier is reset, not just the one that a press starts, because the button waits for all
    // of them to be ready.
    for (const auto& [tier, actor] : _boosterActors) actor->ForceStateReadyOnContinue();
    for (const auto& particles : {readyParticles, activationParticles, activeParticles}) particles->Stop();
}

void MinigameBoostersPopupItem::BoosterUseOnContinue() { RunRoutine(UseWhenPlayGoesOn()).AddTo(_lifetime); }

Routine MinigameBoostersPopupItem::UseWhenPlayGoesOn() {
    // A free use skips the check for an active run, so the routine has to wait for that state
    // itself.
    co_await WaitUntil([this] { return _minigameManager->IsMinigameStateActive(); });
    FreeUse();
    // The frame in between lets the booster take effect before the reset ends it.
    co_await NextFrame();
    ForceReady(false);
}

void MinigameBoostersPopupItem::OnDurationPercentChanged(float percentLeft) {
    bonusIconImage->SetFillAmount(percentLeft);
}

void MinigameBoostersPopupItem::OnCooldownSecondsChanged(int secondsLeft) {
    timerText->SetText(std::to_string(secondsLeft));
}

void MinigameBoostersPopupItem::OnBoosterTriggered() {
    PlayParticles();
    timerText->Object().SetActive(false);
    UpdateButtonState();
}

void MinigameBoostersPopupItem::OnBoosterActivationEnd() {
    // The timer shows the cooldown only, so it appears when the active time ends and goes away at
    // the next trigger or at the cooldown's end.
    timerText->Object().SetActive(true);
    activeParticles->Stop();
}

void MinigameBoostersPopupItem::OnBoosterCooldownEnd() {
    // Clear and not Dispose, since the next press puts its subscriptions in the same holder.
    _activeBoosterDisposable.Clear();
    timerText->Object().SetActive(false);
    buttonPressed->Play(ResetState);
    PlayParticles(*readyParticles);
    UpdateButtonState();
}

void MinigameBoostersPopupItem::OnEnable() {
    // A button that is switched on in the middle of the active phase replays its pressed look.
    // Before Init there is no actor, and nothing plays.
    if (_actor && _actor->State().Value() == States::Active) PlayParticles();
}

void MinigameBoostersPopupItem::PlayParticles() {
    buttonPressed->Play(PressedState);
    PlayParticles(*activationParticles);
    PlayParticles(*activeParticles);
}

void MinigameBoostersPopupItem::PlayParticles(ParticleSystem& particles) {
    particles.Stop();
    particles.Play();
}

/*
 * Presents bought rewards as a chain of flights, one piece at a time. A reward from the store
 * controller goes to Present, or to _waiting while another is on show, and its balances are loaded
 * into _rewardBalances. SpawnReward takes the next piece from there, FlyPiece launches it, and its
 * landing calls SpawnReward again until pieces, boosters' sum and queue are used up. _seenRewards
 * is shared with OnMessageClose, so that a reward is not collected twice. DependencyInitialize has
 * to run before DependancyStart, whose subscriptions need the services and the lifetime set there.
 */
#include "lobby/screens/shop/StoreProceedingsView.h"

#include <algorithm>

#include "app/audio/AudioConfig.h"
#include "app/audio/SoundManager.h"
#include "app/text/TextProvider.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/core/Strings.h"
#include "engine/time/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/competition/counters/BalanceCounters.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/StoreController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"
#include "ui/flights/boosters/BoostersCollectBar.h"
#include "ui/popups/MessageBoxManager.h"
#include "ui/tweens/MBTweenAnimation.h"

using namespace Lobby::Controller;
using Settings = MilestoneRewardMovingPoint::MoveToCenterSettings;

void StoreProceedingsView::OnProcessingPurchase(bool processing) {
    // Without a sign no claim is made either, so the message boxes are left to announce the wait.
    if (!_loading) return;
    _loading->SetActive(processing);
    // The sign says that the game waits, so the message boxes need not say it as well.
    if (const auto boxes = MessageBoxManager::GetMessageBoxManager()) boxes->ClaimServerWait(Ref(this), processing);
}

void StoreProceedingsView::OnRewardToProcess(const Schema::RewardPtr& reward) {
    if (!reward) return;
    // Ids are noted before anything else happens, so a reward that is sent again, or that
    // OnMessageClose has collected, stops here.
    if (std::ranges::find(*_seenRewards, reward->Id) != _seenRewards->end()) return;
    _seenRewards->push_back(reward->Id);
    if (!*_presenting) return Present(reward);
    // Collected now, so that the store moves on; its pieces are credited as they fly.
    _waiting->push_back(reward);
    if (_rewardController) _rewardController->CollectNoAwait(reward->Id, false);
}

void StoreProceedingsView::Present(const Schema::RewardPtr& reward) {
    *_presenting = true;
    if (_showHideAnim) _showHideAnim->SetEndState();
    *_rewardBalances = reward->Balance ? reward->Balance->ConvertToList() : std::vector<Schema::BalancePtr>{};
    // The lock is given back in OnHided, not at the end of the pieces. A reward that comes while
    // the overlay is still closing finds _locked set and adds no second locker.
    if (_partsGestureSwitcher && !*_locked) {
        _partsGestureSwitcher->AddLocker(this);
        *_locked = true;
    }
    // Read first, because SpawnReward may run through the whole presentation before it returns
    // when no piece can fly.
    const int id = reward->Id;
    SpawnReward(_showInCenterSettings);
    if (_rewardController) _rewardController->CollectNoAwait(id, false);
}

void StoreProceedingsView::SpawnReward(const Settings& settings) {
    const Settings* use = &settings;
    // Passes over pieces until one can fly; its landing then starts the next call.
    while (true) {
        std::string name;
        int count = 0;
        if (!_rewardBalances->empty()) {
            const Schema::BalancePtr piece = _rewardBalances->front();
            _rewardBalances->erase(_rewardBalances->begin());
            const auto pairs = piece->GetNotEmptyPairs();
            if (pairs.empty()) continue;
            std::tie(name, count) = pairs.front();
            // Credited as the piece leaves the list, before its target is looked up, so a piece
            // that joins the boosters' sum or has nowhere to fly counts too.
            if (_userController) _userController->User.Balance.Add(piece);
        } else if (*_boostersCount > 0) {
            name = BoostersName;
            // Taken and zeroed in one step: two pieces of 2 and 3 without counters make one flight
            // of 5, and the next pass finds 0 and ends.
            count = std::exchange(*_boostersCount, 0);
        } else {
            break;
        }
        if (!_movingPointsReceptacles->contains(name)) {
            // A piece without a counter of its own joins the boosters bar; in a scene without that bar it has already
            // been credited and has nowhere to fly.
            if (name != BoostersName) {
                *_boostersCount += count;
                // The next flight of this call then uses the same settings as one that follows a
                // landing.
                use = &_moveToCenterSettings;
            }
            continue;
        }
        return FlyPiece(name, count, *use);
    }

    _currentMovingPoint = nullptr;
    // These rewards were collected on arrival, so only their pieces are loaded here. The overlay
    // stays open and the swipe lock stays in place between them.
    if (!_waiting->empty()) {
        const Schema::RewardPtr next = _waiting->front();
        _waiting->pop_front();
        *_presenting = true;
        *_rewardBalances = next->Balance ? next->Balance->ConvertToList() : std::vector<Schema::BalancePtr>{};
        return SpawnReward(_showInCenterSettings);
    }
    *_presenting = *_hurrying = false;
    if (_storeController) _storeController->SetIsDoneClaimingItems(true);
    if (_showHideAnim) _showHideAnim->SetBeginState();
}

void StoreProceedingsView::FlyPiece(const std::string& name, int count, const Settings& settings) {
    const Ref<MilestoneRewardMovingPoint> flight = _movingPointsPrototype->CopyInPlace(_dependancyContainer);
    _currentMovingPoint = flight;
    // Subscribed before Submit, so that the landing cannot be missed. First lets a flight move the
    // chain on once.
    flight->OnMovingCompleteObservable().First().Subscribe([this] { OnMovingComplete(); }).AddTo(*_lifeTime);
    flight->Configure(name, count, settings);
    flight->CountDelta = count;
    _movingPointsReceptacles->at(name)->Submit(*flight);

    // The last piece's timer must not bring up the hint for this one.
    if (_beforeTapToContinue) _beforeTapToContinue.Stop();
    _beforeTapToContinue = StartRoutine(ShowHintLater());
    if (_rewardName) _rewardName->SetText(LabelOf(name));
    if (_setRewardNameAnim) _setRewardNameAnim->SetEndState();
    // After a click on close, each new piece is sent on at once. This stands last because
    // OnFadeClick uses the flight and the hint routine set above.
    if (*_hurrying) OnFadeClick();
}

// Hides the hint at once and shows it after the delay, unless FlyPiece stops the routine for the
// next piece.
Routine StoreProceedingsView::ShowHintLater() {
    if (_tapToContinueAnim) _tapToContinueAnim->SetBeginStateImmediately();
    co_await RealSeconds(_timeToTapToContinue);
    if (_tapToContinueAnim) _tapToContinueAnim->SetEndState();
}

// The first letters are left out so that both spellings match: "ouble" is found in "doubleScore"
// and in "universalDoubleScore".
std::string StoreProceedingsView::LabelOf(const std::string& name) {
    using Strings::Contains;
    if (Contains(name, "ouble")) return TextProvider::GetUniversalBoosterName("doublescore");
    if (Contains(name, "ime")) return TextProvider::GetUniversalBoosterName("timeslow");
    if (Contains(name, "nvulnerability")) return TextProvider::GetUniversalBoosterName("invulnerability");
    return TextProvider::GetMilestoneRewardLabel(name);
}

void StoreProceedingsView::OnFadeClick() {
    MilestoneRewardMovingPoint::SendOn(_currentMovingPoint, _setRewardNameAnim, _beforeTapToContinue,
                                       _tapToContinueAnim);
}

void StoreProceedingsView::OnMessageClose() {
    const Schema::RewardPtr queued = _storeController ? _storeController->ShopRewardToProcess().Value() : nullptr;
    // One that this view has taken is collected already, and its pieces credit the wallet as they fly.
    if (queued && std::ranges::find(*_seenRewards, queued->Id) == _seenRewards->end()) {
        // Noted here so that OnRewardToProcess does not present it later.
        _seenRewards->push_back(queued->Id);
        // True where Present passes false: no piece of this reward will fly and credit the wallet.
        if (_rewardController) _rewardController->CollectNoAwait(queued->Id, true);
    }
    if (_soundManager) _soundManager->PlaySound(AudioConfig::SoundTypes::ButtonConfirmClick);
}

void StoreProceedingsView::OnMovingComplete() { SpawnReward(_moveToCenterSettings); }

void StoreProceedingsView::OnCloseClick() {
    OnMessageClose();
    // With nothing on show, the click only collects what is queued.
    if (!*_presenting) return;
    *_hurrying = true;
    OnFadeClick();
}

void StoreProceedingsView::OnHided() {
    // The animation can reach its begin state with no lock held, so only a lock taken in Present
    // is given back.
    if (!*_locked) return;
    *_locked = false;
    if (_partsGestureSwitcher) _partsGestureSwitcher->RemoveLocker(this);
}

void StoreProceedingsView::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    *_init = false;
    *_lifeTime = lifetime;
    _dependancyContainer = container.GetService<DependancyContainer>();
    _storeController = container.GetService<StoreController>();
    _rewardController = container.GetService<RewardController>();
    _soundManager = container.GetService<Audio::SoundManager>();
    _userController = container.GetService<UserController>();
    _partsGestureSwitcher = container.GetService<PartsGestureSwitcher>();

    // The keys have to equal the names in the balance pairs. A counter that the scene lacks gets
    // no entry, and its pieces then join the boosters' sum.
    auto& receptacles = *_movingPointsReceptacles;
    if (const auto spins = container.GetService<SpinsCountBehaviour>()) receptacles["spin"] = spins;
    if (const auto tickets = container.GetService<TicketsCountBehaviour>()) receptacles["ticket"] = tickets;
    if (const auto training = container.GetService<TrainingTicketsCountBehaviour>()) {
        receptacles["trainingTicket"] = training;
    }
    if (const auto bar = container.GetService<BoostersCollectBar>()) {
        // Five names share one bar, so these boosters fly as pieces of their own, and the
        // collected sum lands there too.
        for (const char* name :
             {"booster", BoostersName, "universalTimeSlow", "universalInvulnerability", "universalDoubleScore"}) {
            receptacles[name] = bar;
        }
    }
    if (_fadeButton) *_fadeClick = _fadeButton->onClick.Subscribe([this] { OnFadeClick(); });
    if (_closeButton) *_closeClick = _closeButton->onClick.Subscribe([this] { OnCloseClick(); });
    if (_movingPointsPrototype) _movingPointsPrototype->Object().SetActive(false);
}

void StoreProceedingsView::DependancyStart() {
    if (_storeController) {
        _storeController->ProcessingPurchase()
            .Subscribe([this](bool processing) { OnProcessingPurchase(processing); })
            .AddTo(*_lifeTime);
    }
    if (_showHideAnim) {
        // Set before the subscription below, so that this first hiding does not call OnHided.
        _showHideAnim->SetBeginStateImmediately();
        *_hided = _showHideAnim->OnBeginStateSet.Subscribe([this] { OnHided(); });
    }
    *_init = true;
    if (_storeController) {
        // Comes last, so that a reward delivered at once finds the overlay in its begin state and
        // OnHided already hooked up.
        _storeController->ShopRewardToProcess()
            .Subscribe([this](const Schema::RewardPtr& reward) { OnRewardToProcess(reward); })
            .AddTo(*_lifeTime);
    }
}

void StoreProceedingsView::Dispose() {
    // Withdraws the claim, as a purchase may still be running when the view goes. The
    // subscriptions tied to _lifeTime end with it, so only the other three are disposed here.
    if (const auto boxes = MessageBoxManager::GetMessageBoxManager()) boxes->ClaimServerWait(Ref(this), false);
    _fadeClick->Dispose();
    _closeClick->Dispose();
    _hided->Dispose();
}

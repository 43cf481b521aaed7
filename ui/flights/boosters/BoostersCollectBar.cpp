/*
 * Shows a booster count from the wallet, less what is still in the air. A flight that names a
 * material makes the bar switch to that booster and follow its count. OnSubmit brings the bar out
 * and cancels a pending hide, and OnPieceComplete redraws the label and starts a new hide once
 * nothing is left in the air. The wallet and the configuration come from DependencyInitialize,
 * which has to run before the first such flight.
 */
#include "ui/flights/boosters/BoostersCollectBar.h"

#include "app/text/Consts.h"
#include "app/text/LocalizationKeys.h"
#include "app/text/TextProvider.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "server/model/BalanceReactive.h"
#include "server/model/Configuration.h"
#include "server/model/IWalletOwner.h"
#include "ui/flights/SplittingMovingPoint.h"
#include "ui/tweens/MBTweenAnimation.h"
#include "ui/widgets/SpritesProvider.h"

namespace {

// Stands for the sum over the configured boosters instead of a single one.
constexpr auto AllBoostersMaterial = "boosters";

/// The key of the universal booster that a name stands for, or null.
const char* UniversalNameKey(const std::string& boosterName) {
    using namespace Consts;
    using namespace LocalizationKeys;
    static constexpr std::pair<const char*, const char*> keysByFragment[] = {
        {NEW_SHOP_BOOSTER_DOUBLE_SCORE_PARTIAL_NAME, UNIVERSAL_BOOSTER_LOCALIZATION_DOUBLSCORE_COMPLETE_NAME},
        {NEW_SHOP_BOOSTER_TIMESLOW_PARTIAL_NAME, UNIVERSAL_BOOSTER_LOCALIZATION_TIMESLOW_COMPLETE_NAME},
        {NEW_SHOP_ROULETTE_BOOSTER_INVULNERABILTY_PARTIAL_NAME,
         UNIVERSAL_BOOSTER_LOCALIZATION_INVULNERABILITY_COMPLETE_NAME},
    };
    // A fragment may stand anywhere in the name. If a name contains two of them, the earlier row
    // wins.
    for (const auto& [fragment, key] : keysByFragment) {
        if (boosterName.find(fragment) != std::string::npos) return key;
    }
    return nullptr;
}

/// Only wheel prizes and milestone rewards name a material.
std::string MaterialOf(const MovingPoint& flight) {
    // Other kinds of flight give an empty name, and OnSubmit then leaves the icon and the texts of
    // the booster as they are.
    const auto* reward = dynamic_cast<const SplittingMovingPoint*>(&flight);
    return reward ? reward->MaterialName() : std::string();
}

}  // namespace

void BoostersCollectBar::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MovingPointsReceptacle::DependencyInitialize(container, lifetime);
    _userController = container.GetService<IWalletOwner>();
    _configuration = container.GetService<Schema::Configuration>();
}

void BoostersCollectBar::Dispose() {
    // The count is let go first, so that it no longer writes to the bar while the flights are
    // being destroyed.
    _boosterCountDisposable.Dispose();
    MovingPointsReceptacle::Dispose();
}

void BoostersCollectBar::OnSubmit(MovingPoint& flight) {
    // Stops following the earlier booster, or its count and the new one would both write to
    // `_count`. After a flight without a material, `_count` keeps its last value.
    _boosterCountDisposable.Clear();
    MovingPointsReceptacle::OnSubmit(flight);

    if (const std::string material = MaterialOf(flight); !material.empty()) {
        const auto counts = material == AllBoostersMaterial ? ShowAllBoosters() : ShowBooster(material);
        // A change in the wallet is only stored here. The label shows it at the next UpdateLabel.
        if (counts) counts->Subscribe([this](int count) { _count = count; }).AddTo(_boosterCountDisposable);
        _minigameName->Object().SetActive(false);
    }
    // A hide left over from the previous reward would otherwise close the bar while this flight is
    // on its way.
    _hideCo.Stop();
    _showAnimation->SetEndState();
    // Submit has already listed the flight, so its amount is held back from the start.
    UpdateLabel();
}

std::optional<Observable<int>> BoostersCollectBar::ShowAllBoosters() {
    _iconImage->SetSprite(SpritesProvider::GetMaterialIcon("UniversalBooster"));
    _boosterName->SetText(TextProvider::GetMaterialName("Boosters"));
    return _userController->Wallet().GetSumBoostersCount(_configuration->Boosters);
}

std::optional<Observable<int>> BoostersCollectBar::ShowBooster(const std::string& materialName) {
    std::string gameName, boosterName;
    // Splits the material's name into the game and the booster, which together select both the
    // icon and the wallet's count.
    Schema::BalanceReactive::ParseBoosterName(materialName, gameName, boosterName);
    RecalculateIcon(gameName, boosterName);
    if (const char* key = UniversalNameKey(boosterName))
        _boosterName->SetText(TextProvider::GetUniversalBoosterName(key));
    return _userController->Wallet().GetBoostersCount(gameName, boosterName);
}

void BoostersCollectBar::RecalculateIcon(const std::string& gameName, const std::string& boosterName) {
    std::shared_ptr<Sprite> icon = SpritesProvider::GetBoosterIcon(gameName, boosterName);
    if (!icon) icon = SpritesProvider::GetBoosterIcon("Universal", boosterName);
    if (icon) _iconImage->SetSprite(std::move(icon));
}

void BoostersCollectBar::UpdateLabel() {
    // With a count of 12 and 5 in the air, the label reads 7.
    _countLabel->SetText(std::to_string(WrappingSubtract(_count, GetSumOfDeltas())));
}

void BoostersCollectBar::OnPieceComplete(int pieceDelta) {
    MovingPointsReceptacle::OnPieceComplete(pieceDelta);
    UpdateLabel();
    // Stopped first, so that a piece landing in the middle of a bounce starts it afresh.
    _bounceAnimation->Stop();
    _bounceAnimation->Play();
    _bounceParticles->Play();
    // The sum covers the listed flights together, so another reward still on its way keeps the bar
    // open.
    if (GetSumOfDeltas() != 0) return;
    // Keeps a single hide pending. An older one would close the bar before the full delay after
    // this landing.
    _hideCo.Stop();
    _hideCo = StartRoutine(HideAfterDelay());
}

Routine BoostersCollectBar::HideAfterDelay() {
    co_await Seconds(_secondsDelayBeforeClosing);
    _showAnimation->SetBeginState();
}

/*
 * Keeps the label and the icon in step with the wallet's count of one booster, picking the icon
 * anew at each change.
 */
#include "minigames/framework/boosters/MinigameButtonBoosterView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "server/model/Booster.h"
#include "server/model/UserReactive.h"
#include "ui/widgets/SpritesProvider.h"

void MinigameButtonBoosterView::SetBooster(const Schema::ConfigurationPtr& /*configuration*/,
                                           const Schema::UserReactive& user, const Schema::Booster& booster,
                                           const Lifetime& lifetime) {
    const auto counts = user.Balance.GetBoostersCount(booster.MinigameKey, booster.BoosterName);
    // Without a count the label and the icon stay as they are.
    if (!counts) return;
    // The names are copied and the view is held by a handle, because the callback can outlive both
    // the `booster` argument and the view.
    const auto show = [view = Ref(this), name = booster.BoosterName, game = booster.MinigameKey](int count) {
        if (!view) return;
        view->_count->SetText(std::to_string(count));
        view->RecalculateIcon(name, game);
    };
    // A second call doesn't end the first subscription. End the earlier lifetime before showing
    // another booster, or both will write on this label.
    counts->Subscribe(show).AddTo(lifetime);
}

void MinigameButtonBoosterView::RecalculateIcon(const std::string& boosterName, const std::string& minigameName) {
    _icon->SetSprite(SpritesProvider::GetBoosterIcon(minigameName, boosterName));
}

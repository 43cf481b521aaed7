/*
 * Fills in the prize and later unlocks its controls, passing over an icon, label or particle
 * system that is not set.
 */
#include "lobby/competition/rewards/ResultRewardItem.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/widgets/SpritesProvider.h"

void ResultRewardItem::SetReward(const std::string& name, int count) {
    if (icon) icon->SetSprite(SpritesProvider::GetMaterialIcon(name));
    if (countLabel) countLabel->SetText(std::to_string(count));
}

void ResultRewardItem::SetInteractable() {
    // Inactive controls are included, so one that is switched on later is usable too.
    for (const auto& control : Object().GetComponentsInChildren<Selectable>(Include::Inactive)) {
        control->interactable = true;
    }
    if (!particles) return;
    particles->Stop();
    particles->Play();
}

/// A booster's small icon and count on the lobby's start button.
#pragma once

#include "engine/scene/Component.h"
#include "server/model/Names.h"

class Image;
class Text;

class MinigameButtonBoosterView : public Component {
public:
    Ref<Image> _icon;
    Ref<Text> _count;

    /// Follows the wallet's count of all the booster's tiers for as long as `lifetime` lasts.
    void SetBooster(const Schema::ConfigurationPtr& configuration, const Schema::UserReactive& user,
                    const Schema::Booster& booster, const Lifetime& lifetime);
    void RecalculateIcon(const std::string& boosterName, const std::string& minigameName);
};

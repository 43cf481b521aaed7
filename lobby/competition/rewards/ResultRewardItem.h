/// One prize on its own: the material's icon and its count, which sparkles when it becomes the player's to take.
#pragma once

#include "engine/scene/Component.h"

class Image;
class ParticleSystem;
class Text;

class ResultRewardItem : public Component {
public:
    Ref<Image> icon;
    Ref<Text> countLabel;
    Ref<ParticleSystem> particles;  ///< May be none.

    /// `name` is a material, such as "Spin".
    void SetReward(const std::string& name, int count);
    /// Lets every control below the item be used, and starts the sparkle afresh. For the item's animation or a
    /// control to call when the prize is ready.
    void SetInteractable();
};

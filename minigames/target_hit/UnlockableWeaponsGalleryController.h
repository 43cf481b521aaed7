/// A gallery of weapons to swipe through, which no run uses.
#pragma once

#include <vector>

#include "engine/Engine.h"

struct Gesture;

namespace TargetHit {

/// Weapon stands to swipe between; the chosen one's button grows and its description shows.
class UnlockableWeaponsGalleryController : public Component {
public:
    std::vector<Ref<SceneObject>> sections;
    std::vector<Ref<SceneObject>> uiSections;
    std::vector<Ref<SceneObject>> infoSections;
    float swipeOffset = 30;
    Vec3 selectedSectionPos{0};
    int curSection = 0;
    bool canMove = false;

    void OnShowGallery();
    void OnCloseGallery() { canMove = false; }
    void Touch_On_Swipe(const Gesture& gesture);

    void OnEnable() override;
    void OnDisable() override { _swipes.Dispose(); }

private:
    void ShowOnlyInfo(int section);
    Subscription _swipes;
};

}  // namespace TargetHit

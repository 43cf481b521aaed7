/*
 * Steps through a row of weapon stands by swipes, sliding one out and the next in. curSection
 * indexes three parallel lists: the stands, their buttons and their descriptions, of which the
 * last two may be shorter. canMove is the gate: OnShowGallery opens it, a swipe shuts it for the
 * length of the animation, and the arriving stand's completion opens it again.
 */
#include "minigames/target_hit/UnlockableWeaponsGalleryController.h"

#include "engine/input/Gestures.h"
#include "engine/tween/Tweens.h"

namespace TargetHit {

void UnlockableWeaponsGalleryController::OnEnable() {
    const Ref<UnlockableWeaponsGalleryController> self = this;
    // The handler tests its reference because the component may be gone when a swipe arrives;
    // OnDisable disposes of the subscription.
    _swipes = Gestures::Swipe().Subscribe([self](const Gesture& gesture) {
        if (self) self->Touch_On_Swipe(gesture);
    });
}

// An index outside the list hides every description.
void UnlockableWeaponsGalleryController::ShowOnlyInfo(int section) {
    for (int i = 0; i < static_cast<int>(infoSections.size()); ++i) {
        if (infoSections[i]) infoSections[i]->SetActive(i == section);
    }
}

void UnlockableWeaponsGalleryController::OnShowGallery() {
    if (curSection < static_cast<int>(uiSections.size()) && uiSections[curSection])
        Tweens::Scale(*uiSections[curSection], Vec3(1.2f), 0.35f).SetEase(Ease::OutBack);
    ShowOnlyInfo(curSection);
    canMove = true;
}

void UnlockableWeaponsGalleryController::Touch_On_Swipe(const Gesture& gesture) {
    if (!canMove) return;
    using enum SwipeDirection;
    const SwipeDirection way = gesture.swipe;
    // Signed on purpose: with no stands, count - 1 is -1 and no step is taken, where an unsigned
    // size would wrap round.
    const int count = static_cast<int>(sections.size());
    int step = 0;
    // Swiping left goes forward and right goes back, without wrapping: with 3 stands, a left swipe
    // at index 2 does nothing. Purely vertical swipes leave step at 0.
    if ((way == Left || way == UpLeft || way == DownLeft) && curSection < count - 1) step = 1;
    if ((way == Right || way == UpRight || way == DownRight) && curSection >= 1) step = -1;
    if (step == 0) return;

    canMove = false;
    if (const Ref<SceneObject> stand = sections[curSection])
        Tweens::LocalMoveX(*stand, step > 0 ? -swipeOffset : swipeOffset, 0.35f).SetEase(Ease::InBack);
    if (curSection < static_cast<int>(uiSections.size()) && uiSections[curSection])
        Tweens::Scale(*uiSections[curSection], Vec3(1), 0.35f).SetEase(Ease::InBack);
    if (curSection < static_cast<int>(infoSections.size()) && infoSections[curSection])
        infoSections[curSection]->SetActive(false);
    curSection += step;

    const Ref<UnlockableWeaponsGalleryController> self = this;
    if (const Ref<SceneObject> stand = sections[curSection]) {
        // The delay of 0.45 outlasts the 0.35 slide of the leaving stand, so the two don't cross.
        // Swipes are accepted again after 0.8 in all, and the description shown then is that of
        // the already updated curSection.
        Tweens::LocalMove(*stand, selectedSectionPos, 0.35f).SetEase(Ease::OutBack).SetDelay(0.45f).OnComplete([self] {
            if (!self) return;
            self->canMove = true;
            self->ShowOnlyInfo(self->curSection);
        });
    }
    if (curSection < static_cast<int>(uiSections.size()) && uiSections[curSection])
        Tweens::Scale(*uiSections[curSection], Vec3(1.2f), 0.35f).SetEase(Ease::OutBack).SetDelay(0.45f);
}

}  // namespace TargetHit

/*
 * CheckContainer measures the entries, gives the container the width they need, and scales their
 * positions by the same change. It runs whenever the layout manager announces changed sizes, and
 * ends by asking that manager for the scrolling pass. Both subscriptions last from OnEnable to
 * OnDisable.
 */
#include "ui/library/UILibraryContentContainer.h"

#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "ui/library/UILibraryLayoutManager.h"
#include "ui/lists/ScrollLayoutElement.h"

void UILibraryContentEntry::GrowRect(Rect& rect) const {
    const Vec2 corner = Layout().AnchoredPosition();
    rect = Rect::FromCorners({0, std::min(rect.y, corner.y)}, glm::max(rect.Max(), corner + GetDimensions()));
}

void UILibraryContentEntry::ApplyResizeFactor(float factorX, float factorY) {
    Layout().SetAnchoredPosition(Layout().AnchoredPosition() * Vec2(factorX, factorY));
}

void UILibraryContentContainer::OnEnable() {
    _targetRatio = referenceWidth / referenceHeight;
    // Entries are gathered only here, so one that is added later does not count until the
    // container is enabled again.
    _content = Object().GetComponentsInChildren<UILibraryContentEntry>();
    const Ref<UILibraryLayoutManager> manager = UILibraryLayoutManager::instance();
    manager->onElementSizeChanged.Subscribe([this] { CheckContainer(); }).AddTo(_layoutPasses);
    manager->onCheckForScrolling.Subscribe([this] { CheckScrolling(); }).AddTo(_layoutPasses);
}

void UILibraryContentContainer::CheckContainer() {
    constexpr float Far = 50000;
    std::erase(_content, nullptr);
    // Starts inside out, so that the first entry replaces the starting bounds.
    Rect extent = Rect::FromCorners(Vec2(Far), Vec2(-Far));
    for (const auto& entry : _content) entry->GrowRect(extent);

    // With limits of 100 and 500, an extent of 640 gives a width of 500, and a ratio of 2 then
    // makes the height 250.
    const float width = std::max(std::min(extent.width, maxWidth), minWidth);
    const Vec2 size(width, width / _targetRatio);
    const Vec2 before = Layout().Size();
    Layout().SetSizeAlong(Horizontal, size.x);
    Layout().SetSizeAlong(Vertical, size.y);

    // A side that was 0 has no ratio to the new one, so positions along it stay. From 400 to 500
    // the factor is 1.25, and an entry at 80 moves to 100.
    const auto factor = [&](LayoutAxis axis) { return before[axis] == 0 ? 1 : size[axis] / before[axis]; };
    for (const auto& entry : _content) entry->ApplyResizeFactor(factor(Horizontal), factor(Vertical));
    UILibraryLayoutManager::instance()->CheckContainersForScrolling();
}

void UILibraryContentContainer::SetScrollEnable(bool enable) {
    const Ref<ScrollView> view = GetComponent<ScrollView>();
    if (!view || view->Enabled() == enable) return;
    if (!enable) view->SetVerticalNormalizedPosition(0);
    SwitchScrolling(*view, enable);
}

void UILibraryContentContainer::OnFrame() {
    if (Input::KeyPressed(KeyOf('E'))) SetScrollEnable(true);
    if (Input::KeyPressed(KeyOf('D'))) SetScrollEnable(false);
}

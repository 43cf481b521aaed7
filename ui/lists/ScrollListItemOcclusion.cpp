/*
 * Each scroll event leads to UpdateView, which measures the row's distance from the scroll view's
 * middle.
 */
#include "ui/lists/ScrollListItemOcclusion.h"

#include <cmath>

#include "engine/ui/ScrollView.h"

void ScrollListItemOcclusion::OnStart() {
    // The search starts at the parent, so a scroll view on the row itself is not taken.
    if (!scrollView && Object().Parent()) scrollView = Object().Parent()->GetComponentInParent<ScrollView>();
    if (scrollView) scrollView->onValueChanged.Subscribe([this](Vec2 value) { OnScroll(value); }).AddTo(*this);
}

void ScrollListItemOcclusion::UpdateView() {
    if (!scrollView || (!scrollView->horizontal && !scrollView->vertical)) return;
    const LayoutAxis axis = scrollView->horizontal ? Horizontal : Vertical;
    // A view 400 long and a size delta of 100 give 200 + 100 = 300: a row at 290 stays on, one at
    // 310 goes off.
    const float margin = scrollView->Layout().Size()[axis] / 2 + Layout().SizeDelta()[axis];
    const Vec3 position = scrollView->Object().InverseTransformPoint(Object().Position());
    viewRoot->SetActive(std::abs(position[axis]) <= margin);
}

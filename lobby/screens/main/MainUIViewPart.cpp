/*
 * Walks a page's active objects, runs their layout components and switches these off two frames
 * later, then checks in each frame whether that has to be repeated. When IsLayoutStale says so,
 * OnFrame enables the components and freezes them anew. The flag _layoutsResolved is set only once
 * the delayed switch is done, which keeps OnFrame from starting a second round meanwhile.
 */
#include "lobby/screens/main/MainUIViewPart.h"

#include "app/audio/SoundManager.h"
#include "engine/time/Timers.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "lobby/screens/main/MainUIView.h"
#include "platform/localization/Localization.h"
#include "ui/popups/GUIPopup.h"

namespace {

using Controllers = std::vector<Ref<LayoutController>>;

void RunLayout(LayoutController& controller) {
    controller.SetLayoutHorizontal();
    controller.SetLayoutVertical();
}

/// Children before their parent.
void CollectLayouts(const SceneObject& node, bool run, Controllers& collection) {
    if (!node.ActiveInHierarchy()) return;
    for (const auto& child : node.Children()) CollectLayouts(*child, run, collection);

    const auto fitter = node.GetComponent<ContentSizeFitter>();
    const auto group = node.GetComponent<LayoutGroup>();
    // A component that is switched off is collected but not run, which is why OnFrame enables them
    // all before it freezes again.
    if (run && fitter && fitter->Enabled()) RunLayout(*fitter);
    if (run && group && group->Enabled()) {
        group->CalculateLayoutInputHorizontal();
        group->CalculateLayoutInputVertical();
        RunLayout(*group);
    }
    if (group) collection.emplace_back(group);
    if (fitter) collection.emplace_back(fitter);
}

}  // namespace

void MainUIViewPart::SetMainView(MainUIView& view) { MainUiView = view; }

void MainUIViewPart::OnAppeared() {
    // A drag also calls this for the neighbour that is only coming into view; its dialogs wait
    // until it is current.
    if (MainUiView && MainUiView->ActivePartType() == _partType) DisplayFtue();
    Object().SetActive(true);
}

void MainUIViewPart::DisplayFtue() const {
    for (const auto& dialog : _dialogFtueEvents) {
        if (dialog) dialog->OnDisplayCheck();
    }
}

void MainUIViewPart::OnFrame() {
    if (!_layoutsResolved || !IsLayoutStale()) return;
    _layoutsResolved = _languageChanged = false;
    for (const auto& controller : Object().GetComponentsInChildren<LayoutController>(Include::Inactive)) {
        controller->SetEnabled(true);
    }
    Freeze();
}

void MainUIViewPart::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    SoundManager = container.GetService<Audio::SoundManager>();
    _dialogFtueEvents = Object().GetComponentsInChildren<IDialogFtueEvent>(Include::Inactive);
    Localization::Current().LanguageChanged().Subscribe([this] { _languageChanged = true; }).AddTo(lifetime);
}

void MainUIViewPart::ProcessLayoutGroups(bool enable) {
    if (!Object().ActiveInHierarchy()) return;
    Controllers collection;
    CollectLayouts(Object(), !enable, collection);
    const uint32_t treeVersion = Object().TreeVersion();
    AfterFrames(2)
        .Subscribe([this, collection, enable, treeVersion] {
            // What came meanwhile has not been collected, and still counts as a change.
            const bool isUnchanged = Object().TreeVersion() == treeVersion;
            for (const auto& controller : collection) {
                // A component may have been destroyed in the two frames since it was collected.
                if (controller) controller->SetEnabled(enable);
            }
            _layoutsResolved = !enable;
            // Collected at version 12 and still at 12 now, the page stores the version after the
            // switching, so the switching itself does not count as a change. Had it risen to 13,
            // the old 12 is stored and the difference stays visible.
            _frozenTreeVersion = isUnchanged ? Object().TreeVersion() : treeVersion;
        })
        .AddTo(*this);
}

/*
 * Runs a stack of popups, each with its own fade that dims what lies behind. Show finds or loads
 * the popup and makes the fade, and ShowEntry plays both in and pushes them as one entry. Hide
 * takes the top entry, and HideEntry plays it out before it removes or parks it. BeginOperation
 * counts the shows and hides in progress. The hole in the fade is moved separately, through shader
 * values that all fades share.
 */
#include "ui/popups/UIManager.h"

#include <boost/core/demangle.hpp>

#include "app/wiring/DependancyContainer.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Resources.h"
#include "engine/time/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "ui/popups/FadeHole.h"
#include "ui/popups/PopupButtons.h"
#include "ui/tweens/LookTweens.h"
#include "ui/widgets/CanvasRoot.h"

namespace {

// Both ways of reacting to a click are shut off: the button's listeners and the BackButton, which
// checks whether it is enabled.
void IgnoreClicks(SceneObject& fade) {
    if (const auto button = fade.GetComponent<Button>()) button->onClick.RemoveAllListeners();
    if (const auto back = fade.GetComponent<BackButton>()) back->SetEnabled(false);
}

void PlaceDirectlyUnder(SceneObject& fade, const SceneObject& popup) {
    // Taking the fade out from below moves the popup down by one. With the fade at 1 and the popup
    // at 4, the target is 3 and the popup ends at 4 again; with the fade at 6, the target is 4 and
    // the popup moves to 5.
    const bool leavesGapBelow = fade.SiblingIndex() < popup.SiblingIndex();
    fade.SetSiblingIndex(popup.SiblingIndex() - (leavesGapBelow ? 1 : 0));
}

// A canvas that overrides sorting ignores the order of siblings, so the fade needs one too. A
// popup at order 10 puts its fade at 9.
void SortJustBelow(SceneObject& fade, const GUIQueuePopup& popup) {
    const Ref<Canvas> popupCanvas = popup.GetComponent<Canvas>();
    if (!popupCanvas || !popupCanvas->overrideSorting) return;
    Canvas& canvas = fade.GetOrAddComponent<Canvas>();
    fade.GetOrAddComponent<GraphicRaycaster>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = popupCanvas->sortingOrder - 1;
}

WaitUntil AnimationEnd(const Ref<GUIQueuePopup>& popup) {
    // A popup that is gone counts as finished, or the routine would wait for ever.
    return WaitUntil([popup] { return !popup || !popup->IsAnimationRunning(); });
}

}  // namespace

// The name without its namespaces, so "ui::ShopPopup" gives "ShopPopup". It is the key under which
// Show looks for a popup.
std::string UIManager::NameOf(const std::type_info& popupClass) {
    const std::string fullName = boost::core::demangle(popupClass.name());
    const size_t colon = fullName.rfind(':');
    return colon == std::string::npos ? fullName : fullName.substr(colon + 1);
}

void UIManager::ShowPopupOverlay(const std::string& typeName, Args args, bool transparentFade) {
    // A request that comes at the wrong time is dropped, not queued.
    if (IsTakingRequests()) StartRoutine(Show(typeName, std::move(args), transparentFade));
}

void UIManager::ShowPopupInstead(const std::string& typeName, Args args, bool closePrevious, bool transparentFade) {
    if (!IsTakingRequests()) return;
    // The new popup starts only when the old one has played out, or at once if the stack is empty.
    // With closePrevious false the old entry stays on the stack, hidden, for Back to show again.
    StartRoutine(Hide(closePrevious, [=, this] { StartRoutine(Show(typeName, args, transparentFade)); }));
}

void UIManager::Back(std::function<void()> onComplete, const std::string& closeSource) {
    // The popup itself may refuse to close, depending on the source.
    if (!IsTakingRequests() || _stack.empty() || !Top().Popup->ProcessClosePopup(closeSource)) return;
    StartRoutine(Hide(true, [this, onComplete] {
        // A popup in its begin state was hidden by ShowPopupInstead. It is popped first because
        // ShowEntry pushes it again.
        if (!_stack.empty() && Top().Popup->IsInBeginState()) StartRoutine(ShowEntry(Pop()));
        if (onComplete) onComplete();
    }));
}

void UIManager::BackImmediately() {
    if (_stack.empty()) return;
    const PopupInfo entry = Pop();
    Remove(entry);
    // A loaded popup was destroyed by Remove. Any other still exists and has to be hidden.
    if (!entry.IsLoaded) entry.Popup->HidePopup();
}

void UIManager::CloseAll() {
    while (!_stack.empty()) {
        const PopupInfo entry = Pop();
        // Only popups that are fully shown play their way out. Those parked under another are
        // removed directly.
        if (entry.Popup->IsInEndState()) {
            StartRoutine(HideEntry(entry, true));
        } else {
            Remove(entry);
        }
    }
}

Routine UIManager::PreloadPopup(std::string typeName) {
    if (IsPopupExists(typeName)) co_return;
    co_await NextFrame();
    // Another request may have loaded it during the wait. Once listed, it counts as a lasting
    // popup, which Remove does not destroy.
    if (IsPopupExists(typeName)) co_return;
    if (const auto popup = LoadPopup(typeName)) _popupsDict.emplace(typeName, popup);
}

void UIManager::StartZoomFadeAnimation(Vec3 worldPos, float startRadius, float endRadius, bool needResetTransparency,
                                       float animationTime) {
    if (FindCanvasRoot())
        StartRoutine(MoveHole(worldPos, startRadius, endRadius, needResetTransparency, animationTime));
}

void UIManager::RestoreFade(Vec3 worldPos, float startRadius, float endRadius, bool needResetTransparency,
                            float animationTime) {
    StartZoomFadeAnimation(worldPos, startRadius, endRadius, needResetTransparency, animationTime);
}

void UIManager::SetFadeShaderParams(Vec3 worldPos, float currentRadius) {
    if (!FindCanvasRoot()) return;
    ShaderValues& globals = World::Use<Graphics>().globals;
    globals.SetVector(FadeHole::CenterName, Vec4(_canvasRoot->WorldToUIScreenPosition(worldPos) / 2.0f, 0, 0));
    globals.SetFloat(FadeHole::RadiusName, currentRadius);
}

void UIManager::OnCreate() {
    for (const auto& popup : Object().GetComponentsInChildren<GUIQueuePopup>(Include::Inactive)) {
        const GUIQueuePopup& found = *popup;
        // Keyed by the object's actual class. If there are two of one class, the first is kept.
        _popupsDict.try_emplace(NameOf(typeid(found)), popup);
    }
    if (backgroundFadePrototype) backgroundFadePrototype->SetActive(false);
}

void UIManager::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    // A container on the same object has precedence over the one passed in.
    _container = GetComponent<DependancyContainer>();
    if (!_container) _container = dynamic_cast<DependancyContainer*>(&container);
}

void UIManager::Dispose() {
    while (!_stack.empty()) {
        const PopupInfo entry = Pop();
        if (entry.Popup && entry.Popup->showHideAnimation && entry.Popup->IsInEndState()) entry.Popup->HidePopup();
        Remove(entry);
    }
}

// The count drops when the returned subscription ends, so a routine that keeps it as a local is
// counted until it finishes or is destroyed. The manager may be gone by then, hence the check.
Subscription UIManager::BeginOperation() {
    ++_asyncOperationsCount;
    return Subscription([self = Ref(this)] {
        if (self) --self->_asyncOperationsCount;
    });
}

// The stack must not be empty. The entry is copied before it is removed.
UIManager::PopupInfo UIManager::Pop() {
    PopupInfo entry = Top();
    _stack.RemoveAt(_stack.Count() - 1);
    return entry;
}

Ref<GUIQueuePopup> UIManager::LoadPopup(const std::string& typeName) {
    const Ref<SceneObject> original = Resources::Load<SceneObject>(templatesFolder + "/" + typeName);
    if (!original || !original->GetComponent<GUIQueuePopup>()) {
        Log::Error("There is no popup named {}", typeName);
        return nullptr;
    }
    return _container->Instantiate(*original, canvasTransform, false).GetComponent<GUIQueuePopup>();
}

SceneObject& UIManager::CreateFadeInstance(bool transparentFade, const std::string& name) {
    SceneObject& fade = _container->Instantiate(*backgroundFadePrototype, backgroundFadePrototype->Parent(), false);
    fade.SetName(name);
    fade.GetOrAddComponent<FadeHole>();
    const Ref<MBTweenColor> tween = fade.GetComponent<MBTweenColor>();
    if (transparentFade && tween) {
        // With equal start and end colours the tween still runs but dims nothing.
        tween->endColor = tween->startColor;
        fade.GetComponent<Image>()->SetColor(tween->startColor);
    }
    return fade;
}

// Popups from the scene or from PreloadPopup stay for the next use.
void UIManager::Remove(const PopupInfo& entry) {
    if (!_container) return;
    _container->Destroy(entry.Fade);
    if (entry.IsLoaded && entry.Popup) _container->Destroy(entry.Popup->Object());
}

bool UIManager::FindCanvasRoot() {
    if (!_canvasRoot && _container) _canvasRoot = _container->GetService<CanvasRoot>();
    return _canvasRoot != nullptr;
}

Routine UIManager::Show(std::string typeName, Args args, bool transparentFade) {
    const Subscription operation = BeginOperation();
    // Remembered in the entry, since it decides whether the popup is destroyed on closing.
    const bool isLoaded = !IsPopupExists(typeName);
    const Ref<GUIQueuePopup> popup = isLoaded ? LoadPopup(typeName) : _popupsDict.at(typeName);
    if (!popup) co_return;

    SceneObject& fade = CreateFadeInstance(transparentFade, typeName + "PauseFade");
    // Leaves room for the fade above the current top: with that at 3, the popup asks for 5.
    if (!_stack.empty()) popup->Object().SetSiblingIndex(Top().Popup->Object().SiblingIndex() + 2);
    if (!popup->IsAllowBackgroundClickClose()) IgnoreClicks(fade);
    PlaceDirectlyUnder(fade, popup->Object());
    co_await ShowEntry({popup, args, fade, isLoaded});
}

Routine UIManager::ShowEntry(PopupInfo entry) {
    entry.Popup->ShowPopup(entry.Args);
    entry.Fade->SetActive(true);
    SortJustBelow(*entry.Fade, *entry.Popup);

    const Ref<MBTweenColor> dimming = entry.Fade->GetComponent<MBTweenColor>();
    const Ref<BackgroundFadeSettings> settings = entry.Popup->GetComponent<BackgroundFadeSettings>();
    dimming->SetEndState(settings ? settings->delay : dimming->delay, dimming->duration);
    co_await AnimationEnd(entry.Popup);
    dimming->SetEndStateImmediately();
    // Pushed only after the animation, so until then Top() is still the popup underneath.
    _stack.Add(entry);
}

Routine UIManager::Hide(bool removeFromStack, std::function<void()> onCompleted) {
    Subscription operation = BeginOperation();
    if (!_stack.empty()) co_await HideEntry(removeFromStack ? Pop() : Top(), removeFromStack);
    // Ended before the callback, so that this hide no longer counts when the callback starts the
    // next step.
    operation.Dispose();
    onCompleted();
}

Routine UIManager::HideEntry(PopupInfo entry, bool removeFromStack) {
    entry.Popup->HidePopup();
    const Ref<MBTweenBase> dimming = entry.Fade->GetComponent<MBTweenBase>();
    dimming->SetBeginState();
    co_await AnimationEnd(entry.Popup);
    if (!dimming) co_return;  // CloseAll has removed the entry meanwhile.
    dimming->SetBeginStateImmediately();
    // A parked entry keeps its fade, switched off, for its return.
    removeFromStack ? Remove(entry) : entry.Fade->SetActive(false);
}

Routine UIManager::MoveHole(Vec3 worldPos, float startRadius, float endRadius, bool needResetTransparency,
                            float seconds) {
    const double start = Time::RealNow();
    // Runs in real time. From radius 0 to 10 in 0.5 seconds, the radius is 5 after 0.25. A
    // duration of zero skips the loop.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed = static_cast<float>(Time::RealNow() - start);
        SetFadeShaderParams(worldPos, Lerp(startRadius, endRadius, elapsed / seconds));
        co_await NextFrame();
    }
    // Sets the exact final value, since the last frame rarely falls on the end time.
    SetFadeShaderParams(worldPos, needResetTransparency ? FadeHole::ClosedRadius : endRadius);
}

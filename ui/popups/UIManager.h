/// The lobby's popup stack: opens popups by class name, each over a dimmed background, and closes them again.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/reactive/ObservableList.h"
#include "engine/time/Routine.h"
#include "ui/popups/GUIQueuePopup.h"

class CanvasRoot;
class DependancyContainer;

namespace CloseSource {
inline constexpr auto BackButton = "BackButton";
inline constexpr auto Procedural = "Procedural";  ///< A popup that closes itself.
}  // namespace CloseSource

/// One operation runs at a time: a request that arrives meanwhile is dropped.
class UIManager : public Component, public IDependency, public ITypeProvider {
public:
    using Args = std::shared_ptr<PopupArgs>;

    struct PopupInfo {
        Ref<GUIQueuePopup> Popup;
        std::shared_ptr<PopupArgs> Args;
        Ref<SceneObject> Fade;
        bool IsLoaded = false;  ///< Copied from a template, and destroyed when it leaves the stack.
    };

    /// Where a popup that is not below the manager is looked for, as a SceneObject resource.
    std::string templatesFolder;
    /// Has an image, an MBTweenColor, a button and perhaps a BackButton. It stands beside the popups.
    Ref<SceneObject> backgroundFadePrototype;
    Ref<SceneObject> canvasTransform;  ///< The parent of popups made from templates.
    bool IsPopupClosingBlocked = false;

    /// Bottom first. A popup joins it once it has appeared.
    const ObservableList<PopupInfo>& PopupStack() const { return _stack; }
    bool IsPopupExists(const std::string& typeName) const { return _popupsDict.contains(typeName); }
    bool IsAsyncOperationExists() const { return _asyncOperationsCount > 0; }
    /// The name by which a class of popup is opened: without its namespace.
    static std::string NameOf(const std::type_info& popupClass);

    void ShowPopupOverlay(const std::string& typeName, Args args = {}, bool transparentFade = false);
    /// Hides the top popup first. Unless that is closed too, it comes back when the new one closes.
    void ShowPopupInstead(const std::string& typeName, Args args = {}, bool closePrevious = false,
                          bool transparentFade = false);
    template <class Popup>
    void ShowPopupOverlay(Args args = {}, bool transparentFade = false) {
        ShowPopupOverlay(NameOf(typeid(Popup)), std::move(args), transparentFade);
    }
    template <class Popup>
    void ShowPopupInstead(Args args = {}, bool transparentFade = false) {
        ShowPopupInstead(NameOf(typeid(Popup)), std::move(args), false, transparentFade);
    }

    /// Closes the top popup if it agrees. `onComplete` is called only if it did.
    virtual void Back(std::function<void()> onComplete = {}, const std::string& closeSource = CloseSource::BackButton);
    void BackImmediately();
    void CloseAll();
    /// Makes a template's popup a known one, which is kept when it closes.
    Routine PreloadPopup(std::string typeName);

    /// These move the rim of a round hole in the fades, in real time. They need a CanvasRoot in the container.
    void StartZoomFadeAnimation(Vec3 worldPos, float startRadius, float endRadius, bool needResetTransparency,
                                float animationTime);
    void RestoreFade(Vec3 worldPos, float startRadius, float endRadius, bool needResetTransparency,
                     float animationTime);
    void SetFadeShaderParams(Vec3 worldPos, float currentRadius);

    void OnCreate() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    bool IsTakingRequests() const { return !IsAsyncOperationExists() && !IsPopupClosingBlocked; }
    /// Counts as an operation under way until the result is dropped.
    Subscription BeginOperation();
    const PopupInfo& Top() const { return _stack[_stack.Count() - 1]; }
    PopupInfo Pop();
    Ref<GUIQueuePopup> LoadPopup(const std::string& typeName);
    SceneObject& CreateFadeInstance(bool transparentFade, const std::string& name);
    void Remove(const PopupInfo& entry);
    bool FindCanvasRoot();

    Routine Show(std::string typeName, Args args, bool transparentFade);
    Routine ShowEntry(PopupInfo entry);
    Routine Hide(bool removeFromStack, std::function<void()> onCompleted);
    Routine HideEntry(PopupInfo entry, bool removeFromStack);
    Routine MoveHole(Vec3 worldPos, float startRadius, float endRadius, bool needResetTransparency, float seconds);

    Ref<DependancyContainer> _container;
    std::map<std::string, Ref<GUIQueuePopup>> _popupsDict;
    ObservableList<PopupInfo> _stack;
    int _asyncOperationsCount = 0;
    Ref<CanvasRoot> _canvasRoot;
};

/// One page of the lobby. It can freeze its layout: run its layout components once, and switch them off.
#pragma once

#include "app/wiring/Dependency.h"
#include "app/wiring/ExtendedBehaviour.h"
#include "lobby/controllers/Names.h"
#include "lobby/screens/main/PartTypes.h"

class IDialogFtueEvent;
class LayoutController;
class MainUIView;

class MainUIViewPart : public ExtendedBehaviour, public IDependency {
public:
    PartTypes _partType = PartTypes::Count;

    PartTypes PartType() const { return _partType; }

    virtual void SetMainView(MainUIView& view);
    /// Another part has become current.
    virtual void OnHided() {}
    /// It has been parked.
    virtual void OnDisabled() { Object().SetActive(false); }
    /// It has become current, or a drag has moved it: so once for every step of a drag.
    virtual void OnAppeared();
    void DisplayFtue() const;

    void OnFrame() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    /// Switches the layout components of all active objects on or off, two frames from now. Before switching them off
    /// it runs them.
    void ProcessLayoutGroups(bool enable);
    void Freeze() { ProcessLayoutGroups(false); }
    void Unfreeze() { ProcessLayoutGroups(true); }
    /// Whether the frozen layout has to run again.
    virtual bool IsLayoutStale() const { return _languageChanged; }
    bool HasContentChangedSinceFreeze() const { return Object().TreeVersion() != _frozenTreeVersion; }

    Ref<MainUIView> MainUiView;
    Ref<Audio::SoundManager> SoundManager;
    bool _layoutsResolved = false;  ///< True while the layout is frozen.

private:
    std::vector<Ref<IDialogFtueEvent>> _dialogFtueEvents;
    uint32_t _frozenTreeVersion = 0;
    bool _languageChanged = false;
};

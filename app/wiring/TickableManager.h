/// Calls the tick hooks of what a tree of containers holds, in the order of registration.
#pragma once

#include "app/wiring/Service.h"
#include "engine/scene/Component.h"

class TickableManager : public Component {
public:
    /// An object that is registered twice is ticked twice.
    void RegisterObject(const Service& object);
    /// Takes back one registration, and says whether there was one. Safe during a pass.
    bool DeregisterObject(const Service& object);

    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

private:
    template <class Hook>
    class List {
    public:
        void Add(const Ref<Hook>& entry);
        bool Remove(const Ref<Hook>& entry);
        void RunPass(void (Hook::*tick)());

    private:
        std::vector<Ref<Hook>> _entries;
        /// -1 while no pass runs.
        int _position = -1;
    };

    List<ITickable> _tickables;
    List<ILateTickable> _lateTickables;
    List<IFixedTickable> _fixedTickables;
};

/*
 * Keeps a list for each hook and runs it in one pass per engine callback. The pass keeps its
 * position in the list, where Remove can correct it when a tick withdraws an entry.
 */
#include "app/wiring/TickableManager.h"

#include <algorithm>

#include "engine/core/ScopeExit.h"

template <class Hook>
void TickableManager::List<Hook>::Add(const Ref<Hook>& entry) {
    if (entry) _entries.push_back(entry);
}

template <class Hook>
bool TickableManager::List<Hook>::Remove(const Ref<Hook>& entry) {
    const auto found = std::find(_entries.begin(), _entries.end(), entry);
    if (found == _entries.end()) return false;
    // With position 2, removing entry 1 shifts the rest down, so the position becomes 1 and the
    // loop goes on with the old entry 3. Outside a pass the position is -1 and stays so.
    if (found - _entries.begin() <= _position) --_position;
    _entries.erase(found);
    return true;
}

template <class Hook>
void TickableManager::List<Hook>::RunPass(void (Hook::*tick)()) {
    const ScopeExit endPass([this] { _position = -1; });
    for (_position = 0; _position < std::ssize(_entries); ++_position) {
        // The copy stays valid if the tick changes the vector. Destroyed entries are passed over.
        if (const Ref<Hook> entry = _entries[_position]) (*entry.*tick)();
    }
}

void TickableManager::RegisterObject(const Service& object) {
    _tickables.Add(object._tickable);
    _lateTickables.Add(object._lateTickable);
    _fixedTickables.Add(object._fixedTickable);
}

bool TickableManager::DeregisterObject(const Service& object) {
    // All three run before the results are joined, as a short-circuit would leave later hooks
    // registered.
    const bool ticked = _tickables.Remove(object._tickable);
    const bool tickedLate = _lateTickables.Remove(object._lateTickable);
    const bool tickedFixed = _fixedTickables.Remove(object._fixedTickable);
    return ticked || tickedLate || tickedFixed;
}

void TickableManager::OnFrame() { _tickables.RunPass(&ITickable::Tick); }

void TickableManager::OnLateFrame() { _lateTickables.RunPass(&ILateTickable::LateTick); }

void TickableManager::OnPhysicsStep() { _fixedTickables.RunPass(&IFixedTickable::FixedTick); }

/// What popups need of the lobby's screens, which list these interfaces among their provided types.
#pragma once

#include "engine/core/Ref.h"

/// Swipes between the lobby's parts are ignored while there is a locker.
class IPartsGestureSwitcher {
public:
    virtual ~IPartsGestureSwitcher() = default;
    /// A locker may be added more than once; each removal takes away one entry.
    virtual void AddLocker(const void* locker) = 0;
    virtual void RemoveLocker(const void* locker) = 0;
};

class ISpinWheelScreen {
public:
    virtual ~ISpinWheelScreen() = default;
    virtual void ShowWheel(bool show) = 0;
};

class IPartsSwitcher {
public:
    virtual ~IPartsSwitcher() = default;
    virtual Ref<ISpinWheelScreen> GetSpinPart() const = 0;
};

/// A diagnostic that notices an object being destroyed behind its container's back.
#pragma once

#include "engine/scene/Component.h"

class DependancyItemChecker : public Component {
public:
    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }

    void OnDestroy() override;

protected:
    /// Silent unless overridden.
    virtual void Log(const std::string& /*message*/) {}

private:
    bool _isInitialized = false;
};

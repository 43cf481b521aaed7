/// A self-check of streams and timers: ten items load, one a second, and a log line says that all have.
#pragma once

#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"

enum class CheckState { Exists = 0, Loaded = 1 };

struct CheckItem {
    Property<CheckState> state{CheckState::Exists};
};

class WhenAllChecker : public Component {
public:
    std::vector<CheckItem> itemsToCheck;

    void OnStart() override;

private:
    void OnItemLoaded();
    void LoadNextItem();

    size_t _itemsReported = 0;
    size_t _nextIndex = 0;
};

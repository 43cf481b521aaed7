/// Keeps the text on its object in the current language.
#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

class LocalizedLabel : public Component {
public:
    /// The empty key leaves the text to others.
    void SetKey(std::string key);

    void OnEnable() override;
    void OnDisable() override { _languageChanges = {}; }

private:
    void Refresh();

    std::string _key;
    std::string _shown;
    Subscription _languageChanges;
};

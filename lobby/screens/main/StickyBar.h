/// An overlay that belongs to several parts: it stays put between two of them, and otherwise travels with its part.
#pragma once

#include "lobby/screens/main/MainUIViewPartsSwitcher.h"

class StickyBar : public Component, public IDependency {
public:
    Ref<SceneObject> _controlRoot;  ///< Hidden while another part is current.
    std::vector<PartTypes> _validParts;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    bool BelongsTo(PartTypes part) const;
    void Follow(const MainUIViewPartsSwitcher::MoveData& move);
};

/// The look of one lot on a prize wheel: its category's frame, the material's icon, the count, a highlight, and a skip
/// arrow for timer lots that cannot be won as such.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/reactive/Property.h"

class Image;
class Text;

class RouletteWheelItem : public Component, public IDependency {
public:
    enum class VisualStates { Visible, Hided, Highlight };

    /// The look of one category.
    struct ItemConfig {
        Ref<SceneObject> Root;
        Ref<SceneObject> HighlightRoot;
        std::string Category;
        Ref<Image> IconImage;
        Ref<Text> CountLabel;
    };

    /// The material that cuts the free-ticket timer; it shows no count.
    static constexpr auto CutTimerMaterial = "CutTimer";

    std::vector<ItemConfig> _itemConfigs;
    Ref<SceneObject> _skipRoot, _skipHighlightRoot;

    void Init(int id, int index, std::string category, std::string material, int count);
    void Default() { _state.Set(VisualStates::Visible); }
    void HighLight() { _state.Set(VisualStates::Highlight); }
    void Hide() { _state.Set(VisualStates::Hided); }

    int LotId() const { return _id; }
    int Index() const { return _index; }
    const std::string& Category() const { return _category; }
    const std::string& MaterialName() const { return _materialName; }
    VisualStates State() const { return _state.Value(); }
    const Property<VisualStates>& VisualState() const { return _state; }
    bool IsSkip() const { return _isSkip; }
    void SetIsSkip(bool skip);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { _state.Dispose(); }

private:
    void Redraw();

    int _id = 0, _index = 0, _count = 0;
    std::string _category, _materialName;
    Property<VisualStates> _state{VisualStates::Visible};
    const ItemConfig* _currentConfig = nullptr;
    bool _isSkip = false;
};

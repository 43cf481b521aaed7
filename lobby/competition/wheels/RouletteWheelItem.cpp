/*
 * Dresses one prize lot and keeps its parts in step with its state. Init stores the lot and picks
 * the look for its category; Redraw then works out which parts are active from the visual state,
 * the skip flag, the category and the material. State changes reach Redraw through the
 * subscription made in DependencyInitialize, while SetIsSkip calls it directly.
 */
#include "lobby/competition/wheels/RouletteWheelItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/SpritesProvider.h"

void RouletteWheelItem::Init(int id, int index, std::string category, std::string material, int count) {
    _id = id;
    _index = index;
    _category = std::move(category);
    _materialName = std::move(material);
    _count = count;

    // With no matching category this stays null and Redraw handles just the skip parts; with
    // duplicates the last match wins. It points into _itemConfigs, so resizing that vector after
    // Init can leave it dangling.
    _currentConfig = nullptr;
    for (const ItemConfig& config : _itemConfigs) {
        // The parts of another look may stand outside its root.
        if (config.Root) config.Root->SetActive(false);
        if (config.HighlightRoot) config.HighlightRoot->SetActive(false);
        if (config.CountLabel) config.CountLabel->Object().SetActive(false);
        if (config.Category == _category) _currentConfig = &config;
    }
    if (_currentConfig) {
        if (_currentConfig->CountLabel) _currentConfig->CountLabel->SetText(std::to_string(_count));
        if (_currentConfig->IconImage)
            _currentConfig->IconImage->SetSprite(SpritesProvider::GetMaterialIcon(_materialName));
    }
    // An item that is already Visible is redrawn by hand, since setting the same state need not
    // notify the subscriber.
    if (_state.Value() == VisualStates::Visible) return Redraw();
    _state.Set(VisualStates::Visible);
}

void RouletteWheelItem::SetIsSkip(bool skip) {
    _isSkip = skip;
    Redraw();
}

void RouletteWheelItem::DependencyInitialize(IDependencyContainer&, const Lifetime& lifetime) {
    _state.Subscribe([this](VisualStates) { Redraw(); }).AddTo(lifetime);
}

void RouletteWheelItem::Redraw() {
    if (_category.empty()) return;
    const VisualStates state = _state.Value();
    const bool shown = state != VisualStates::Hided;
    const bool timerSkip = _isSkip && _category == "timer";
    if (_currentConfig) {
        if (_currentConfig->Root) _currentConfig->Root->SetActive(shown && !timerSkip);
        if (_currentConfig->CountLabel) {
            _currentConfig->CountLabel->Object().SetActive(shown && _materialName != CutTimerMaterial);
        }
        if (_currentConfig->HighlightRoot) _currentConfig->HighlightRoot->SetActive(state == VisualStates::Highlight);
    }
    if (_skipHighlightRoot) _skipHighlightRoot->SetActive(_isSkip && state == VisualStates::Highlight);
    if (_skipRoot) _skipRoot->SetActive(_isSkip && shown);
}

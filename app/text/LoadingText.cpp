/*
 * Shows a changing tip with moving dots behind it. Two timers in real time drive it: one steps the
 * dots, the other picks a tip and sets itself again with a new random delay. Both write through
 * SetLoadingText, which joins tip and dots in the label.
 */
#include "app/text/LoadingText.h"

#include "app/text/TextProvider.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace {

constexpr float ShortestTipSeconds = 2.5f;
constexpr float LongestTipSeconds = 7.5f;
constexpr size_t MostDots = 3;

ClassWide<Ref<LoadingText>> instance;

}  // namespace

Ref<LoadingText> LoadingText::INSTANCE() { return *instance; }

void LoadingText::RandomizeIfShown() {
    if (*instance) instance->RandomizeText();
}

void LoadingText::OnCreate() {
    // The newest one wins; the old object has to go before the reference to it is overwritten.
    if (*instance) Destroy(instance->Object());
    *instance = this;
    _loadingLabel = GetComponent<Text>();
    for (int tip = 1; tip <= numberOfLoadingTexts; ++tip) {
        _loadingMessageKeys->push_back(LOADING_TEXT_ROOT + std::to_string(tip));
    }
    StartText();
}

void LoadingText::StartText() {
    _dots = Every(dotInterval, Clock::Real).Subscribe([this] { UpdateLoadingDots(); });
    ChangeTip(isRandom ? Order::Random : Order::Linear);
}

void LoadingText::ChangeTip(Order order) {
    // While hidden no tip is used up, but the timer runs on.
    if (Object().ActiveInHierarchy()) PickTip(order);
    const float seconds = Random::Range(ShortestTipSeconds, LongestTipSeconds);
    _textChangeDisposable = After(seconds, Clock::Real).Subscribe([this, order] { ChangeTip(order); });
}

void LoadingText::PickTip(Order order) {
    std::vector<std::string>& unused = *_loadingMessageKeys;
    // With an odd number of tips the two lists are never equally long.
    if (unused.size() == _usedMessageKeys->size() || unused.empty()) {
        // With four tips the lists meet at two and two; the used ones then go to the back, so
        // linear order continues with the third.
        unused.insert(unused.end(), _usedMessageKeys->begin(), _usedMessageKeys->end());
        _usedMessageKeys->clear();
    }
    if (unused.empty()) return ClearTip();

    const auto key = unused.begin() + (order == Order::Random ? Random::Range(0, static_cast<int>(unused.size())) : 0);
    const std::string text = TextProvider::Translate(*key);
    // A text equal to its key counts as untranslated, and the label is blanked rather than showing
    // the key.
    if (text == *key) return ClearTip();

    SetLoadingText(text);
    _usedMessageKeys->push_back(*key);
    unused.erase(key);
}

void LoadingText::ClearTip() {
    _loadingDotsString.clear();
    SetLoadingText("");
}

// Taken by value, because UpdateLoadingDots passes _loadingText itself.
void LoadingText::SetLoadingText(std::string newText) {
    _loadingText = std::move(newText);
    if (_loadingLabel) _loadingLabel->SetText(_loadingText + _loadingDotsString);
}

void LoadingText::UpdateLoadingDots() {
    if (_loadingText.empty()) return ClearTip();
    // The length runs 0, 1, 2, 3 and back to 0.
    _loadingDotsString.resize((_loadingDotsString.size() + 1) % (MostDots + 1), '.');
    SetLoadingText(_loadingText);
}

void LoadingText::OnDestroy() {
    _dots.Dispose();
    _textChangeDisposable.Dispose();
}

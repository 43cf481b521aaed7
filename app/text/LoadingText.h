/// Shows loading tips in the label beside it, one after another, followed by dots that count up.
#pragma once

#include "engine/scene/Component.h"

class Text;

class LoadingText : public Component {
public:
    static constexpr auto LOADING_TEXT_ROOT = "Loading_Text_Tip_";

    /// Real seconds.
    float dotInterval = 0.3f;
    int numberOfLoadingTexts = 12;
    bool isRandom = false;

    /// The newest one; it destroys the object of the one before.
    static Ref<LoadingText> INSTANCE();
    /// Asks the live instance, if there is one, for another tip.
    static void RandomizeIfShown();

    void StartText();
    /// Each shows a tip now, and another in the same way a few seconds later.
    void RandomizeText() { ChangeTip(Order::Random); }
    void NextText() { ChangeTip(Order::Linear); }
    void SetLoadingText(std::string newText);

    void OnCreate() override;
    void OnDestroy() override;

private:
    enum class Order { Linear, Random };

    void ChangeTip(Order order);
    void PickTip(Order order);
    void ClearTip();
    void UpdateLoadingDots();

    Ref<Text> _loadingLabel;
    std::string _loadingText;
    std::string _loadingDotsString;
    Transient<std::vector<std::string>> _loadingMessageKeys;
    Transient<std::vector<std::string>> _usedMessageKeys;
    Subscription _dots;
    Subscription _textChangeDisposable;
};

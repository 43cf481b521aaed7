/// A line of praise that shows once for each score step that the main player passes, with a pause between two.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

class Text;

namespace Dunk {

struct MotivationText {
    int percentage = 0;  ///< The score above which it may show.
    std::string text;
};

class MotivationMessage : public Component {
public:
    std::vector<MotivationText> texts;
    float cooldown = 3;  ///< Real seconds between two messages.
    float showTime = 1.5f;
    Ref<Text> text;
    DateTime startTime{};
    std::vector<bool> isShown;

    void TryShowMessage();

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine CoStopAnimation();
};

}  // namespace Dunk

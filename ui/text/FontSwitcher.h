/// Gives every text below an object one font.
#pragma once

#include "engine/scene/Component.h"

class Font;

namespace FontSwitcher {

/// Also inactive texts. None is the default font.
void SwitchToFont(const std::shared_ptr<Font>& font, const SceneObject& root);
/// By family and weight, such as "NotoSans" and "Bold".
void SwitchToFont(const std::string& fontName, const SceneObject& root, const std::string& fontStyle);

}  // namespace FontSwitcher

/// For a control to call.
class ChangeFont : public Component {
public:
    std::shared_ptr<Font> font;
    Ref<SceneObject> root;

    void Change();
};

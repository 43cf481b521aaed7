/// The look of the terms popup, and of the full terms behind it.
#pragma once

class SceneObject;

namespace boot {

/// Makes a template into the popup's canvas. The buttons are named "Accept", "ReadTerms" and "Close".
void AddTermsPopup(SceneObject& object);

}  // namespace boot

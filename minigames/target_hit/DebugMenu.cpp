/*
 * Reads the immortality toggle and flips the panel, treating a missing toggle as off.
 */
#include "minigames/target_hit/DebugMenu.h"

#include "engine/ui/Toggle.h"

namespace TargetHit {

bool DebugMenu::Immortal() const { return immortality && immortality->IsOn(); }

void DebugMenu::ToggleShow() {
    if (panel) panel->SetActive(!panel->ActiveSelf());
}

}  // namespace TargetHit

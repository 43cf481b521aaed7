/*
 * Shared helpers for the lobby's builders: one moves an object tree to the layer whose touches
 * start no swipe, the other adds a click sound and returns the same button, so calls can be
 * nested.
 */
#include "scenes/lobby/Frame.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "app/audio/PlaySoundBindsOnButtonClick.h"
#include "app/audio/SoundsEnum.h"
#include "engine/ui/Button.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"

namespace LobbyScene {

void BlockSwipes(SceneObject& object) {
    // The layer's number is looked up by name, so RegisterResources must have registered that name
    // first.
    object.SetLayerWithChildren(
        ScenePhysicsSettings::NameToLayer(SceneNames::DefaultSceneName, PartsGestureSwitcher::BlockingLayerName));
}

Button& WithClick(Button& button) {
    button.Object().AddComponent<PlaySoundBindsOnButtonClick>()._clickSoundSettings._binds = {
        {._sfx = SoundsEnum::mainmenu_buttons_primaryButtonClick}};
    return button;
}

}  // namespace LobbyScene

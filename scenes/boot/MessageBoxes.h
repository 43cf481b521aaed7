/// The looks of the message boxes.
#pragma once

class MessageBoxManager;
class SceneObject;

namespace boot {

/// Makes a top-level object or a template into the topmost canvas, with the manager and its one-button, two-button
/// and loading boxes. The lobby adds its reward and gift boxes to the same object.
/// The buttons are named "MessageOK" and "MessageCancel".
MessageBoxManager& AddMessageBoxes(SceneObject& object);

}  // namespace boot

/// The look of a purchase on its way: a sign while the store works, then the bought reward piece by piece.
#pragma once

class SceneObject;
class StoreProceedingsView;

/// Over everything else on `layer`'s canvas, in the lobby and in a minigame alike.
StoreProceedingsView& AddRewardPresentation(SceneObject& layer);

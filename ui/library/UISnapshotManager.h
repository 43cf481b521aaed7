/// Takes small pictures of the scene from several cameras in turn, and keeps the last few.
#pragma once

#include <deque>

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

class Camera;
class Texture;

class UISnapshotManager : public Component {
public:
    /// The one that started last.
    static inline ClassWide<Ref<UISnapshotManager>> Instance;

    Vec2 screenshotSize{640, 480};
    std::vector<Ref<Camera>> mainCameras;  ///< Their objects are active only during their own snapshot.
    Ref<Camera> additionalGuiCamera;       ///< Without a background, so that the snapshot shows through.
    Ref<SceneObject> additionalGuiRoot;
    int maxTextures = 3;

    /// Nothing happens without a camera.
    void Snapshot();
    void InstantSnapshot() { Snapshot(); }
    /// After a moment.
    void Snaphot() { StartRoutine(TakeSnaphot()); }
    static std::shared_ptr<Texture> GetRenderTextureFromCamera(Camera& cam, std::shared_ptr<Texture> t);

    /// Oldest first.
    const std::vector<std::shared_ptr<Texture>>& GetAllTextures() const { return _tempTextures; }
    /// Paints the additional UI onto that snapshot first.
    std::shared_ptr<Texture> GetTexture(int index);
    void RemoveSnapshotAtIndex(int index);

    void OnStart() override;

private:
    Routine TakeSnaphot();

    std::vector<std::shared_ptr<Texture>> _tempTextures;
    std::deque<Ref<Camera>> _camerasQueue;
};

/// Takes a snapshot shortly after its start, and shows the oldest kept one in the raw image on or below its object.
class UILibrarySnapshotImage : public Component {
public:
    void OnStart() override { StartRoutine(ShowSoon()); }

private:
    Routine ShowSoon();
};

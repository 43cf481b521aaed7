/// One pillar of the drop-down column: when it is laid it stretches its shaft, stacks its platforms below its top and
/// moves its load trigger and the marker of the next pillar, one full pillar below its own top.
#pragma once

#include <vector>

#include "minigames/drop_down/DropDownPooler.h"

namespace DropDown {

class DropDownPillarConstructor : public Component {
public:
    std::vector<Ref<SceneObject>> m_platformTypes;  ///< Their names key the type pools.
    int m_platformCount = 8;
    int m_currentPlatform = 0;
    Vec3 m_currentPlatPos{0};
    Vec3 m_platformOffset{0, 2, 0};   ///< From one platform to the next, downwards.
    Ref<SceneObject> m_pillarObject;  ///< The shaft: two units high at scale 1, hanging from its origin.
    float m_pillarLength = 0;         ///< Half the pillar's height.
    Ref<SceneObject> m_spawnPos;
    bool m_createdNextPillar = false;
    std::vector<float> m_rotAngles{40, 90, 130, 180, -40, -90, -130, -180};  ///< Degrees.
    bool m_platRandom = true;
    bool m_rotRandom = true;
    Quat m_rotation = NoRotation;
    int m_platCurrentCount = 0;  ///< The next type of the cyclic choice; a copy keeps it from one use to the next.
    int m_platNum = 0;
    float m_platformRot = 0;
    Ref<SceneObject> m_loadTrigger;
    /// How far the ball has to be below this pillar's top before the pillar above is freed.
    float _yOffsetFromPlayerToPool = 25;

    const Ref<SceneObject>& PreviousContructor() const { return _previousConstructor; }
    void SetPreviousContructor(Ref<SceneObject> pillar) { _previousConstructor = std::move(pillar); }

    void Create(PlatformPools* platformTypesDictionary);
    void PillarLengthConstructor();
    void PlatformConstructor(PlatformPools* platformTypesDictionary);
    void LoadTriggerAdjust();
    void PillarCleared();

    void OnEnable() override { _watching = true; }
    void OnFrame() override;

private:
    Ref<SceneObject> _previousConstructor;
    bool _watching = false;  ///< One watch, however often the pillar is handed out.
};

}  // namespace DropDown

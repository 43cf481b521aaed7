#include "scenes/art/Crowd.h"

#include <stdexcept>

#include "app/audio/SoundsEnum.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "minigames/framework/AudienceController.h"
#include "scenes/art/Spectator.h"

using namespace Palette;

namespace {

constexpr float FrontStepHeight = 0.4f;
constexpr float ParapetHeight = 0.7f;

float RowHeight(const CrowdLayout& layout, int row) {
    return (layout.stands ? FrontStepHeight : 0) + row * layout.rowRise;
}

void AddPennants(Model& stands, float width, float z) {
    constexpr Color colors[] = {Red, Yellow, Green, Pink, Orange};
    const int count = RoundToInt(width / 0.7f);
    const float pitch = width / count;
    for (int index = 0; index < count; ++index) {
        stands.Cutout({{-0.4f * pitch, 0}, {0.4f * pitch, 0}, {0, -0.45f}}, colors[index % std::size(colors)])
            .At((index + 0.5f) * pitch - width / 2, ParapetHeight - 0.06f, z);
    }
}

Model Stands(const CrowdLayout& layout) {
    const float width = (layout.columns + 0.7f) * layout.spacing;
    const float front = -layout.rowDepth / 2;
    Model stands;
    for (int row = 0; row < layout.rows; ++row) {
        stands.Box({width, RowHeight(layout, row), layout.rowDepth}, layout.standColor)
            .Top(Tint(layout.standColor, 0.45f))
            .On(0, 0, row * layout.rowDepth);
    }
    stands.Box({width, ParapetHeight, 0.16f}, Cream).On(0, 0, front - 0.08f);
    stands.Box({width + 0.1f, 0.1f, 0.3f}, layout.standColor).At(0, ParapetHeight, front - 0.08f);
    AddPennants(stands, width, front - 0.19f);
    return stands;
}

}  // namespace

AudienceMasterController& AddCrowd(SceneObject& parent, const Ref<MinigameCommons::MinigameManager>& runController) {
    using namespace SoundsEnum;
    auto& crowd = parent.AddChild("Crowd").AddComponent<AudienceMasterController>();
    crowd._minigameManager = runController;
    crowd._soundAudienceCheerAmbient = shared_audience_audienceCheerLoop;
    crowd._soundAudienceClap = shared_audience_audienceClapping;
    crowd._soundAudienceCheers = {shared_audience_audienceCheer01, shared_audience_audienceCheer02,
                                  shared_audience_audienceCheer03};
    crowd._soundAudienceSad = {shared_audience_audienceDisappointed01, shared_audience_audienceDisappointed02,
                               shared_audience_audienceDisappointed03, shared_audience_audienceDisappointed04,
                               shared_audience_audienceDisappointed05, shared_audience_audienceDisappointed06,
                               shared_audience_audienceDisappointed07};
    return crowd;
}

SceneObject& AddCrowdGroup(AudienceMasterController& crowd, SceneObject& parent, const CrowdLayout& layout) {
    SceneObject& group = parent.AddChild("CrowdGroup");
    auto& controller = group.AddComponent<Audience::AudienceController>();
    if (layout.columns * layout.rows < controller._interestMax) {
        throw std::invalid_argument("A crowd group this small would never cheer");
    }
    if (layout.stands) AddModel(group, "Stands", Stands(layout));

    for (int row = 0; row < layout.rows; ++row) {
        // Every second row is shifted, so that it looks through the gaps of the one before.
        const float firstColumn = (1 - layout.columns) / 2.0f + (row % 2 ? 0.2f : -0.2f);
        for (int column = 0; column < layout.columns; ++column) {
            Animator& spectator = AddSpectator(group, layout.seed * 5 + row * 3 + column + row * SpectatorKinds);
            spectator.Object().SetLocalPosition(
                {(firstColumn + column) * layout.spacing, RowHeight(layout, row), row * layout.rowDepth});
            controller._audienceMembers.emplace_back(spectator);
        }
    }
    crowd._audienceControllers.emplace_back(controller);
    return group;
}

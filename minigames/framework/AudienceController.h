/// One group of a crowd, which claps, cheers and calms down.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;

namespace Audience {

/// The parameters that a member's animator offers.
namespace AnimationConsts {
inline constexpr auto ANIMATION_Speed = "Speed";
inline constexpr auto ANIMATION_AnimType = "AnimType";  ///< Which idle variant.
inline constexpr auto ANIMATION_Reset = "Reset";
inline constexpr auto ANIMATION_Clap = "Clap";
inline constexpr auto ANIMATION_Cheer = "Cheer";
}  // namespace AnimationConsts

/// A group of fewer members than `_interestMax` never cheers.
class AudienceController : public Component {
public:
    std::vector<Ref<Animator>> _audienceMembers;  ///< Entries may be empty.
    int _interestMax = 5;                         ///< Steps to full excitement.
    float _minSpeed = 0.6f;
    float _maxSpeed = 1.2f;
    int _minAnim = 1;
    int _maxAnim = 4;         ///< Excluded.
    float _clapDelay = 1.6f;  ///< Seconds from a clap to the reset.

    int InterestLevel() const { return _interestLevel; }
    /// The members that cheer.
    int Interested() const { return _interested; }

    void AudienceClap();
    void AudienceSad();
    void AudienceInterestIncrease();
    void AudienceInterestCheck();
    /// A hard reset also drops the excitement; after a soft one the same members cheer again.
    void AudienceReset(bool hardReset);
    static void Shuffle(std::vector<Ref<Animator>>& members);

    void OnStart() override;

private:
    int MemberCount() const { return static_cast<int>(_audienceMembers.size()); }
    void TriggerFirst(int count, const char* trigger);

    int _interestLevel = 0;
    int _interested = 0;
};

}  // namespace Audience

/*
 * Plays a group's reactions by firing animator triggers on the first entries of the member list.
 * The list is shuffled at the start and on each hard reset, so those leading entries are a random
 * choice that holds in between. Excitement rises one step at a time and sets how many of them
 * cheer; a clap or a sad reaction ends in a hard reset, which drops it to zero.
 */
#include "minigames/framework/AudienceController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace Audience {

using namespace AnimationConsts;

void AudienceController::OnStart() {
    for (const Ref<Animator>& member : _audienceMembers) {
        if (!member) continue;
        member->SetFloat(ANIMATION_Speed, Random::Range(_minSpeed, _maxSpeed));
        member->SetInteger(ANIMATION_AnimType, Random::Range(_minAnim, _maxAnim));
    }
    Shuffle(_audienceMembers);
}

void AudienceController::AudienceClap() {
    if (_audienceMembers.empty()) return;
    TriggerFirst(MemberCount(), ANIMATION_Clap);
    CallAfter(_clapDelay, [this] { AudienceReset(true); });
}

void AudienceController::AudienceSad() {
    if (!_audienceMembers.empty()) AudienceReset(true);
}

void AudienceController::AudienceInterestIncrease() {
    ++_interestLevel;
    AudienceInterestCheck();
}

void AudienceController::AudienceInterestCheck() {
    if (_audienceMembers.empty()) return;
    const int membersPerStep = _interestMax == 0 ? 0 : MemberCount() / _interestMax;
    // With 23 members and `_interestMax` 5, whole division gives 4 a step, so level 3 makes 12
    // cheer. Level 6 would give 24 and is cut to 22, one short of the group. An empty group has
    // returned earlier, as its upper bound would be -1.
    _interested = Clamp(membersPerStep * _interestLevel, 0, MemberCount() - 1);
    TriggerFirst(_interested, ANIMATION_Cheer);
}

void AudienceController::AudienceReset(bool hardReset) {
    TriggerFirst(MemberCount(), ANIMATION_Reset);
    if (hardReset) {
        _interestLevel = 0;
        Shuffle(_audienceMembers);
    } else {
        AudienceInterestCheck();
    }
}

void AudienceController::Shuffle(std::vector<Ref<Animator>>& members) {
    const int count = static_cast<int>(members.size());
    for (int index = 0; index < count; ++index) {
        // The partner comes from this place or later, so places already passed are not drawn
        // again. An empty entry starts no swap but can be drawn as a partner.
        if (members[index]) std::swap(members[index], members[Random::Range(index, count)]);
    }
}

void AudienceController::TriggerFirst(int count, const char* trigger) {
    for (int index = 0; index < count; ++index) {
        if (_audienceMembers[index]) _audienceMembers[index]->SetTrigger(trigger);
    }
}

}  // namespace Audience

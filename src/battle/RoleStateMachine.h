#pragma once
// The state-machine frame the enemy, hostage and mercenary roles share (the player follows the
// same pattern). During the frame's updates a role only requests a state; the last request of
// the frame wins. After all updates the late step takes the animator's state, accepts or drops
// the request by the role's transition table (Identity accepts any state, Death none) and
// clears it in every case; the role then runs its state's animation step.
//
// State is the role's own enumeration, whose value 0 is Identity and value 1 is Death.

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace battle {

/// Current, requested and resumed state of a role, and the animator's state seen last.
template <class State>
class RoleStateMachine {
public:
    static constexpr State kIdentity = static_cast<State>(0);
    static constexpr State kDeath = static_cast<State>(1);

    /// The state held.
    State currentState = kIdentity;
    /// The request of this frame; Identity for none.
    State pendingState = kIdentity;
    /// The state a hit reaction returns to.
    State resumeState = kIdentity;
    /// The animator's layer-0 state, taken at the late step.
    engine::AnimStateInfo stateInfo;

    /// Requests a state; a later request of the same frame replaces it.
    void RequestState(State state) { pendingState = state; }

    /// Takes the animator's state for the late step; false when the step is skipped: the
    /// animator is in a transition, or (with `needActive`) its object is inactive.
    bool TakeStateInfo(const engine::Animator* animator, bool needActive) {
        if (animator == nullptr || animator->IsInTransition(0)) return false;
        if (needActive && !animator->GetGameObject()->ActiveInHierarchy()) return false;
        stateInfo = animator->GetCurrentStateInfo(0);
        return true;
    }

    /// Accepts the request when `allows(current, requested)` does (Identity accepts any state,
    /// Death none) and clears it; true when the state changed.
    template <class Allows>
    bool ApplyPendingState(Allows&& allows) {
        if (pendingState == kIdentity) return false;
        const State requested = pendingState;
        pendingState = kIdentity;
        const bool accepted =
            currentState == kIdentity || (currentState != kDeath && allows(currentState, requested));
        if (accepted) currentState = requested;
        return accepted;
    }

    /// The clip of that hash plays and the animator is not in a transition.
    bool IsPlayingClip(const engine::Animator* animator, int hash) const {
        return animator != nullptr && stateInfo.shortNameHash == hash && !animator->IsInTransition(0);
    }
    /// That clip plays past its end.
    bool IsClipFinished(const engine::Animator* animator, int hash) const {
        return IsPlayingClip(animator, hash) && stateInfo.normalizedTime > 1.0f;
    }
};

}  // namespace battle

/*
 * Throws a building's debris apart and later puts it together. Awake records where each direct
 * child belongs, relative to the parent, so the record holds wherever the building stands next.
 */
#include "battlefield/effects/fragment_reset.h"

#include "platform/engine.h"
#include "platform/physics/debris_body.h"

namespace skarnwall {
namespace {

constexpr float kImpulse = 0.01f;
constexpr float kTorque = 0.1f;

}  // namespace

// Has to run before the first Explode, or scattered places would be recorded as the original ones.
void FragmentReset::Awake() {
    for (const auto& child : object().children()) {
        fragments.push_back({child.get(), child->localPosition, child->localRotation, child->localScale});
    }
}

void FragmentReset::Explode() {
    Random& random = engine().effectsRandom;
    for (const FragmentData& data : fragments) {
        auto* body = data.fragment->Find<DebrisBody>();
        // A child without a body stays where it is.
        if (!body) continue;
        body->SetSimulated(true);
        body->AddImpulse(random.InsideUnitCircle() * kImpulse);
        body->AddAngularImpulse(random.Range(-kTorque, kTorque));
    }
}

void FragmentReset::ResetFragments() {
    for (const FragmentData& data : fragments) {
        // Physics lets go of the piece before its place is restored, so that it cannot move it off
        // again.
        if (auto* body = data.fragment->Find<DebrisBody>()) body->SetSimulated(false);
        data.fragment->localPosition = data.originalPosition;
        data.fragment->localRotation = data.originalRotation;
        data.fragment->localScale = data.originalScale;
    }
}

}  // namespace skarnwall

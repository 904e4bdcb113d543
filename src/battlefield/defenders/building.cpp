/*
 * Places the smoke of hits on a building and plays out its fall. The fall swaps the standing
 * variant for the debris of the same index and reports the loss at once, but the wreck keeps its
 * object for four more seconds.
 */
#include "battlefield/defenders/building.h"

#include "battlefield/effects/fragment_reset.h"
#include "core/play_controler.h"
#include "platform/drawing/particles.h"
#include "platform/physics/collider.h"

namespace skarnwall {
namespace {

constexpr float kWreckSeconds = 4;

}  // namespace

void Building::Init(int hitPoints, std::optional<BattleSide> owner) {
    hp = hitPoints;
    side = owner;
}

// With the centre at x 50, a candidate at 46 and the other point at 58, the distances are 4 and 8,
// so the smoke rises at x 48 and the candidate's height. On a tie the second point wins.
Vec2 Building::smokePoint(Vec2 candidate, Vec2 otherwise) const {
    const float x = object().position().x;
    const Vec2 chosen = std::abs(candidate.x - x) < std::abs(otherwise.x - x) ? candidate : otherwise;
    return {(chosen.x + x) / 2, chosen.y};
}

Vec2 Building::blastPoint(const Collider& blast) const {
    const Vec2 onBlast = Defender::blastPoint(blast);
    // The first active child is the variant on show. Without an outline, both points passed on are
    // the one on the blast.
    const auto shown = std::ranges::find_if(object().children(), &GameObject::activeSelf);
    const auto* outline = shown == object().children().end() ? nullptr : (*shown)->Find<PolygonCollider>();
    return smokePoint(outline ? outline->ClosestPoint(blast.object().position()) : onBlast, onBlast);
}

void Building::OnDestroyed() {
    for (int variant = 0; variant < kVariants; ++variant) {
        if (!object().child(variant).activeSelf()) continue;
        // Must be set before debris() is called below, which picks its child by this index.
        buildingIndex = variant;
        object().child(variant).SetActive(false);
    }
    debris().SetActive(true);
    if (auto* fragments = debris().Find<FragmentReset>()) fragments->Explode();
    for (const auto& smoke : smokes) {
        if (smoke && smoke->active()) StopParticles(*smoke);
    }
    ReportLoss(&DefenderOwner::RemoveBuilding, *this);
    StartSequence(DelayHiddenDeactivate());
}

Sequence Building::DelayHiddenDeactivate() {
    co_await Seconds(kWreckSeconds);
    PlayControler::Instance()->Release(object());
    ReturnSmokes();
}

}  // namespace skarnwall

/*
 * Carries the hit points, smoke and single destruction that the defenders share. A blast's contact
 * goes through TakeBlast to attacted, which calls the subclass's OnDestroyed at most once until
 * OnEnable readies the unit again.
 */
#include "battlefield/defenders/defender.h"

#include "battlefield/contact_names.h"
#include "battlefield/effects/blasts.h"
#include "core/play_controler.h"
#include "platform/physics/collider.h"

namespace skarnwall {

void Defender::attacted(int minusHead, Vec2 contactPoint) {
    if (wrecked) return;
    // From 100 points, a hit of 40 leaves 60 and adds a smoke; a second hit of 60 is not below 60,
    // so it destroys.
    if (minusHead < hp) {
        hp -= minusHead;
        smokes.emplace_back(&PlayControler::Instance()->GetsmokeEffect(contactPoint));
        return;
    }
    wrecked = true;
    OnDestroyed();
}

void Defender::TakeBlast(Collider& blast, Vec2 contactPoint) {
    if (const auto* source = blast.object().FindInParents<BomAmimation>()) {
        // Stored before the damage, so that the cause is known when OnDestroyed reports the loss.
        struckBy = source->breach;
        attacted(source->dame, contactPoint);
    }
}

void Defender::OnEnable() {
    ++placings;
    wrecked = false;
    struckBy = Breach::None;
    smokes.clear();
    if (coverMark) coverMark->SetActive(false);
}

void Defender::OnTriggerEnter(Collider& other) {
    if (other.object().layer() == contact::kAttackMissileRadius) TakeBlast(other, blastPoint(other));
}

Vec2 Defender::blastPoint(const Collider& blast) const {
    return blast.ClosestPoint(object().position());
}

void Defender::ReturnSmokes() {
    for (const auto& smoke : smokes) {
        // Skips smoke that is gone or already inactive.
        if (smoke && smoke->active()) PlayControler::Instance()->ReturnsmokeEffect(*smoke);
    }
    smokes.clear();
}

void Hourse::attacted(float minusHead) {
    if (minusHead >= head) return object().Destroy();
    head -= minusHead;
}

}  // namespace skarnwall

/*
 * Sets a radar up from its profile, takes it out of battle when it falls, and passes blasts on its
 * hit box up to it.
 */
#include "battlefield/defenders/radar.h"

#include "battlefield/contact_names.h"
#include "core/play_controler.h"
#include "platform/physics/collider.h"

namespace skarnwall {

void Radar::ApplyProfile(const SystemData& profile) {
    hp = profile.radarData.hp;
    side = profile.side;
}

void Radar::OnDestroyed() {
    ReturnSmokes();
    ReportLoss(&DefenderOwner::RemoveRadar, *this);
    PlayControler::Instance()->ReturnRadar(object());
}

// Goes by the blast's tag, where Defender goes by the layer. The smoke point is the blast's
// nearest to the hit box.
void RadarBase::OnTriggerEnter(Collider& other) {
    if (other.object().tag != contact::kAttackMissileRadius) return;
    if (auto* radar = object().FindInParents<Radar>())
        radar->TakeBlast(other, other.ClosestPoint(object().position()));
}

}  // namespace skarnwall

/*
 * Sets out which layers may touch, and so which contacts the handlers of missiles, shells and
 * blasts ever get to see. A new pair needs an entry here as well as a case in its handler.
 */
#include "battlefield/contact_names.h"

#include "platform/physics/physics.h"

namespace skarnwall::contact {

void DefineLayers(LayerMatrix& matrix) {
    matrix.Allow(kAttackMissileRadius,
                 {kBuilding, kBuildingLeft, kBuildingRight, kRadarBase, kAntiAir, kAntiTank});

    for (const std::string_view shot : {kRocket, kRocketArtilleryShell, kArtilleryShell}) {
        matrix.Allow(shot, {kGround, kEndLeft, kBuilding, kRadarBase, kAntiAir, kAntiTank});
    }
    // `kArtilleryShell` is left out, so a tank's shell is neither seen by radar nor stopped by an
    // interceptor.
    for (const std::string_view interceptable : {kRocket, kRocketArtilleryShell}) {
        matrix.Allow(interceptable, {kRadar, kAntiAirFireRadius});
    }

    // No handler compares sides: this alone keeps a duel missile from its own side's buildings and radars.
    for (const std::string_view missile : {kRocketBaseLeft, kRocketBaseRight}) {
        matrix.Allow(missile, {kGround, kEndLeft, kEndRight, kRadarBase, kAntiAir, kAntiAirFireRadius});
    }
    matrix.Allow(kRocketBaseLeft, {kBuildingRight, kRadarRight});
    matrix.Allow(kRocketBaseRight, {kBuildingLeft, kRadarLeft});

    // The zone meets only vehicles, whereas the shell also needs the ground and the right end to
    // stop it when it misses.
    matrix.Allow(kAntiTankZone, {kTankBody, kRocketArtilleryBody});
    matrix.Allow(kAntiTankShell, {kTankBody, kRocketArtilleryBody, kGround, kEndRight});
}

}  // namespace skarnwall::contact

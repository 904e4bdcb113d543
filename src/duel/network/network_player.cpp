#include "duel/network/network_player.h"

#include "duel/network/network_manager.h"

namespace skarnwall {

void NetworkPlayer::SetSide(BattleSide value) {
    if (session.isServer()) side = value;
    // On a client the session refuses this, and says so.
    session.Send({MessageId::Side, owner, value});
}

void NetworkPlayer::OnNetworkSpawn() {
    if (session.isServer()) AssignSide();
}

void NetworkPlayer::AssignSide() {
    SetSide(session.players().size() == 1 ? BattleSide::Left : BattleSide::Right);
}

}  // namespace skarnwall

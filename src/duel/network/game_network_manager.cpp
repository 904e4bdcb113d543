/*
 * Announces each player's side through the session; Send takes each message to all clients, so a
 * pair gets two messages apiece.
 */
#include "duel/network/game_network_manager.h"

#include "duel/network/network_manager.h"

namespace skarnwall {

void GameNetworkManager::TryStartGame() {
    NetworkManager* session = NetworkManager::Instance();
    if (!session || !session->hasPair()) return;
    for (const NetworkPlayer* player : session->players()) {
        session->Send({.id = MessageId::StartGameClientRpc, .side = player->Side()});
    }
}

}  // namespace skarnwall

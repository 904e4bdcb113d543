// The search's other way to a duel: two machines meet in a session. Each still plays its own made-up
// opponent.

#include "duel/search/searching_controller.h"

namespace skarnwall {

void SearchingController::OpenSession(NetworkRole role) {
    NetworkManager* session = NetworkManager::Require();
    if (!session) return;
    session->onClientConnected.Disconnect(*this);
    session->onClientConnected.Connect(*this, [this](ClientId client) { OnClientConnected(client); });
    session->Open(role);
}

void SearchingController::OnEnable() {
    if (NetworkManager* session = NetworkManager::Instance()) {
        session->onCall.Connect(*this, [this](const Message& call, ClientId) { OnCall(call); });
    }
}

void SearchingController::OnDisable() {
    if (NetworkManager* session = NetworkManager::Instance()) {
        session->onClientConnected.Disconnect(*this);
        session->onCall.Disconnect(*this);
    }
}

void SearchingController::OnClientConnected(ClientId clientId) {
    NetworkManager& session = *NetworkManager::Instance();
    if (clientId == session.localClientId()) session.Send({MessageId::ClientReadyServerRpc});
}

void SearchingController::OnCall(const Message& call) {
    NetworkManager& session = *NetworkManager::Instance();
    if (call.id == MessageId::ClientReadyServerRpc && session.hasPair()) {
        session.Send({MessageId::MatchFoundClientRpc});
    } else if (call.id == MessageId::MatchFoundClientRpc) {
        OnMatchFound();
    }
}

void SearchingController::OnMatchFound() {
    // Otherwise a peer could swap the opponent on show, and put the duel off for ever.
    if (Enemy->activeSelf()) return;
    RandomUser();
    Reveal();
}

}  // namespace skarnwall

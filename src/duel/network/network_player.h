// Stands for one connected client, on every machine of the session.
#pragma once

#include "duel/network/message.h"
#include "platform/scene/game_object.h"

namespace skarnwall {

class NetworkManager;

class NetworkPlayer : public Component {
public:
    NetworkPlayer(NetworkManager& manager, ClientId client) : owner(client), session(manager) {}

    const ClientId owner;

    /// Replicated: everyone reads it, and only the server writes it.
    BattleSide Side() const { return side; }
    void SetSide(BattleSide value);

    void OnNetworkSpawn();
    /// The message that tells a client the present value.
    Message state() const { return {MessageId::Side, owner, side}; }
    /// Takes over the server's value.
    void Replicate(const Message& message) { side = message.side; }

private:
    void AssignSide();

    NetworkManager& session;
    BattleSide side = BattleSide::Left;
};

}  // namespace skarnwall

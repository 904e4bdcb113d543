// The session of a networked duel: who is connected, their player objects, and the messages between them.
// Whatever goes wrong is logged, and the game goes on without a session.
#pragma once

#include <vector>

#include "duel/network/network_player.h"
#include "platform/scene/singleton.h"
#include "platform/services/network.h"
#include "platform/signal.h"

namespace skarnwall {

/// A host is a server with a client of its own.
enum class NetworkRole { Host, Server, Client };

class NetworkManager : public Singleton<NetworkManager> {
public:
    /// Of the server, and so of a host's own client.
    static constexpr ClientId kServerId = 0;
    static constexpr int kMostClients = 16;

    explicit NetworkManager(NetworkAddress serverAddress) : address(std::move(serverAddress)) {}

    /// The instance. When there is none it logs an error and returns null.
    static NetworkManager* Require();

    /// On the server for every client, on a client for itself.
    Signal<ClientId> onClientConnected;
    /// A remote call and its sender. It is well formed and the sender may make it.
    Signal<const Message&, ClientId> onCall;

    void Open(NetworkRole as);
    void Shutdown();
    /// A client's message goes to the server, the server's to all clients. What a host says to itself arrives
    /// with the next update, as if it had travelled.
    void Send(const Message& message);

    bool listening() const { return link != nullptr; }
    bool isServer() const { return link && role != NetworkRole::Client; }
    /// This is the server, and exactly two clients are connected.
    bool hasPair() const { return isServer() && connected.size() == 2; }
    /// Empty on a plain server, and on a client until it is connected.
    std::optional<ClientId> localClientId() const { return ownId; }
    /// One for each connected client, in the order of connection.
    const std::vector<NetworkPlayer*>& players() const { return connected; }
    /// Null for a client that is not connected.
    NetworkPlayer* player(ClientId client) const;
    /// Where the server listens.
    const NetworkAddress& serverAddress() const { return address; }

    void Update() override;
    void OnDestroy() override { link.reset(); }

private:
    void HandleAsServer(const NetworkEvent& event);
    void HandleAsClient(const NetworkEvent& event);
    void Receive(std::string_view packet, ClientId sender);
    void Deliver(const Message& message, ClientId sender);
    void Admit(ClientId client);
    NetworkPlayer& Spawn(ClientId client);
    void Despawn(ClientId client);

    NetworkAddress address;
    NetworkRole role = NetworkRole::Client;
    std::unique_ptr<NetworkLink> link;
    std::optional<ClientId> ownId;
    std::vector<NetworkPlayer*> connected;
    std::vector<Message> toSelf;
};

}  // namespace skarnwall

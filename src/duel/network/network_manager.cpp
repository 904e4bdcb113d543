/*
 * Keeps the list of players in step between the machines of a duel and carries the calls between
 * them. Each update first hands out what the host said to itself, then polls the link. Events go
 * to the server's or the client's handler, and packets pass through the checks in Receive to
 * Deliver. The server spawns a player for each client it admits, while a client builds its list
 * from Side and Despawn messages. On a client, `ownId` marks that the welcome has come.
 */
#include "duel/network/network_manager.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"

namespace skarnwall {
namespace {

/// So that a peer's flood cannot hold a frame up.
constexpr int kMostEventsPerFrame = 64;

using Kind = NetworkEvent::Kind;

}  // namespace

NetworkManager* NetworkManager::Require() {
    if (!Instance()) log::Error("NetworkManager.Singleton is null");
    return Instance();
}

void NetworkManager::Open(NetworkRole as) {
    if (link) return log::Error("Network: a session is open already");
    // If opening fails, the role stays set but has no effect, since isServer() also needs a link.
    role = as;
    Network& network = engine().platform.network;
    try {
        link = role == NetworkRole::Client ? network.Connect(address) : network.Listen(address, kMostClients);
    } catch (const NetworkError& error) {
        return log::Error("Network: cannot open {}:{}: {}", address.host, address.port, error.what());
    }
    if (isServer()) address.port = link->port();
    if (role == NetworkRole::Host) {
        // Set before Admit emits onClientConnected, so that a listener already finds
        // localClientId() filled.
        ownId = kServerId;
        Admit(kServerId);
    }
}

void NetworkManager::Shutdown() {
    link.reset();
    ownId.reset();
    toSelf.clear();
    while (!connected.empty()) Despawn(connected.back()->owner);
}

void NetworkManager::Send(const Message& message) {
    const auto refuse = [&](std::string_view why) {
        log::Error("Network: {} is not sent: {}", NameOf(message.id), why);
    };
    // A client may not send before its welcome, even with a link open, as only that fills `ownId`.
    if (!isServer() && !ownId) return refuse("there is no session");
    if (!isServer() && !message.forServer()) return refuse("only the server may");

    const std::string packet = Encode(message);
    if (!isServer()) return link->Send(NetworkLink::kListener, packet);
    // The server is itself the receiver, so the message skips the link and waits for the next
    // update.
    if (message.forServer()) return toSelf.push_back(message);
    for (const NetworkPlayer* receiver : connected) {
        if (receiver->owner != kServerId) {
            link->Send(receiver->owner, packet);
        } else if (message.id != MessageId::Side && message.id != MessageId::Despawn) {
            // A host's own client shares the server's player objects, so it needs the calls only.
            toSelf.push_back(message);
        }
    }
}

NetworkPlayer* NetworkManager::player(ClientId client) const {
    const auto found = std::ranges::find(connected, client, &NetworkPlayer::owner);
    return found == connected.end() ? nullptr : *found;
}

void NetworkManager::Update() {
    // The queue is emptied before the calls run. A listener that sends to itself thus fills a new
    // queue for the next update and does not disturb this loop.
    for (const Message& call : std::exchange(toSelf, {})) onCall.Emit(call, kServerId);
    // A handler may shut the session down, so the link is tested before every poll.
    for (int i = 0; link && i < kMostEventsPerFrame; ++i) {
        const std::optional<NetworkEvent> event = link->Poll();
        if (!event) break;
        isServer() ? HandleAsServer(*event) : HandleAsClient(*event);
    }
}

void NetworkManager::HandleAsServer(const NetworkEvent& event) {
    const ClientId client = event.peer;
    if (event.kind == Kind::Connected) return Admit(client);
    if (event.kind == Kind::Received) return Receive(event.packet, client);

    if (event.kind == Kind::Lost) log::Error("Network: client {} has vanished", client);
    // Despawned before the news is sent, so that the client that has gone is no longer among the
    // receivers.
    Despawn(client);
    Send({MessageId::Despawn, client});
}

void NetworkManager::HandleAsClient(const NetworkEvent& event) {
    // The connection counts once the server has sent its welcome.
    if (event.kind == Kind::Connected) return;
    if (event.kind == Kind::Received) return Receive(event.packet, kServerId);

    // `ownId` tells a host lost after the welcome from one that never answered, so it is read
    // before Shutdown clears it.
    const char* fate = event.kind == Kind::Left ? "has closed the session"
                       : ownId                  ? "has vanished"
                                                : "does not answer";
    log::Error("Network: the host at {}:{} {}", address.host, address.port, fate);
    Shutdown();
}

void NetworkManager::Receive(std::string_view packet, ClientId sender) {
    try {
        const Message message = Decode(packet);
        // Holds each message to its direction: a server takes only those meant for it, and a
        // client only the others.
        if (message.forServer() != isServer()) {
            throw BadPacket(fmt::format("it may not send {}", NameOf(message.id)));
        }
        Deliver(message, sender);
    } catch (const BadPacket& fault) {
        log::Warning("Network: dropped a packet of peer {}: {}", sender, fault.what());
    }
}

void NetworkManager::Deliver(const Message& message, ClientId sender) {
    switch (message.id) {
        case MessageId::Welcome:
            if (ownId) throw BadPacket("a second welcome");
            ownId = message.client;
            return onClientConnected.Emit(message.client);
        case MessageId::Side:
            // The first Side message for a client creates its player here, and later ones only
            // change the value.
            if (NetworkPlayer* known = player(message.client)) return known->Replicate(message);
            // The one over the limit is a host's own.
            if (connected.size() > kMostClients) throw BadPacket("too many players");
            return Spawn(message.client).Replicate(message);
        case MessageId::Despawn: return Despawn(message.client);
        default: return onCall.Emit(message, sender);
    }
}

void NetworkManager::Admit(ClientId client) {
    // A newcomer knows every player, itself included, by the time it is welcomed.
    const bool remote = client != kServerId;
    if (remote) {
        for (const NetworkPlayer* earlier : connected) link->Send(client, Encode(earlier->state()));
    }
    // Spawning assigns a side and sends it to every client, the newcomer included, so that packet
    // leaves ahead of the welcome.
    Spawn(client);
    if (remote) link->Send(client, Encode({MessageId::Welcome, client}));
    onClientConnected.Emit(client);
}

NetworkPlayer& NetworkManager::Spawn(ClientId client) {
    auto& spawned = object().AddChild("NetworkPlayer").Add<NetworkPlayer>(*this, client);
    // Listed before OnNetworkSpawn, which counts the list to choose a side: the first player finds
    // a size of 1 and gets Left. The Side message also reaches listed players only.
    connected.push_back(&spawned);
    spawned.OnNetworkSpawn();
    return spawned;
}

void NetworkManager::Despawn(ClientId client) {
    NetworkPlayer* gone = player(client);
    if (!gone) return;
    // Taken off the list first, so that the list never holds a destroyed player.
    std::erase(connected, gone);
    gone->object().Destroy();
}

}  // namespace skarnwall

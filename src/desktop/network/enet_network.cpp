/*
 * Carries reliable messages over ENet, with one `EnetLink` for each listening or dialling end. A
 * link gives every peer an id when it first meets it; `Poll` translates ENet's events into those
 * ids and `Send` looks them up in the same map. ENet has no thread of its own, so a link must be
 * polled regularly to receive, resend and notice time-outs. Links must be destroyed before the
 * `EnetNetwork`, whose destructor shuts the library down.
 */
#include "desktop/network/enet_network.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <map>
#include <system_error>

#include "desktop/owned.h"

namespace skarnwall {
namespace {

constexpr size_t kChannels = 1;
/// Sent with a deliberate disconnection. A time-out reports 0.
constexpr enet_uint32 kFarewell = 1;
/// ENet would otherwise set 32 MB aside on a stranger's word.
constexpr size_t kLargestPacket = size_t{64} * 1024;
constexpr size_t kMostWaitingBytes = 4 * kLargestPacket;

// Looking up a name can block until the system's resolver answers.
ENetAddress Resolve(const NetworkAddress& address) {
    ENetAddress resolved{.host = ENET_HOST_ANY, .port = address.port};
    if (enet_address_set_host(&resolved, address.host.c_str()) != 0) {
        throw NetworkError(fmt::format("no machine is called \"{}\"", address.host));
    }
    return resolved;
}

class EnetLink final : public NetworkLink {
public:
    /// Without an address it does not listen.
    EnetLink(const ENetAddress* listenOn, size_t mostPeers, std::chrono::milliseconds patience)
        : timeout(static_cast<enet_uint32>(patience.count())),
          host(enet_host_create(listenOn, mostPeers, kChannels, 0, 0)) {
        if (!host) throw NetworkError(std::generic_category().message(errno));
        host->maximumPacketSize = kLargestPacket;
        host->maximumWaitingData = kMostWaitingBytes;
    }

    EnetLink(const EnetLink&) = delete;
    EnetLink& operator=(const EnetLink&) = delete;
    ~EnetLink() override {
        // Sends what is still queued, because disconnecting at once discards a peer's queues.
        enet_host_flush(host.get());
        for (const auto& [peer, id] : ids) enet_peer_disconnect_now(peer, kFarewell);
    }

    void Dial(const ENetAddress& address) {
        ENetPeer* listener = enet_host_connect(host.get(), &address, kChannels, 0);
        if (!listener) throw NetworkError("no connection can be opened");
        // Admitted before any event arrives, so the listener gets the first id, `kListener`, and
        // the attempt to connect is already bound by the time-out.
        Admit(*listener);
    }

    std::optional<NetworkEvent> Poll() override {
        ENetEvent event;
        // A socket error concerns one datagram. If they persist, the peers time out.
        if (enet_host_service(host.get(), &event, 0) <= 0) return std::nullopt;

        using Kind = NetworkEvent::Kind;
        // A peer that dialled in gets its id here, with its connect event; for later events this
        // finds the same id.
        const PeerId id = Admit(*event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) return NetworkEvent{Kind::Connected, id, {}};
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // A received packet belongs to the receiver, and this frees it on return.
            const Owned<ENetPacket, enet_packet_destroy> packet(event.packet);
            return NetworkEvent{Kind::Received, id, {packet->data, packet->data + packet->dataLength}};
        }
        // ENet reuses its peer slots, so the same pointer may later stand for another machine.
        // Forgetting it now gives that one a new id.
        ids.erase(event.peer);
        // The number is what the other side passed when it disconnected: 1 gives `Left`, while the
        // 0 of a time-out gives `Lost`.
        return NetworkEvent{event.data == kFarewell ? Kind::Left : Kind::Lost, id, {}};
    }

    // Reliable packets on a single channel arrive in the order they were sent. An unknown receiver
    // is ignored, and a packet that ENet refuses, such as one above `kLargestPacket` or for a peer
    // not yet connected, is dropped without an error.
    void Send(PeerId receiver, std::string_view bytes) override {
        for (const auto& [peer, id] : ids) {
            if (id != receiver) continue;
            ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
            // ENet owns a packet only once it has queued it.
            if (packet && enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
        }
        // Sends now instead of at the next `Poll`.
        enet_host_flush(host.get());
    }

    std::uint16_t port() const override { return host->address.port; }

private:
    /// The peer's id, which is new unless the peer is known.
    PeerId Admit(ENetPeer& peer) {
        const auto [entry, isNew] = ids.try_emplace(&peer, nextId);
        if (isNew) {
            ++nextId;
            // With the minimum and maximum equal, a peer that leaves reliable data unanswered is
            // given up after exactly this patience, however many resends were made.
            enet_peer_timeout(&peer, 0, timeout, timeout);
        }
        return entry->second;
    }

    /// Milliseconds.
    enet_uint32 timeout;
    Owned<ENetHost, enet_host_destroy> host;
    std::map<ENetPeer*, PeerId> ids;
    PeerId nextId = kListener;
};

}  // namespace

EnetNetwork::EnetNetwork() {
    if (enet_initialize() != 0) throw NetworkError("the network library does not start");
}

EnetNetwork::~EnetNetwork() {
    enet_deinitialize();
}

std::unique_ptr<NetworkLink> EnetNetwork::Listen(const NetworkAddress& address, int mostPeers) {
    const ENetAddress local = Resolve(address);
    return std::make_unique<EnetLink>(&local, static_cast<size_t>(mostPeers), patience);
}

std::unique_ptr<NetworkLink> EnetNetwork::Connect(const NetworkAddress& address) {
    auto link = std::make_unique<EnetLink>(nullptr, 1, patience);
    // Only starts the attempt. The outcome comes from `Poll`, as `Connected` or, if nobody answers
    // in time, as `Lost`.
    link->Dial(Resolve(address));
    return link;
}

}  // namespace skarnwall

// Reliable, ordered packets between a listening machine and those that connect to it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skarnwall {

struct NetworkAddress {
    std::string host;
    /// To listen on 0 is to take any free port.
    std::uint16_t port = 0;
};

/// Counts from 1 in the order of connection; a link never uses one twice.
using PeerId = std::uint64_t;

struct NetworkEvent {
    /// `Lost` is a peer that fell silent, or a listener that never answered.
    enum class Kind { Connected, Received, Left, Lost };

    Kind kind = Kind::Connected;
    PeerId peer = 0;
    std::string packet;
};

class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One open socket. Destroying it takes leave of its peers.
class NetworkLink {
public:
    /// On a link that connects, the other end.
    static constexpr PeerId kListener = 1;

    virtual ~NetworkLink() = default;

    /// The next thing that has happened. It never waits.
    virtual std::optional<NetworkEvent> Poll() = 0;
    /// A packet for a peer that is gone is dropped.
    virtual void Send(PeerId peer, std::string_view packet) = 0;
    /// The port that it listens on.
    virtual std::uint16_t port() const = 0;
};

/// Both operations throw `NetworkError` for an unknown host or a socket that cannot be had.
class Network {
public:
    virtual ~Network() = default;

    virtual std::unique_ptr<NetworkLink> Listen(const NetworkAddress& address, int mostPeers) = 0;
    /// Returns at once; the link's first event tells how it went.
    virtual std::unique_ptr<NetworkLink> Connect(const NetworkAddress& address) = 0;
};

}  // namespace skarnwall

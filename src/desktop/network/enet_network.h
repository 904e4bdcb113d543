// The network service on ENet.
#pragma once

#include <chrono>

#include "platform/services/network.h"

namespace skarnwall {

class EnetNetwork final : public Network {
public:
    EnetNetwork();
    ~EnetNetwork() override;
    EnetNetwork(const EnetNetwork&) = delete;
    EnetNetwork& operator=(const EnetNetwork&) = delete;

    /// How long a peer of a link opened from now on may stay silent before it is lost.
    std::chrono::milliseconds patience{10'000};

    std::unique_ptr<NetworkLink> Listen(const NetworkAddress& address, int mostPeers) override;
    std::unique_ptr<NetworkLink> Connect(const NetworkAddress& address) override;
};

}  // namespace skarnwall

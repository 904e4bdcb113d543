// What the machines of a networked duel say to each other, and its form as a packet: the id in four bytes,
// then the fields that the id calls for. All numbers are little-endian.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/records/battle_side.h"

namespace skarnwall {

using ClientId = std::uint64_t;

enum class MessageId : std::uint32_t {
    /// The receiver is connected and is `client` (8 bytes).
    Welcome = 1,
    /// `client` has gone, and its player object with it.
    Despawn = 2,
    /// The variable "Side" of the player object of `client` is `side` (4 bytes). The id spells its name.
    Side = 0x65'64'69'53,
    /// Carries `side`.
    StartGameClientRpc = 1154389938,
    ClientReadyServerRpc = 1222752475,
    MatchFoundClientRpc = 4002544489,
};

struct Message {
    MessageId id = MessageId::Welcome;
    ClientId client = 0;
    BattleSide side = BattleSide::Left;

    bool operator==(const Message&) const = default;
    /// Every other message may come from the server alone.
    bool forServer() const { return id == MessageId::ClientReadyServerRpc; }
};

/// Says what is wrong with a packet.
class BadPacket : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string_view NameOf(MessageId id);
std::string Encode(const Message& message);
/// Throws `BadPacket` for anything that `Encode` would not have made.
Message Decode(std::string_view packet);

}  // namespace skarnwall

/*
 * Turns messages into packets and back, guided by one table that says which fields follow each id.
 * Encode and Decode read the same row, which keeps the two in step. Decode checks the id, then the
 * exact length, then the side, and throws at the first that fails.
 */
#include "duel/network/message.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace skarnwall {
namespace {

constexpr int kBitsPerByte = 8;
using WireId = std::uint32_t;
using WireSide = std::int32_t;

struct Layout {
    MessageId id;
    std::string_view name;
    bool hasClient;
    bool hasSide;

    // Counts the id too: Side takes 4 + 8 + 4 = 16 bytes, Welcome 12 and ClientReadyServerRpc 4.
    size_t size() const {
        return sizeof(WireId) + (hasClient ? sizeof(ClientId) : 0) + (hasSide ? sizeof(WireSide) : 0);
    }
};

constexpr std::array kLayouts{
    Layout{MessageId::Welcome, "Welcome", true, false},
    Layout{MessageId::Despawn, "Despawn", true, false},
    Layout{MessageId::Side, "Side", true, true},
    Layout{MessageId::StartGameClientRpc, "StartGameClientRpc", false, true},
    Layout{MessageId::ClientReadyServerRpc, "ClientReadyServerRpc", false, false},
    Layout{MessageId::MatchFoundClientRpc, "MatchFoundClientRpc", false, false},
};

// An id from a packet is cast without a check, so it can be any number until it has passed here.
const Layout& LayoutOf(MessageId id) {
    const auto* layout = std::ranges::find(kLayouts, id, &Layout::id);
    if (layout == kLayouts.end()) throw BadPacket(fmt::format("unknown message {}", static_cast<WireId>(id)));
    return *layout;
}

template <typename Number>
void Put(std::string& packet, Number value) {
    // Shifting puts the lowest byte first whatever the machine's own order: the id 0x65646953 goes
    // out as 53 69 64 65.
    for (size_t i = 0; i < sizeof value; ++i) packet += static_cast<char>(value >> (kBitsPerByte * i));
}

/// The caller has checked the length.
template <typename Number>
Number Take(std::string_view& packet) {
    std::uint64_t value = 0;
    for (size_t i = 0; i < sizeof(Number); ++i) {
        // Where char is signed, a byte from 0x80 up would otherwise widen to a negative number and
        // set all the higher bits.
        value |= std::uint64_t{static_cast<unsigned char>(packet[i])} << (kBitsPerByte * i);
    }
    packet.remove_prefix(sizeof(Number));
    return static_cast<Number>(value);
}

BattleSide TakeSide(std::string_view& packet) {
    const auto number = Take<WireSide>(packet);
    const auto side = static_cast<BattleSide>(number);
    if (side != BattleSide::Left && side != BattleSide::Right) {
        throw BadPacket(fmt::format("{} is no side", number));
    }
    return side;
}

}  // namespace

std::string_view NameOf(MessageId id) {
    return LayoutOf(id).name;
}

std::string Encode(const Message& message) {
    const Layout& layout = LayoutOf(message.id);
    std::string packet;
    Put(packet, static_cast<WireId>(message.id));
    if (layout.hasClient) Put(packet, message.client);
    if (layout.hasSide) Put(packet, static_cast<WireSide>(message.side));
    return packet;
}

Message Decode(std::string_view packet) {
    // Kept from the start, because each Take shortens the packet while the layout's size covers
    // the whole of it.
    const size_t size = packet.size();
    if (size < sizeof(WireId)) throw BadPacket(fmt::format("{} bytes are too short for a message", size));

    Message message{static_cast<MessageId>(Take<WireId>(packet))};
    const Layout& layout = LayoutOf(message.id);
    // An exact match lets the Takes below read without checks of their own, and refuses surplus
    // bytes.
    if (size != layout.size()) {
        throw BadPacket(fmt::format("{} bytes are too {} for {}", size,
                                    size < layout.size() ? "short" : "long", layout.name));
    }
    if (layout.hasClient) message.client = Take<ClientId>(packet);
    if (layout.hasSide) message.side = TakeSide(packet);
    return message;
}

}  // namespace skarnwall

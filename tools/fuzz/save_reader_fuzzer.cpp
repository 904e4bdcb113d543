// Feeds arbitrary bytes to the readers of both save files. A reader may refuse them, and nothing else;
// whatever it accepts must come through a save and a load unchanged.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/save/save_codec.h"
#include "platform/record_stream/reader.h"

namespace {

template <typename Record>
void Check(std::string_view bytes, Record (*decode)(std::string_view), std::string (*encode)(const Record&)) {
    std::optional<Record> record;
    try {
        record = decode(bytes);
    } catch (const skarnwall::record_stream::FormatError&) {
        return;
    }
    if (decode(encode(*record)) != *record) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes, skarnwall::DecodeProfile, skarnwall::EncodeProfile);
    Check(bytes, skarnwall::DecodeResults, skarnwall::EncodeResults);
    return 0;
}

// Turns the profile and the campaign results into the bytes of their save files, and back.
#pragma once

#include <string>
#include <string_view>

#include "core/records/result_data.h"
#include "core/records/system_data.h"

namespace skarnwall {

std::string EncodeProfile(const SystemData& profile);
std::string EncodeResults(const ResultData& results);

/// Both throw `record_stream::FormatError` for anything but a whole record of the right class.
SystemData DecodeProfile(std::string_view bytes);
ResultData DecodeResults(std::string_view bytes);

}  // namespace skarnwall

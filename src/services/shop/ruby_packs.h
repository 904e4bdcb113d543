// The packs of rubies that the shop sells, counted from 1, the smallest.
#pragma once

#include <optional>

#include "core/records/by_level.h"
#include "core/settings.h"

namespace skarnwall {

inline constexpr int kPackCount = 6;

template <typename T>
using ByPack = ByLevel<T, kPackCount>;

inline constexpr ByPack<int> kPackRubies{50, 156, 325, 1687, 3500, 18125};

inline ByPack<std::string> PackProductIds(const Settings& settings) {
    return {settings.productSmallId, settings.productMediumId, settings.productMediumPlusId,
            settings.productLargeId, settings.productXlargeId, settings.productSuperId};
}

/// Nothing for an id that is no pack's.
inline std::optional<int> PackOf(const ByPack<std::string>& productIds, std::string_view productId) {
    for (int pack = 1; pack <= kPackCount; ++pack) {
        if (productIds(pack) == productId) return pack;
    }
    return std::nullopt;
}

}  // namespace skarnwall

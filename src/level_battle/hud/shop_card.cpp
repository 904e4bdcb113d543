/*
 * Writes price, stock and lock onto one shop button from its row; a nonzero `aid` replaces the
 * price with a free offer.
 */
#include "level_battle/hud/shop_card.h"

#include "core/localization_manager.h"

namespace skarnwall {
namespace {

std::string FreeText(int aid) {
    return fmt::format("{} +{}", LocalizationManager::Instance()->GetText("free"), aid);
}

}  // namespace

void ShopCard::OfferUnit(const UnitInfo& row, Decimal balance) const {
    lock().SetActive(false);
    price().SetText(row.aid != 0 ? FreeText(row.aid) : "$" + row.cost.text());
    buy().interactable = row.CanPlaceAnother(balance);
}

void ShopCard::OfferRounds(const AntiAirMissileInfo& row, const AntiAirInfo& weapon, Decimal balance,
                           int multiple) const {
    // One tap is priced for `multiple` rounds: a cost of 1.5 and a multiple of 10 make 15.
    const Decimal total = row.cost * multiple;
    lock().SetActive(!weapon.unlocked);
    count().SetText(std::to_string(row.count));
    // Leaves buy() as it was, since the lock covers it.
    if (!weapon.unlocked) return price().SetText({});
    price().SetText(row.aid != 0 ? FreeText(row.aid) : "$" + total.textOnePlace());
    buy().interactable = row.aid != 0 || balance >= total;
}

}  // namespace skarnwall

/*
 * Fills the cards of the duel's shop: each function turns its card on through Show, then writes
 * the row's figures through the ShopCard view that this returns, so a card hidden earlier comes
 * back when it is next filled.
 */
#include "duel/screen/shop_buttons.h"

namespace skarnwall {
namespace {

ShopCard Show(GameObject& card) {
    card.SetActive(true);
    return ShopCard(card);
}

}  // namespace

void InitRadar(GameObject& card, const UnitInfo& row, Decimal balance) {
    const ShopCard view = Show(card);
    view.OfferUnit(row, balance);
    // A limit of 0 stands for no limit: 4 of 10 reads 4/10, while 4 without a limit reads 4.
    view.count().SetText(row.limit != 0 ? fmt::format("{}/{}", row.count, row.limit)
                                        : std::to_string(row.count));
}

void InitAntiAirMissileLockAndUnlock(GameObject& card, const AntiAirMissileInfo& row,
                                     const AntiAirInfo& battery, Decimal balance, int multiple) {
    Show(card).OfferRounds(row, battery, balance, multiple);
}

void InitAttackMissileLockAndUnlock(GameObject& card, const AntiAirMissileInfo& row, int runningCount,
                                    Decimal balance, bool selected, bool allowAttack) {
    std::string count = fmt::format("+{}", row.count);
    // With 3 running and 2 bought this gives "3 +2", with none bought "3", and with none running
    // "+2" or "+0".
    if (runningCount > 0) count = std::to_string(runningCount) + (row.count > 0 ? " " + count : "");
    const ShopCard view = Show(card);
    view.buy().interactable = allowAttack && balance >= row.cost;
    view.price().SetText("$" + row.cost.textOnePlace());
    view.count().SetText(count);
    view.selectionMark().SetActive(selected);
}

void InitMultiple(GameObject& card, int multiple) {
    Show(card).price().SetText(fmt::format("x{}", multiple));
}

}  // namespace skarnwall

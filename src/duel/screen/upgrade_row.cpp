/*
 * Writes an upgrade offer into its row of widgets, with the button live only while the upgrade has
 * a step left and the balance covers it.
 */
#include "duel/screen/upgrade_row.h"

namespace skarnwall {

void InitUpgradeBtn(const UpgradeRow& row, const UpgradeOffer& offer, Decimal balance) {
    const bool atEnd = offer.atEnd();
    row.button->interactable = !atEnd && balance >= offer.cost;
    row.price->SetText("$" + offer.cost.textOnePlace());
    row.value->SetText(fmt::format("{}{}", (offer.val * offer.rate).textTwoPlaces(), offer.unit));
    // A negative step brings its own minus sign, so just the plus is added by hand.
    row.step->SetText(fmt::format("{}{}{}", offer.upUnit < 0 ? "" : "+",
                                  (offer.upUnit * offer.rate).textTwoPlaces(), offer.unit));
    // A level-up can move the end, so the labels must be able to come back.
    row.price->object().SetActive(!atEnd);
    row.step->object().SetActive(!atEnd);
    row.endMark->SetActive(atEnd);
}

void InitUpgradeAttackBtn(const UpgradeRow& row, const UpgradeOffer& offer, bool locked, Decimal balance) {
    InitUpgradeBtn(row, offer, balance);
    // Has to follow InitUpgradeBtn, which would overwrite this label with the step's figure.
    if (locked) row.step->SetKey("unlock");
}

}  // namespace skarnwall

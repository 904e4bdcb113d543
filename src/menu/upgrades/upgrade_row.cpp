/*
 * Binds a row object's children to named references, then fills them from an offer. The binding
 * depends on the child order of the row, so rearranging its children means changing the indices
 * here too.
 */
#include "menu/upgrades/upgrade_row.h"

#include "core/pools/pooled_units.h"

namespace skarnwall {

DetectUpdateItem DefenseItemDetected(GameObject& item) {
    GameObject& values = item.child(1);
    GameObject& button = item.child(pooled_child::kUpgradeButton);
    return {.gameObject = item,
            .title = item.child(0).Get<Label>(),
            .content = item.child(2).Get<Label>(),
            .attr = values.child(0).Get<Label>(),
            .attrIconObj = values.child(1),
            .attrUpdate = values.child(2).Get<Label>(),
            .capped = item.child(3),
            .btnUpdate = button.Get<Button>(),
            .btnUpdatePrice = button.child(1).child(1).Get<Label>()};
}

void DetectUpdateItem::Show(const UpgradeOffer& offer, int ruby) const {
    // Testing for equality rather than order serves both a rising radius and a falling delay. A
    // value that stepped past its cap would still be offered.
    const bool offered = offer.current != offer.cap;
    for (GameObject* part : {&attrIconObj, &attrUpdate.object(), &btnUpdate.object()})
        part->SetActive(offered);
    capped.SetActive(!offered);
    attr.SetText(offer.current.text());
    attrUpdate.SetText(offer.next.text());
    btnUpdatePrice.SetText(std::to_string(offer.price));
    btnUpdate.interactable = ruby >= offer.price;
}

}  // namespace skarnwall

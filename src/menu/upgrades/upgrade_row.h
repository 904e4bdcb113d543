// The parts of a pooled upgrade row, and the offer that it shows.
#pragma once

#include "platform/decimal.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace skarnwall {

struct UpgradeOffer {
    Decimal current;
    Decimal next;
    /// Nothing is offered once `current` equals this.
    Decimal cap;
    int price = 0;
};

struct DetectUpdateItem {
    GameObject& gameObject;
    Label& title;
    Label& content;
    /// The present value, an arrow, and the value after the upgrade.
    Label& attr;
    GameObject& attrIconObj;
    Label& attrUpdate;
    /// Takes the buy button's place at the cap.
    GameObject& capped;
    Button& btnUpdate;
    Label& btnUpdatePrice;

    /// `ruby` is what the player has to spend.
    void Show(const UpgradeOffer& offer, int ruby) const;
};

/// Finds the parts by their places among the row's children.
DetectUpdateItem DefenseItemDetected(GameObject& item);

}  // namespace skarnwall

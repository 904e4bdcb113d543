// One upgrade on the duel's upgrade tray: its present value, the next step and the price of that.
#pragma once

#include <string_view>

#include "platform/decimal.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace skarnwall {

struct UpgradeOffer {
    Decimal cost;
    Decimal val;
    /// Where the upgrades end.
    Decimal valMax;
    /// Negative for a value that gets better by shrinking.
    Decimal upUnit;
    std::string_view unit;
    /// Values are shown multiplied by this.
    Decimal rate = 1;

    bool atEnd() const { return upUnit < 0 ? val <= valMax : val >= valMax; }
};

struct UpgradeRow {
    Button* button = nullptr;
    Label* price = nullptr;
    Label* value = nullptr;
    Label* step = nullptr;
    /// Takes the place of price and step at the end.
    GameObject* endMark = nullptr;
};

void InitUpgradeBtn(const UpgradeRow& row, const UpgradeOffer& offer, Decimal balance);
/// The first purchase of a locked attack level is its unlocking.
void InitUpgradeAttackBtn(const UpgradeRow& row, const UpgradeOffer& offer, bool locked, Decimal balance);

}  // namespace skarnwall

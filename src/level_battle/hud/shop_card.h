// A view of one shop button, in any kind of battle.
#pragma once

#include <string>

#include "core/records/shop_rows.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace skarnwall {

class ShopCard {
public:
    explicit ShopCard(GameObject& card) : object(card) {}

    Button& buy() const { return object.child(0).Get<Button>(); }
    /// Covers the buy button while it is shown.
    GameObject& lock() const { return object.child(1); }
    Label& price() const { return object.child(2).Get<Label>(); }
    Label& count() const { return object.child(3).Get<Label>(); }
    GameObject& selectionMark() const { return object.child(4); }

    /// Shows the price of the next unit. It can be placed if it is free or affordable and its limit is not
    /// reached.
    void OfferUnit(const UnitInfo& row, Decimal balance) const;
    /// Shows the stock and the price of one tap, or the lock while the weapon that fires the rounds is
    /// locked.
    void OfferRounds(const AntiAirMissileInfo& row, const AntiAirInfo& weapon, Decimal balance,
                     int multiple) const;

private:
    GameObject& object;
};

}  // namespace skarnwall

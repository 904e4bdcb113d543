#include "duel/screen/shop_buttons.h"

#include "core/localization_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace skarnwall {
namespace {

enum CardChild { kButton, kLock, kPrice, kCount, kSelection };

void Fill(GameObject& card, bool usable, std::string_view price, std::string_view count) {
    card.SetActive(true);
    card.child(kButton).Get<Button>().interactable = usable;
    card.child(kPrice).Get<Label>().SetText(price);
    card.child(kCount).Get<Label>().SetText(count);
}

std::string PriceText(int aid, const std::string& amount) {
    return aid > 0 ? fmt::format("{} +{}", LocalizationManager::Instance()->GetText("free"), aid)
                   : "$" + amount;
}

}  // namespace

void InitRadar(GameObject& card, const UnitInfo& row, Decimal balance) {
    const bool limited = row.limit != 0;
    const bool usable = (row.aid > 0 || balance >= row.cost) && !(limited && row.count >= row.limit);
    Fill(card, usable, PriceText(row.aid, row.cost.text()),
         limited ? fmt::format("{}/{}", row.count, row.limit) : std::to_string(row.count));
}

void InitAntiAirMissileLockAndUnlock(GameObject& card, const AntiAirMissileInfo& row,
                                     const AntiAirInfo& battery, Decimal balance, int multiple) {
    const Decimal total = row.cost * multiple;
    card.child(kLock).SetActive(!battery.unlocked);
    Fill(card, battery.unlocked && (total <= balance || row.aid > 0),
         battery.unlocked ? PriceText(row.aid, total.textOnePlace()) : "", std::to_string(row.count));
}

void InitAttackMissileLockAndUnlock(GameObject& card, const AntiAirMissileInfo& row, int runningCount,
                                    Decimal balance, bool selected, bool allowAttack) {
    std::string count = fmt::format("+{}", row.count);
    if (runningCount > 0) count = std::to_string(runningCount) + (row.count > 0 ? " " + count : "");
    Fill(card, allowAttack && balance >= row.cost, "$" + row.cost.textOnePlace(), count);
    card.child(kSelection).SetActive(selected);
}

void InitMultiple(GameObject& card, int multiple) {
    card.SetActive(true);
    card.child(kPrice).Get<Label>().SetText(fmt::format("x{}", multiple));
}

}  // namespace skarnwall

// The menu's shop: ruby packs, the two free rewards and the ad log.
#include "menu/main_menu.h"
#include "platform/engine.h"
#include "platform/services/share_sheet.h"
#include "services/ads/mediation_rewarded_ad_manager.h"
#include "services/shop/iap_manager.h"

namespace skarnwall {
namespace {

constexpr int kMaxDebugLength = 6000;

/// The end of a UTF-8 text, at most so many UTF-16 units long and cut between characters.
std::string_view Tail(std::string_view text, int units) {
    size_t start = text.size();
    for (size_t at = text.size(); at-- > 0;) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool continues = (byte & 0xc0) == 0x80;
        if (continues) continue;
        units -= byte >= 0xf0 ? 2 : 1;
        if (units < 0) break;
        start = at;
    }
    return text.substr(start);
}

}  // namespace

void MainMenu::StartShop() {
    ShowShareReward();
    const IAPManager* purchases = IAPManager::Instance();
    if (purchases && !initIap && !purchases->fetchedProducts.empty()) IapInit();
    if (auto* mediation = MediationRewardedAdManager::Instance()) mediation->FlushPendingLogsToMainMenu();
}

void MainMenu::IapInit() {
    initIap = true;
    const IAPManager& purchases = *IAPManager::Instance();
    for (const StoreProduct& product : purchases.fetchedProducts) {
        const std::optional<int> pack = PackOf(purchases.productIds, product.id);
        if (pack) priceText(*pack)->SetText(product.localizedPrice);
    }
}

void MainMenu::BuyProduct(const std::string& productId) {
    IAPManager::Instance()->BuyProduct(productId);
}

void MainMenu::GrantRubies(int amount) {
    UpdateRuby(amount);
    game.SaveProfile();
}

void MainMenu::ShareClicked() {
    ShareSheet& sheet = engine().platform.shareSheet;
    if (!sheet.supported()) return;
    // Share sheets cannot be trusted to tell whether anything was sent, so any completion pays.
    sheet.Share({settings.shareTitle, settings.shareLink}, [self = Handle(this)](bool /*success*/) {
        if (!self || std::exchange(self->profile.setting.shared, true)) return;
        self->GrantRubies(kShareRubies);
        self->ShowShareReward();
    });
}

void MainMenu::ShowShareReward() {
    shopShareText->SetText(fmt::format("x{}", profile.setting.shared ? 0 : kShareRubies));
}

void MainMenu::AppendMediationDebug(std::string_view message) {
    if (message.empty()) return;
    const std::string_view before = debugText->text();
    const std::string all = fmt::format("{}{}[{}] {}", before, before.empty() ? "" : "\n",
                                        engine().platform.device.localTime(), message);
    debugText->SetText(Tail(all, kMaxDebugLength));
}

}  // namespace skarnwall

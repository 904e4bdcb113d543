#include "services/shop/iap_manager.h"

#include <limits>

#include "core/play_controler.h"
#include "platform/log.h"
#include "services/analytics/analytics_init.h"
#include "services/live_menu.h"

namespace skarnwall {
namespace {

/// Pays the pack into the profile and saves it, through the menu while there is one.
void Grant(int pack) {
    if (LiveMenu* menu = LiveMenu::Instance()) return menu->GrantPack(pack);
    PlayControler& game = *PlayControler::Instance();
    const int rubies = kPackRubies(pack);
    game.systemData.ruby = std::min(game.systemData.ruby, std::numeric_limits<int>::max() - rubies) + rubies;
    game.SaveProfile();
}

}  // namespace

void IAPManager::Awake() {
    if (!Persist()) return;
    PlayControler::Instance()->onProfileSaved.Connect(*this, [this] {
        for (const Order& order : std::exchange(unsaved, {})) storeController.Finish(order);
    });
    try {
        InitializeIAP();
    } catch (const std::exception& error) {
        // The game is whole without a store; its shop just has no products.
        log::Debug("No store: {}", error.what());
    }
}

void IAPManager::InitializeIAP() {
    // A failed or cancelled purchase needs no answer, and fetched orders come again as pending ones.
    Store& store = storeController;
    store.onProductsFetched.Connect(*this, std::bind_front(&IAPManager::OnProductsFetched, this));
    store.onPurchasePending.Connect(*this, std::bind_front(&IAPManager::OnPurchasePending, this));
    store.onPurchaseConfirmed.Connect(*this, std::bind_front(&IAPManager::OnPurchaseConfirmed, this));
    store.Connect([self = Handle(this), &store](bool connected) {
        if (connected && self) store.FetchProducts({self->productIds.begin(), self->productIds.end()});
    });
}

void IAPManager::BuyProduct(const std::string& productId) {
    AnalyticsInit::Instance()->LogBuyItem(productId);
    const auto product = std::ranges::find(fetchedProducts, productId, &StoreProduct::id);
    if (product != fetchedProducts.end() && product->availableToPurchase) storeController.Purchase(productId);
}

void IAPManager::OnProductsFetched(const std::vector<StoreProduct>& products) {
    fetchedProducts.insert(fetchedProducts.end(), products.begin(), products.end());
    storeController.FetchPurchases();
}

void IAPManager::OnPurchasePending(const Order& order) {
    storeController.Confirm(order);
}

void IAPManager::OnPurchaseConfirmed(const Order& order) {
    std::optional<int> pack;
    if (!order.productIds.empty()) {
        AnalyticsInit::Instance()->LogBuyItemSuccess(order.productIds.front());
        pack = PackOf(productIds, order.productIds.front());
    }
    // An order that pays nothing is finished at once, or every later start would report it again.
    if (!pack) return storeController.Finish(order);
    // The save of the grant finishes it. Should that save fail, the first later one that succeeds keeps the
    // rubies, and finishes it then; until that, the next run is paid the pack again.
    unsaved.push_back(order);
    Grant(*pack);
}

}  // namespace skarnwall

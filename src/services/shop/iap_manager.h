// Sells the ruby packs through the store, and sees that every paid one reaches the profile.
#pragma once

#include "platform/scene/singleton.h"
#include "platform/services/store.h"
#include "services/shop/ruby_packs.h"

namespace skarnwall {

class IAPManager : public Singleton<IAPManager> {
public:
    IAPManager(Store& store, ByPack<std::string> ids) : productIds(std::move(ids)), storeController(store) {}

    const ByPack<std::string> productIds;
    /// Empty until the store has answered, and for good if it never does.
    std::vector<StoreProduct> fetchedProducts;

    /// Does nothing for a product that was not fetched or is not on sale.
    void BuyProduct(const std::string& productId);

    void Awake() override;

private:
    void InitializeIAP();
    void OnProductsFetched(const std::vector<StoreProduct>& products);
    void OnPurchasePending(const Order& order);
    void OnPurchaseConfirmed(const Order& order);

    Store& storeController;
    /// Paid into the profile, which has not reached the disk since.
    std::vector<Order> unsaved;
};

}  // namespace skarnwall

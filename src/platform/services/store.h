// The in-app purchase service. Every answer arrives later, on the main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/signal.h"

namespace skarnwall {

struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
    std::string localizedPrice;
};

struct Order {
    int number = 0;
    std::vector<std::string> productIds;
};

class Store {
public:
    virtual ~Store() = default;

    Signal<const std::vector<StoreProduct>&> onProductsFetched;
    /// The unfinished orders. Each is then also reported as pending.
    Signal<const std::vector<Order>&> onPurchasesFetched;
    /// Paid, and waiting for `Confirm`.
    Signal<const Order&> onPurchasePending;
    Signal<const Order&> onPurchaseFailed;
    Signal<const Order&> onPurchaseConfirmed;

    virtual void Connect(std::function<void(bool connected)> answer) = 0;
    /// All products are consumable.
    virtual void FetchProducts(const std::vector<std::string>& ids) = 0;
    virtual void FetchPurchases() = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void Confirm(const Order& order) = 0;
    /// The goods are safely with the player. Until this call, every later run reports the order again.
    virtual void Finish(const Order& order) = 0;
};

}  // namespace skarnwall

// A test store for the ruby packs. It asks before each purchase and charges nothing.
#pragma once

#include "desktop/stand_in/stand_in_host.h"
#include "desktop/store/order_book.h"
#include "services/shop/ruby_packs.h"

namespace skarnwall {

class LocalStore : public Store {
public:
    LocalStore(const std::string& dataFolder, ByPack<std::string> productIds, StandInHost& standInHost)
        : book(dataFolder), catalogue(std::move(productIds)), host(standInHost) {}

    /// The ways a real store fails, for tests to switch on.
    struct Faults {
        bool noConnection = false;
        bool noProducts = false;
    } faults;

    void Connect(std::function<void(bool)> answer) override;
    void FetchProducts(const std::vector<std::string>& ids) override;
    void FetchPurchases() override;
    void Purchase(const std::string& productId) override;
    void Confirm(const Order& order) override;
    void Finish(const Order& order) override { book.Remove(order.number); }

private:
    void TakeOrder(const std::string& productId);
    void Refuse(const std::string& productId);

    OrderBook book;
    ByPack<std::string> catalogue;
    StandInHost& host;
};

}  // namespace skarnwall

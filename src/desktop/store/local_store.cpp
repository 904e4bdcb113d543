/*
 * Imitates a store by sending its results as events through StandInHost::Later, never within the
 * call. A purchase goes from the dialog to TakeOrder, which records the order and then announces
 * it as pending. Confirm only emits an event; the order stays in the book until Finish, and until
 * then FetchPurchases announces it again.
 */
#include "desktop/store/local_store.h"

#include <fmt/core.h>

namespace skarnwall {
namespace {

constexpr ByPack<const char*> kPrices{"$0.99", "$2.99", "$5.99", "$29.99", "$59.99", "$299.99"};

}  // namespace

void LocalStore::Connect(std::function<void(bool)> answer) {
    // The fault is read when the answer runs, so a test may still switch it until the next frame.
    host.Later([this, answer = std::move(answer)] { answer(!faults.noConnection); });
}

void LocalStore::FetchProducts(const std::vector<std::string>& ids) {
    std::vector<StoreProduct> products;
    for (const std::string& id : ids) {
        const std::optional<int> pack = PackOf(catalogue, id);
        // Ids outside the catalogue are left out. With `noProducts` the event still comes, with an
        // empty list.
        if (pack && !faults.noProducts) products.push_back({id, true, kPrices(*pack)});
    }
    host.Later([this, products] { onProductsFetched.Emit(products); });
}

void LocalStore::FetchPurchases() {
    // The orders are copied now, so one added before the next frame is not in this answer.
    host.Later([this, orders = book.orders()] {
        onPurchasesFetched.Emit(orders);
        for (const Order& order : orders) onPurchasePending.Emit(order);
    });
}

void LocalStore::Purchase(const std::string& productId) {
    const std::optional<int> pack = PackOf(catalogue, productId);
    // A second purchase while a dialog is open fails like an unknown product, so the game still
    // hears back.
    if (!pack || host.busy()) return Refuse(productId);

    const StandInDialog dialog = host.OpenDialog("store_title", "store_note");
    const Widget offer = dialog.content.Box().Flex().Row(48);
    offer.Picture(fmt::format("menu/pack_{}", *pack)).Size(260, 0);
    const Widget terms = offer.Box().Size(320, 0).Column(0);
    terms.Text(fmt::format("x{}", kPackRubies(*pack)), theme::kDisplay.in(theme::kRuby));
    terms.Text(kPrices(*pack), theme::kHeading).Named("storePrice");
    dialog.AddButton("btnStoreCancel", "store_cancel", theme::kCard,
                     [this, productId] { Refuse(productId); });
    dialog.AddButton("btnStoreBuy", "store_buy", theme::kPrimary,
                     [this, productId] { TakeOrder(productId); });
}

void LocalStore::TakeOrder(const std::string& productId) {
    const std::optional<Order> order = book.Add(productId);
    // An order that could not be saved is never announced as pending.
    if (!order) return Refuse(productId);
    host.Later([this, order] { onPurchasePending.Emit(*order); });
}

void LocalStore::Refuse(const std::string& productId) {
    // The order carries just the product id, since a refused purchase never got a number from the
    // book.
    host.Later([this, order = Order{.productIds = {productId}}] { onPurchaseFailed.Emit(order); });
}

void LocalStore::Confirm(const Order& order) {
    host.Later([this, order] { onPurchaseConfirmed.Emit(order); });
}

}  // namespace skarnwall

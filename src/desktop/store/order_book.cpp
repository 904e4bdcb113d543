/*
 * Holds open orders under running numbers and rewrites the whole file when one is added or
 * removed. The file stores product ids alone, in number order.
 */
#include "desktop/store/order_book.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace skarnwall {

OrderBook::OrderBook(const std::string& dataFolder) : path(dataFolder + "/store-orders.json") {
    if (!files::Exists(path)) return;
    try {
        for (const std::string& productId :
             nlohmann::json::parse(files::Read(path)).get<std::vector<std::string>>()) {
            // Numbers are dealt anew at each start: ["a","b"] loads as 1 and 2, and the next order
            // is 3. Once 1 is finished, "b" loads as 1 next time, so a number holds for one run
            // only.
            open[++lastNumber] = productId;
        }
    } catch (const std::exception& error) {
        log::Warning("The orders in {} cannot be read: {}", path, error.what());
        std::error_code ignored;
        // Moved away so that the next Write does not replace it. `open` is still empty here, as
        // the whole list is converted before the loop begins.
        std::filesystem::rename(path, path + ".damaged", ignored);
    }
}

std::vector<Order> OrderBook::orders() const {
    std::vector<Order> all;
    for (const auto& [number, productId] : open) {
        // A kept order whose product id is empty is one that names no product.
        all.push_back({number, productId.empty() ? std::vector<std::string>{} : std::vector{productId}});
    }
    return all;
}

std::optional<Order> OrderBook::Add(const std::string& productId) {
    open[++lastNumber] = productId;
    if (Write()) return Order{lastNumber, {productId}};
    // Takes the entry back so that memory matches the file; the number is not used again.
    open.erase(lastNumber);
    return std::nullopt;
}

void OrderBook::Remove(int number) {
    // An unknown number, or one removed before, causes no write.
    if (open.erase(number) > 0) Write();
}

bool OrderBook::Write() const {
    auto productIds = nlohmann::json::array();
    for (const auto& [number, productId] : open) productIds.push_back(productId);
    try {
        files::WriteAtomically(path, productIds.dump() + '\n');
        return true;
    } catch (const FileError& error) {
        log::Warning("The store's orders were not kept: {}", error.what());
        return false;
    }
}

}  // namespace skarnwall

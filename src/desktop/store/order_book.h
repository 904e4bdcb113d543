// The test store's paid orders that the game has not finished yet, in a file of the data folder.
#pragma once

#include <map>

#include "platform/services/store.h"

namespace skarnwall {

class OrderBook {
public:
    /// An unreadable file is set aside, not overwritten.
    explicit OrderBook(const std::string& dataFolder);

    std::vector<Order> orders() const;
    /// Nothing when the order could not be written, and so must not be taken.
    std::optional<Order> Add(const std::string& productId);
    void Remove(int number);

private:
    bool Write() const;

    std::string path;
    /// Product ids by order number.
    std::map<int, std::string> open;
    int lastNumber = 0;
};

}  // namespace skarnwall

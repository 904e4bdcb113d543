// The system's way of passing texts on to other people.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace skarnwall {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual bool supported() const = 0;
    /// `completed` runs on the main thread once the sheet has closed.
    virtual void Share(const std::vector<std::string>& texts,
                       std::function<void(bool success)> completed) = 0;
};

}  // namespace skarnwall

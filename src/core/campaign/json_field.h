// A value in a hand-written JSON file that knows where it stands, so that a fault can name file and field.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/decimal.h"

namespace skarnwall {

/// Every reading operation throws `CampaignError` when the value is missing or not of the kind asked for.
class JsonField {
public:
    JsonField(const nlohmann::json& root, std::string_view fileName) : value(&root), file(fileName) {}

    /// Whether the file gives this field at all.
    explicit operator bool() const { return value != nullptr; }

    /// A member of this object, given or not.
    JsonField operator[](const std::string& key);
    std::vector<JsonField> elements() const;
    /// Every member of this object, by name.
    std::vector<std::pair<std::string, JsonField>> members();
    bool isList() const;

    std::string text() const;
    float number(float least, float most) const;
    int whole(int least, int most) const;
    /// A sum of money or a factor, which is never negative.
    Decimal decimal() const;

    /// Fails on a member that `operator[]` was never asked for: most likely a slip of the pen.
    void RejectUnknownMembers() const;
    [[noreturn]] void Fail(std::string_view fault) const;

private:
    JsonField(const JsonField& parent, const nlohmann::json* child, std::string childPath);
    const nlohmann::json& given() const;

    const nlohmann::json* value;
    std::string_view file;
    std::string path;
    std::set<std::string> askedFor;
};

}  // namespace skarnwall

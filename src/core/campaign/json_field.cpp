/*
 * Wraps one JSON value together with its file and path, so that a failed check can throw a
 * CampaignError that says where the fault is. Going down by key or element gives a child with a
 * longer path, such as "levels[2].init.radar". A missing key gives a child without a value, and
 * the error comes only when a getter needs that value. The keys asked for are collected per
 * object, for RejectUnknownMembers to compare with those present.
 */
#include "core/campaign/json_field.h"

#include <nlohmann/json.hpp>

#include "core/campaign/campaign_loader.h"

namespace skarnwall {

JsonField::JsonField(const JsonField& parent, const nlohmann::json* child, std::string childPath)
    : value(child), file(parent.file), path(std::move(childPath)) {}

JsonField JsonField::operator[](const std::string& key) {
    // A missing object passes, and its children are missing too, so optional objects can be
    // searched without a test. A value of another type fails.
    if (value && !value->is_object()) Fail("must be an object");
    askedFor.insert(key);
    return {*this, value && value->contains(key) ? &value->at(key) : nullptr,
            path.empty() ? key : path + "." + key};
}

std::vector<JsonField> JsonField::elements() const {
    if (!isList()) Fail("must be a list");
    std::vector<JsonField> result;
    for (const nlohmann::json& element : *value) {
        result.push_back({*this, &element, fmt::format("{}[{}]", path, result.size())});
    }
    return result;
}

std::vector<std::pair<std::string, JsonField>> JsonField::members() {
    if (!given().is_object()) Fail("must be an object");
    std::vector<std::pair<std::string, JsonField>> result;
    // Goes through operator[], so every member listed here also counts as known.
    for (const auto& member : value->items()) result.emplace_back(member.key(), (*this)[member.key()]);
    return result;
}

bool JsonField::isList() const {
    return given().is_array();
}

std::string JsonField::text() const {
    if (!given().is_string()) Fail("must be a text");
    return value->get<std::string>();
}

float JsonField::number(float least, float most) const {
    if (!given().is_number() || value->get<double>() < least || value->get<double>() > most) {
        Fail(fmt::format("must be a number from {} to {}", least, most));
    }
    return value->get<float>();
}

int JsonField::whole(int least, int most) const {
    // The range is tested as a double before the conversion, so 5000000000 is refused rather than
    // squeezed into an int. 3.0 is refused as well, because it is not stored as an integer.
    if (!given().is_number_integer() || value->get<double>() < least || value->get<double>() > most) {
        Fail(least == most ? fmt::format("must be {}", least)
                           : fmt::format("must be a whole number from {} to {}", least, most));
    }
    return value->get<int>();
}

Decimal JsonField::decimal() const {
    constexpr float kLargest = 1e9f;
    // Called for its checks alone: a missing value, another type or a number outside the range
    // fails here.
    number(0, kLargest);
    try {
        // The shortest text that reads back as the same number is the one that the author wrote.
        return Decimal::Parse(value->dump());
    } catch (const DecimalError& error) {
        Fail(error.what());
    }
}

void JsonField::RejectUnknownMembers() const {
    if (!value) return;
    for (const auto& member : value->items()) {
        // Asks a copy for the member, since operator[] changes the record of keys and this method
        // is const. The child carries the full path for the message.
        if (!askedFor.contains(member.key())) JsonField(*this)[member.key()].Fail("is not a known field");
    }
}

void JsonField::Fail(std::string_view fault) const {
    // Gives, for example, "one.json: levels[2].name is missing". The root has no path and is
    // called "the file".
    throw CampaignError(fmt::format("{}: {} {}", file, path.empty() ? "the file" : path, fault));
}

const nlohmann::json& JsonField::given() const {
    if (!value) Fail("is missing");
    return *value;
}

}  // namespace skarnwall

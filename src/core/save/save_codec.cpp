/*
 * Converts records to stored bytes and back by passing a visitor through the member lists of
 * Stored. Encoder builds a tree of Objects that record_stream::Write turns into bytes. Decoder
 * walks a parsed Document and looks each member up by name. Both recurse into nested records, and
 * a failed check while decoding throws FormatError.
 */
#include "core/save/save_codec.h"

#include <bit>
#include <cmath>

#include "core/save/stored_members.h"
#include "platform/record_stream/reader.h"
#include "platform/record_stream/writer.h"

namespace skarnwall {
namespace {

using record_stream::Document;
using record_stream::FormatError;
using record_stream::Object;
using record_stream::Record;

constexpr std::string_view kLibrary = "Skarnwall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kSideClass = "BattleSide";
// The name of the field in which a .NET enum holds its number.
constexpr const char* kEnumValue = "value__";
/// A list's class name goes on with the library of its elements, which may have any name.
constexpr std::string_view kResultListClass = "System.Collections.Generic.List`1[[ResultLevel,";
constexpr size_t kLeastListCapacity = 4;

// Tells records with a member list from plain values. The general Stored is declared but not
// defined, so for an int the test is simply false and causes no compile error.
template <typename T>
concept StoredRecord = requires {
    Stored<T>::kName;
};

// Gathers the members of one record. Each nested record gets an Encoder of its own, so its members
// do not mix with its parent's.
class Encoder {
public:
    template <StoredRecord T>
    static Object Encode(const T& record) {
        Encoder encoder;
        Stored<T>::Members(record, encoder);
        return {Object::Kind::Class, std::string(Stored<T>::kName), std::move(encoder.members)};
    }

    void operator()(std::string name, const auto& field) {
        members.push_back({std::move(name), Encode(field)});
    }

private:
    // Takes numbers, flags and strings as they are. Records go to the constrained template above,
    // and the non-template overloads below win for the types they name.
    template <typename Plain>
    static Plain Encode(const Plain& value) {
        return value;
    }

    static Object Encode(BattleSide side) {
        return {Object::Kind::ValueType, kSideClass, {{kEnumValue, static_cast<int32_t>(side)}}};
    }

    // An empty slot is still written as a member, a null with the class name, so the member list
    // has the same length either way.
    static Object Encode(const std::optional<AntiAirData>& record) {
        return record ? Encode(*record) : Object{Object::Kind::Null, std::string(Stored<AntiAirData>::kName)};
    }

    static Object Encode(const std::vector<ResultLevel>& list) {
        Object items{Object::Kind::Array, std::string(Stored<ResultLevel>::kName)};
        for (const ResultLevel& result : list) items.members.push_back({"", Encode(result)});
        // Rounds up to a power of two, but not below 4: 3 results give 4, and 5 give 8. An empty
        // list leaves the capacity unset.
        if (!list.empty())
            items.capacity = static_cast<int>(std::max(kLeastListCapacity, std::bit_ceil(list.size())));
        const auto size = static_cast<int32_t>(list.size());
        return {Object::Kind::SystemClass,
                fmt::format("{} {}]]", kResultListClass, kLibrary),
                {{"_items", std::move(items)}, {"_size", size}, {"_version", size}}};
    }

    std::vector<record_stream::Member> members;
};

class Decoder {
public:
    // Checks the class name before reading any member. The record is built locally, so a throw
    // halfway leaves the caller's data untouched.
    template <StoredRecord T>
    static T Decode(const Document& document, const Record& object) {
        Require(Document::className(object) == Stored<T>::kName, Stored<T>::kName);
        T record;
        const Decoder decoder(document, object);
        Stored<T>::Members(record, decoder);
        return record;
    }

    template <typename T>
    void operator()(std::string_view name, T& field) const {
        if constexpr (StoredRecord<T>) {
            field = Decode<T>(document, document.child(object, name));
        } else {
            field = Document::primitive<T>(object, name);
        }
    }

    // Stored bits can also spell NaN or infinity, which no volume or price rate may be.
    void operator()(std::string_view name, float& field) const {
        field = Document::primitive<float>(object, name);
        Require(std::isfinite(field), name);
    }

    void operator()(std::string_view name, std::string& field) const { field = document.text(object, name); }

    void operator()(std::string_view name, BattleSide& field) const {
        const Record& side = document.child(object, name);
        Require(Document::className(side) == kSideClass, name);
        // The cast alone accepts any stored number, so the result is compared with the two sides
        // afterwards.
        field = static_cast<BattleSide>(Document::primitive<int32_t>(side, kEnumValue));
        Require(field == BattleSide::Left || field == BattleSide::Right, name);
    }

    void operator()(std::string_view name, std::optional<AntiAirData>& field) const {
        // A null leaves the field empty. Otherwise emplace yields a plain AntiAirData, which the
        // template overload above fills.
        if (!Document::isNull(object, name)) (*this)(name, field.emplace());
    }

    void operator()(std::string_view name, std::vector<ResultLevel>& field) const {
        const Record& list = document.child(object, name);
        // Only the start is compared, because the rest of the name holds the library of the
        // elements.
        Require(Document::className(list).starts_with(kResultListClass), name);
        // The array may have more places than results, for example 8 for 5, so _size tells how
        // many to read.
        for (const Record* item :
             document.elements(list, "_items", Document::primitive<int32_t>(list, "_size"))) {
            field.push_back(Decode<ResultLevel>(document, *item));
        }
    }

private:
    Decoder(const Document& source, const Record& record) : document(source), object(record) {}

    // SaveFile catches this error and turns to the backup.
    static void Require(bool valid, std::string_view what) {
        if (!valid) throw FormatError(fmt::format("no valid {}", what));
    }

    const Document& document;
    const Record& object;
};

}  // namespace

std::string EncodeProfile(const SystemData& profile) {
    return record_stream::Write(Encoder::Encode(profile), kLibrary);
}

std::string EncodeResults(const ResultData& results) {
    return record_stream::Write(Encoder::Encode(results), kLibrary);
}

// A results file is refused here, since its root has another class name.
SystemData DecodeProfile(std::string_view bytes) {
    const Document document(bytes);
    return Decoder::Decode<SystemData>(document, document.root());
}

ResultData DecodeResults(std::string_view bytes) {
    const Document document(bytes);
    return Decoder::Decode<ResultData>(document, document.root());
}

}  // namespace skarnwall

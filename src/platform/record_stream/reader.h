// Reads an [MS-NRBF] record stream that may be damaged or hostile. The stream becomes inert data, in time and
// memory proportional to its length; the caller then asks for the classes and members that it knows.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/decimal.h"

namespace skarnwall::record_stream {

/// The stream is malformed, or does not hold what was asked of it.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Reference {
    int32_t id = 0;
};

using Value = std::variant<bool, int32_t, float, Decimal, Reference>;

struct ClassDescription;

/// An object of a class, an array or a string.
struct Record {
    enum class Kind { Class, Array, String };

    Kind kind = Kind::Class;
    std::shared_ptr<const ClassDescription> description;
    /// Members or elements by position. Nulls are left out, so a long run of them costs nothing.
    std::map<int32_t, Value> values;
    std::string text;
};

/// Every operation throws `FormatError` when the stream does not hold what is asked for.
class Document {
public:
    explicit Document(std::string_view bytes);

    const Record& root() const { return resolve({rootId}); }

    /// The name of an object's class.
    static const std::string& className(const Record& object);

    /// A member of type bool, int32_t, float or Decimal.
    template <typename T>
    static T primitive(const Record& object, std::string_view member) {
        const Value* value = find(object, member);
        if (!value || !std::holds_alternative<T>(*value)) WrongType(member);
        return std::get<T>(*value);
    }

    const std::string& text(const Record& object, std::string_view member) const;
    /// The record that a member refers to; it must not be null.
    const Record& child(const Record& object, std::string_view member) const;
    static bool isNull(const Record& object, std::string_view member) { return !find(object, member); }
    /// The first `count` elements of an array member; none of them may be null.
    std::vector<const Record*> elements(const Record& object, std::string_view member, int32_t count) const;

private:
    [[noreturn]] static void WrongType(std::string_view member);
    /// Null for a null member.
    static const Value* find(const Record& object, std::string_view member);
    const Record& resolve(Reference reference) const;

    std::map<int32_t, Record> records;
    int32_t rootId = 0;
};

}  // namespace skarnwall::record_stream

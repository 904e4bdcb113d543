// Writes a tree of objects as an [MS-NRBF] record stream.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/decimal.h"

namespace skarnwall::record_stream {

struct Member;

/// Within one tree, all objects of a class must have the same members.
struct Object {
    enum class Kind {
        /// An absent object of the named class.
        Null,
        Class,
        /// A class of the format's own library, such as its generic list.
        SystemClass,
        /// An enumeration, which is written in place and not by reference.
        ValueType,
        /// The members, whose names are ignored, followed by null up to `capacity`.
        Array,
    };

    Kind kind = Kind::Null;
    /// Of an array: the class of its elements.
    std::string className;
    std::vector<Member> members;
    int capacity = 0;
};

struct Member {
    std::string name;
    std::variant<bool, int32_t, float, Decimal, std::string, Object> value;
};

/// `library` is the full name of the library that the classes belong to.
std::string Write(const Object& root, std::string_view library);

}  // namespace skarnwall::record_stream

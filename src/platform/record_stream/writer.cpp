/*
 * Writes a tree of objects as one record stream, breadth first. `WriteStream` works through a
 * queue that starts with the root; writing an object's members appends the objects they refer to,
 * so a reference comes before its record. Strings and value types are written in place instead.
 * The queue and the class map hold pointers and views into the tree, which must stay unchanged
 * until the stream is done.
 */
#include "platform/record_stream/writer.h"

#include <array>
#include <limits>
#include <map>
#include <queue>

#include "platform/record_stream/format.h"

namespace skarnwall::record_stream {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaders = -1;

// Arrays count as classes here; only the name in the type detail tells them apart.
MemberType TypeOf(const Member& member) {
    if (const auto* object = std::get_if<Object>(&member.value)) {
        return object->kind == Object::Kind::SystemClass ? MemberType::SystemClass : MemberType::Class;
    }
    return std::holds_alternative<std::string>(member.value) ? MemberType::String : MemberType::Primitive;
}

class Writer {
public:
    std::string WriteStream(const Object& root, std::string_view library) {
        Put(RecordType::Header, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
        Put(RecordType::Library, kLibraryId);
        PutText(library);
        for (referenced.push({&root, kRootId}); !referenced.empty(); referenced.pop()) {
            const auto [object, id] = referenced.front();
            if (object->kind == Object::Kind::Array) {
                PutArray(*object, id);
            } else {
                PutClass(*object, id);
            }
        }
        Put(RecordType::End);
        return std::move(bytes);
    }

private:
    // Each argument goes out with the width of its own type, so a constant's type or a cast
    // decides how many bytes are written.
    template <typename... Numbers>
    void Put(Numbers... numbers) {
        (bytes.append(std::bit_cast<std::array<char, sizeof numbers>>(numbers).data(), sizeof numbers), ...);
    }

    // A length of 200 goes out as 0xC8 0x01: the cast keeps the low eight bits, and the top one is
    // set to say that more follow.
    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= kMoreLength; length >>= kLengthBits) Put(static_cast<uint8_t>(length | kMoreLength));
        Put(static_cast<uint8_t>(length));
        bytes += text;
    }

    // The first object of a class carries its description; later ones name that object's id. They
    // must therefore have the same members, in the same order and of the same types, as the first.
    void PutClass(const Object& object, int32_t id) {
        const auto [first, isFirst] = firstOfClass.try_emplace(object.className, id);
        if (isFirst) {
            PutClassDescription(object, id);
        } else {
            Put(RecordType::ClassWithId, id, first->second);
        }
        PutMembers(object);
    }

    void PutClassDescription(const Object& object, int32_t id) {
        const bool isSystem = object.kind == Object::Kind::SystemClass;
        Put(isSystem ? RecordType::SystemClass : RecordType::Class, id);
        PutText(object.className);
        Put(static_cast<int32_t>(object.members.size()));
        for (const Member& member : object.members) PutText(member.name);
        for (const Member& member : object.members) Put(TypeOf(member));
        for (const Member& member : object.members) {
            std::visit([this](const auto& value) { PutTypeDetail(value); }, member.value);
        }
        if (!isSystem) Put(kLibraryId);
    }

    void PutTypeDetail(bool) { Put(PrimitiveType::Boolean); }
    void PutTypeDetail(int32_t) { Put(PrimitiveType::Int32); }
    void PutTypeDetail(float) { Put(PrimitiveType::Single); }
    void PutTypeDetail(Decimal) { Put(PrimitiveType::Decimal); }
    void PutTypeDetail(const std::string&) {}
    // Even a null object needs its class name, which is written here whatever the object's value.
    void PutTypeDetail(const Object& object) {
        PutText(object.kind == Object::Kind::Array ? object.className + "[]" : object.className);
        if (object.kind != Object::Kind::SystemClass) Put(kLibraryId);
    }

    void PutArray(const Object& array, int32_t id) {
        constexpr int32_t kRank = 1;
        Put(RecordType::Array, id, kSingleArray, kRank, array.capacity, MemberType::Class);
        PutText(array.className);
        Put(kLibraryId);
        PutMembers(array);

        // The nulls fill the array up to its declared capacity: 300 with 3 members leaves 297, too
        // many for the one-byte run, while a capacity of 10 leaves 7, which fits.
        const int32_t unused = array.capacity - static_cast<int32_t>(array.members.size());
        if (unused > std::numeric_limits<uint8_t>::max()) {
            Put(RecordType::NullRun, unused);
        } else if (unused > 1) {
            Put(RecordType::ShortNullRun, static_cast<uint8_t>(unused));
        } else if (unused == 1) {
            Put(RecordType::Null);
        }
    }

    void PutMembers(const Object& object) {
        for (const Member& member : object.members) {
            std::visit([this](const auto& value) { PutValue(value); }, member.value);
        }
    }

    // Takes bool, int32_t and float; the other types have overloads of their own, which win over
    // the template.
    void PutValue(auto number) { Put(number); }
    void PutValue(Decimal number) { PutText(number.text()); }
    void PutValue(const std::string& text) {
        Put(RecordType::String, ++lastId);
        PutText(text);
    }
    // Ids come from one counter whatever their sign: with `lastId` at 7, a value type gets -8 and
    // the next record or reference 9.
    void PutValue(const Object& object) {
        if (object.kind == Object::Kind::Null) {
            Put(RecordType::Null);
        } else if (object.kind == Object::Kind::ValueType) {
            // An object that nothing can refer to has a negative id.
            PutClass(object, -++lastId);
        } else {
            Put(RecordType::Reference, ++lastId);
            referenced.push({&object, lastId});
        }
    }

    std::string bytes;
    // Starts at the library's id, so the first new id is 3 and cannot clash with the root or the
    // library.
    int32_t lastId = kLibraryId;
    /// Objects that were referred to and are still to be written, with their ids.
    std::queue<std::pair<const Object*, int32_t>> referenced;
    std::map<std::string_view, int32_t> firstOfClass;
};

}  // namespace

std::string Write(const Object& root, std::string_view library) {
    return Writer().WriteStream(root, library);
}

}  // namespace skarnwall::record_stream

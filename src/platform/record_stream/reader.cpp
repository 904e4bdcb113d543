/*
 * Turns the bytes of a record stream into a map of records by id, then answers questions about
 * them by member name. `Document`'s constructor runs a `Parser` once over the bytes; the parser
 * consumes its view from the front and fills the map that the document owns. References are kept
 * as bare ids and looked up only when a caller follows one, so a record may refer to a later one.
 * Text is copied out, so the bytes need not outlive the constructor.
 */
#include "platform/record_stream/reader.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/record_stream/format.h"

namespace skarnwall::record_stream {

// Shared by the records of one class: the record that spells the class out creates it, and later
// ones hold the same pointer.
struct ClassDescription {
    struct Member {
        std::string name;
        MemberType type = MemberType::Primitive;
        PrimitiveType primitive = PrimitiveType::Boolean;
    };

    std::string name;
    std::vector<Member> members;
};

namespace {

constexpr int32_t kMaxMembers = 256;
constexpr size_t kMaxTextBytes = 4096;
/// Records written inside records.
constexpr int kMaxDepth = 16;

void Require(bool condition, const char* fault) {
    if (!condition) throw FormatError(fault);
}

class Parser {
public:
    Parser(std::string_view bytes, std::map<int32_t, Record>& output) : rest(bytes), records(output) {}

    /// Returns the root's id.
    int32_t ParseStream() {
        Require(Take<RecordType>() == RecordType::Header, "not a record stream");
        const auto rootId = Take<int32_t>();
        Take<int32_t>();  // The id of the headers of a remote call, which a file does not have.
        Require(Take<int32_t>() == kMajorVersion && Take<int32_t>() == kMinorVersion, "unknown version");
        // Reading ends at the first `End` outside a record; bytes after it are not looked at.
        for (RecordType type = TakeRecordType(); type != RecordType::End; type = TakeRecordType()) {
            ParseRecord(type, 0);
        }
        return rootId;
    }

private:
    std::string_view TakeBytes(size_t count) {
        Require(count <= rest.size(), "the stream is cut short");
        const std::string_view bytes = rest.substr(0, count);
        rest.remove_prefix(count);
        return bytes;
    }

    // An enum may come out with a value that has no name, so the code that uses it must reject
    // unknown ones.
    template <typename Number>
    Number Take() {
        std::array<char, sizeof(Number)> bytes{};
        TakeBytes(bytes.size()).copy(bytes.data(), bytes.size());
        return std::bit_cast<Number>(bytes);
    }

    // The low seven bits come first: bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five bytes hold at
    // most 35 bits, so the 64-bit length cannot overflow before its limit is checked.
    std::string_view TakeText() {
        constexpr unsigned kMaxLengthBytes = 5;
        uint64_t length = 0;
        uint8_t byte = kMoreLength;
        for (unsigned i = 0; byte & kMoreLength; ++i) {
            Require(i < kMaxLengthBytes, "malformed string length");
            byte = Take<uint8_t>();
            length |= static_cast<uint64_t>(byte & ~kMoreLength) << (i * kLengthBits);
        }
        Require(length <= kMaxTextBytes, "string too long");
        return TakeBytes(length);
    }

    /// Takes in any library records, which may stand before any other record.
    RecordType TakeRecordType() {
        auto type = Take<RecordType>();
        for (; type == RecordType::Library; type = Take<RecordType>()) {
            libraries.insert(Take<int32_t>());
            TakeText();
        }
        return type;
    }

    void TakeLibraryId() { Require(libraries.contains(Take<int32_t>()), "unknown library"); }

    Reference ParseRecord(RecordType type, int depth) {
        // Top-level records have depth 0, so 17 levels pass. The limit bounds the recursion
        // between this method and `ParseValues`.
        Require(depth <= kMaxDepth, "records nested too deeply");
        const auto id = Take<int32_t>();
        // The id is claimed before the contents are read, so a nested record cannot reuse it.
        // Adding nested records leaves `record` valid, as a map does not move its entries.
        const auto [entry, isNew] = records.try_emplace(id);
        Require(isNew, "two records with one id");
        Record& record = entry->second;
        switch (type) {
            case RecordType::String:
                record.kind = Record::Kind::String;
                record.text = TakeText();
                break;
            case RecordType::Array:
                record.kind = Record::Kind::Array;
                ParseValues(record, ParseArrayLength(), depth);
                break;
            case RecordType::Class:
            case RecordType::SystemClass:
            case RecordType::ClassWithId:
                record.description =
                    type == RecordType::ClassWithId ? EarlierDescription() : ParseDescription(type);
                ParseValues(record, static_cast<int32_t>(record.description->members.size()), depth);
                break;
            default: throw FormatError("unknown kind of record");
        }
        return {id};
    }

    std::shared_ptr<const ClassDescription> EarlierDescription() {
        const auto earlier = records.find(Take<int32_t>());
        // Strings and arrays have no description, nor has the record now being read, so a class id
        // that names one of these is refused.
        Require(earlier != records.end() && earlier->second.description, "unknown class id");
        return earlier->second.description;
    }

    std::shared_ptr<const ClassDescription> ParseDescription(RecordType type) {
        auto description = std::make_shared<ClassDescription>();
        description->name = TakeText();
        const auto count = Take<int32_t>();
        Require(count >= 0 && count <= kMaxMembers, "member count out of bounds");
        // Names, types and type details stand in three separate runs, each in member order, hence
        // the three loops.
        for (int32_t i = 0; i < count; ++i) description->members.push_back({std::string(TakeText())});
        for (auto& member : description->members) member.type = Take<MemberType>();
        for (auto& member : description->members) {
            if (member.type == MemberType::Primitive) {
                member.primitive = Take<PrimitiveType>();
            } else {
                SkipTypeDetail(member.type);
            }
        }
        if (type == RecordType::Class) TakeLibraryId();
        return description;
    }

    /// The declared class does not matter: each record names its own.
    void SkipTypeDetail(MemberType type) {
        if (type == MemberType::String) return;
        Require(type == MemberType::Class || type == MemberType::SystemClass, "unknown member type");
        TakeText();
        if (type == MemberType::Class) TakeLibraryId();
    }

    int32_t ParseArrayLength() {
        Require(Take<uint8_t>() == kSingleArray && Take<int32_t>() == 1, "unknown array shape");
        // The length may far exceed the bytes that are left, as one run of nulls can cover it;
        // nothing is reserved for it.
        const auto length = Take<int32_t>();
        Require(length >= 0, "negative array length");
        SkipTypeDetail(Take<MemberType>());
        return length;
    }

    // Each pass takes at least one byte from the stream, so a large count cannot keep the loop
    // going once the bytes run out.
    void ParseValues(Record& record, int32_t count, int depth) {
        for (int32_t index = 0; index < count;) {
            // Primitive members are written bare, with no record type in front. Array elements
            // have no member description and always start with a record type.
            const auto* member = record.description ? &record.description->members[index] : nullptr;
            if (member && member->type == MemberType::Primitive) {
                record.values[index++] = ParsePrimitive(member->primitive);
                continue;
            }
            switch (const RecordType type = TakeRecordType()) {
                case RecordType::Null: ++index; break;
                case RecordType::ShortNullRun: index += NullRun(Take<uint8_t>(), count - index); break;
                case RecordType::NullRun: index += NullRun(Take<int32_t>(), count - index); break;
                case RecordType::Reference: record.values[index++] = Reference{Take<int32_t>()}; break;
                // A record written in place is stored under its own id and leaves a `Reference`
                // here, so callers see no difference from one written elsewhere.
                default: record.values[index++] = ParseRecord(type, depth + 1);
            }
        }
    }

    // A run must stay within the positions that are left: with a count of 10 and the index at 4,
    // lengths 1 to 6 pass. A negative length would move the index back over positions already
    // filled.
    static int32_t NullRun(int32_t length, int32_t room) {
        Require(length > 0 && length <= room, "run of nulls out of bounds");
        return length;
    }

    Value ParsePrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: return Take<uint8_t>() != 0;
            case PrimitiveType::Int32: return Take<int32_t>();
            case PrimitiveType::Single: return Take<float>();
            case PrimitiveType::Decimal: return ParseDecimal();
        }
        throw FormatError("unknown primitive type");
    }

    Decimal ParseDecimal() {
        try {
            return Decimal::Parse(TakeText());
        } catch (const DecimalError& error) {
            throw FormatError(error.what());
        }
    }

    std::string_view rest;
    std::map<int32_t, Record>& records;
    std::set<int32_t> libraries;
};

// A record of kind `Class` has a description once parsing has succeeded, so the pointer needs no
// check.
const ClassDescription& DescriptionOf(const Record& object) {
    Require(object.kind == Record::Kind::Class, "a string or an array in place of an object");
    return *object.description;
}

}  // namespace

Document::Document(std::string_view bytes) {
    rootId = Parser(bytes, records).ParseStream();
}

const std::string& Document::className(const Record& object) {
    return DescriptionOf(object).name;
}

const std::string& Document::text(const Record& object, std::string_view member) const {
    const Record& string = child(object, member);
    if (string.kind != Record::Kind::String) WrongType(member);
    return string.text;
}

const Record& Document::child(const Record& object, std::string_view member) const {
    return resolve(primitive<Reference>(object, member));
}

// A null element and one past the array's end look the same, as neither has an entry. The pointers
// lead into this document's records and are good only as long as those are.
std::vector<const Record*> Document::elements(const Record& object, std::string_view member,
                                              int32_t count) const {
    const Record& array = child(object, member);
    if (array.kind != Record::Kind::Array) WrongType(member);
    Require(count >= 0, "negative element count");
    std::vector<const Record*> result;
    for (int32_t index = 0; index < count; ++index) {
        const auto element = array.values.find(index);
        Require(element != array.values.end(), "an element is missing");
        // Array elements are stored only as references, so the `get` cannot fail.
        result.push_back(&resolve(std::get<Reference>(element->second)));
    }
    return result;
}

void Document::WrongType(std::string_view member) {
    throw FormatError(fmt::format("member {} is null or of the wrong type", member));
}

// Throws when the class has no such member. With members a, b and c, of which b is null, the
// values hold keys 0 and 2; asking for b finds no key 1 and returns null.
const Value* Document::find(const Record& object, std::string_view member) {
    const auto& members = DescriptionOf(object).members;
    const auto named =
        std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.name == member; });
    if (named == members.end()) throw FormatError(fmt::format("member {} is missing", member));
    const auto value = object.values.find(static_cast<int32_t>(named - members.begin()));
    return value == object.values.end() ? nullptr : &value->second;
}

const Record& Document::resolve(Reference reference) const {
    const auto record = records.find(reference.id);
    Require(record != records.end(), "a record is missing");
    return record->second;
}

}  // namespace skarnwall::record_stream

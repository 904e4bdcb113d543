/*
 * Checks the save codec against reference files, each a .dat with a .json that lists its values.
 * ExpectListed walks a decoded record along the same Stored members that name its fields, and
 * encoding the result must give back the same bytes. The later tests cover values that the
 * references lack, then edit reference bytes with Replaced to see which changes are tolerated and
 * which end in a FormatError.
 */
#include "core/save/save_codec.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "core/save/stored_members.h"
#include "platform/files.h"
#include "platform/record_stream/reader.h"

namespace skarnwall {
namespace {

using namespace std::string_literals;
using nlohmann::json;
using record_stream::FormatError;

std::string Reference(const std::string& name) {
    return files::Read(SKARNWALL_SOURCE_DIR "/tests/data/saves/" + name);
}

/// Compares each member of a record with the value listed under its name.
struct ExpectListed {
    template <typename T>
    void operator()(const std::string& name, const T& field) const {
        SCOPED_TRACE(name);
        // Throws for a name the JSON does not list, so a stored member without a listed value
        // fails the test.
        const json& value = listed.at(name);
        if constexpr (requires { Stored<T>::kName; }) {
            const ExpectListed nested{value};
            // Members hands each member and its name to nested, which leads back into this
            // operator one level down.
            Stored<T>::Members(field, nested);
        } else if constexpr (std::is_same_v<T, std::vector<ResultLevel>>) {
            ASSERT_EQ(field.size(), value.size());
            // The operator looks values up by name, so each element is wrapped in a one-member
            // object under the same name; that temporary lasts until the call is over.
            for (size_t i = 0; i < field.size(); ++i) ExpectListed{{{name, value[i]}}}(name, field[i]);
        } else if constexpr (std::is_same_v<T, std::optional<AntiAirData>>) {
            EXPECT_EQ(field.has_value(), !value.is_null());
        } else if constexpr (std::is_same_v<T, Decimal>) {
            // Compared as text, so trailing zeros count: 0.5 and 0.50 differ.
            EXPECT_EQ(field.text(), value.get<std::string>());
        } else {
            EXPECT_EQ(field, value.get<T>());
        }
    }

    const json& listed;
};

std::string Replaced(std::string bytes, const std::string& old, const std::string& fresh) {
    // Changes the first occurrence only. When old is absent, find gives npos and replace throws
    // out_of_range, so a pattern that no longer matches the reference fails the test.
    return bytes.replace(bytes.find(old), old.size(), fresh);
}

TEST(SaveCodec, ReadsTheReferenceFilesToTheirListedValuesAndWritesTheSameBytes) {
    for (const std::string player : {"new-player/", "veteran/"}) {
        SCOPED_TRACE(player);
        const json listed{{"profile", json::parse(Reference(player + "system-data.json"))},
                          {"results", json::parse(Reference(player + "result-data.json"))}};
        const std::string profileBytes = Reference(player + "system-data.dat");
        const std::string resultBytes = Reference(player + "result-data.dat");
        ExpectListed{listed}("profile", DecodeProfile(profileBytes));
        ExpectListed{listed}("results", DecodeResults(resultBytes));
        EXPECT_EQ(EncodeProfile(DecodeProfile(profileBytes)), profileBytes);
        EXPECT_EQ(EncodeResults(DecodeResults(resultBytes)), resultBytes);
    }
    EXPECT_EQ(EncodeProfile(NewPlayerProfile("de")), Reference("new-player/system-data.dat"));
}

TEST(SaveCodec, KeepsWhatTheReferenceFilesDoNotShow) {
    SystemData profile = NewPlayerProfile("vi");
    profile.side = BattleSide::Right;
    profile.attack(2) = profile.antiAir(4);
    // One length byte carries 7 bits, up to 127, so 300 characters need a second one.
    profile.setting.locale = std::string(300, 'x');
    EXPECT_EQ(DecodeProfile(EncodeProfile(profile)), profile);

    // The unused tail of the list takes no record, one null, a short run and a long run.
    for (const int count : {4, 3, 5, 513}) {
        const ResultData results{std::vector<ResultLevel>(count, {.levelIndex = 7, .damage = "-0.50"_dec})};
        EXPECT_EQ(DecodeResults(EncodeResults(results)), results) << count;
    }
}

TEST(SaveCodec, AcceptsAnyLibraryNameAndAnyListCapacity) {
    std::string bytes = Reference("veteran/result-data.dat");
    // Decoded before the bytes change. The two names swapped below are both nine characters long,
    // so the length stored before each string stays right.
    const ResultData expected = DecodeResults(bytes);
    while (bytes.find("Skarnwall") != std::string::npos) bytes = Replaced(bytes, "Skarnwall", "Elsewhere");
    // The capacity goes from 16 to 2147483647. With 13 levels in the list, the run of nulls must
    // grow with it in the next step, from 3 to 2147483634.
    bytes = Replaced(bytes, "\x01\0\0\0\x10\0\0\0\x04"s, "\x01\0\0\0\xff\xff\xff\x7f\x04"s);
    bytes = Replaced(bytes, "\x0d\x03\x05", "\x0e\xf2\xff\xff\x7f\x05");
    EXPECT_EQ(DecodeResults(bytes), expected);
}

TEST(SaveCodec, RefusesDamagedAndHostileFiles) {
    const std::string profile = Reference("veteran/system-data.dat");
    const std::string results = Reference("veteran/result-data.dat");
    // Starts with the empty file and stops short of the whole one, which would decode.
    for (size_t length = 0; length < profile.size(); length += 7) {
        EXPECT_THROW(DecodeProfile(profile.substr(0, length)), FormatError) << "cut at " << length;
    }

    SystemData notANumber = NewPlayerProfile("en");
    notANumber.setting.music = std::numeric_limits<float>::quiet_NaN();
    // A class with one member of its own class, and then objects of it inside each other.
    std::string nested = profile.substr(0, profile.find("\x05\x01\0\0\0"s)) +
                         "\x05\x01\0\0\0\x01N\x01\0\0\0\x01n\x04\x01N\x02\0\0\0\x02\0\0\0"s;
    for (int32_t id = 2; id < 100000; ++id) {
        // The id is copied in the machine's byte order, which has to be little-endian to match the
        // literals around it. A decoder that recursed without a limit would go nearly 100000 calls
        // deep here.
        nested += "\x01" + std::string(reinterpret_cast<const char*>(&id), sizeof id) + "\x01\0\0\0"s;
    }

    // Entries made with Replaced differ from a readable profile in one spot, so the refusal comes
    // from that spot.
    const std::pair<const char*, std::string> profiles[] = {
        {"another root class", results},
        {"a missing member", Replaced(profile, "medal", "metal")},
        {"a missing record", Replaced(profile, "\x09\x0a\0\0\0"s, "\x09\x63\0\0\0"s)},
        {"a null record", Replaced(profile, "\x09\x0a\0\0\0"s, "\x0a")},
        {"a reference to the root", Replaced(profile, "\x09\x0a\0\0\0"s, "\x09\x01\0\0\0"s)},
        {"a malformed decimal", Replaced(profile, "12.75", "12,75")},
        {"a huge member count", Replaced(profile, "SystemData\x17\0\0\0"s, "SystemData\xff\xff\xff\x7f")},
        {"a huge string", Replaced(profile, "\x04side", "\xff\xff\xff\xff\x07side")},
        {"a volume that is no number", EncodeProfile(notANumber)},
        {"endless nesting", nested},
    };
    for (const auto& [fault, bytes] : profiles) EXPECT_THROW(DecodeProfile(bytes), FormatError) << fault;

    const std::string size = "\x0d\0\0\0\x0d\0\0\0"s;
    EXPECT_THROW(DecodeResults(Replaced(results, size, "\xff\xff\xff\x7f\0\0\0\0"s)), FormatError);
    // Read as a signed number, this size is -1.
    EXPECT_THROW(DecodeResults(Replaced(results, size, "\xff\xff\xff\xff\0\0\0\0"s)), FormatError);
    // 13 levels and 4 nulls make 17 entries for 16 places.
    EXPECT_THROW(DecodeResults(Replaced(results, "\x0d\x03\x05", "\x0d\x04\x05")), FormatError);
}

}  // namespace
}  // namespace skarnwall

// The driver's script language.

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <iostream>
#include <sstream>

#include "drive/driver.h"

namespace skarnwall {
namespace {

// A carriage return counts as a blank because `std::getline` strips only the newline, so a script
// with Windows line ends reads the same as any other.
constexpr std::string_view kBlanks = " \t\r";
/// Larger numbers are neither a place on the field nor a wait that would end.
constexpr float kLargestNumber = 1e6f;

/// A line, taken apart from the left.
class Words {
public:
    // On a line of nothing but blanks the search gives `npos`, and `npos + 1` wraps round to 0, so
    // the view comes out empty.
    explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
        Skip(0);
    }

    std::string_view remainder() const { return rest; }

    // Takes the first word off the line. `meaning` only serves the error text. At the last word
    // the search for a blank gives `npos`, and `substr` then takes all that is left.
    std::string_view Next(std::string_view meaning) {
        if (rest.empty()) throw DriveError(fmt::format("{} is missing", meaning));
        const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
        Skip(word.size());
        return word;
    }

    std::string_view Last(std::string_view meaning) {
        const std::string_view word = Next(meaning);
        End();
        return word;
    }

    // The whole word must be a number, so "12px" is refused. "nan" parses, but fails the
    // comparison with `least`; "inf" parses, but is above the upper limit.
    float LastNumber(std::string_view meaning, float least = -kLargestNumber) {
        const std::string_view word = Last(meaning);
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error == std::errc() && end == word.data() + word.size() && number >= least &&
            number <= kLargestNumber) {
            return number;
        }
        throw DriveError(fmt::format(R"(cannot take "{}" as {})", word, meaning));
    }

    void End() const {
        if (!rest.empty()) throw DriveError(fmt::format(R"(unexpected "{}")", rest));
    }

private:
    void Skip(size_t count) {
        // With nothing but blanks left the search gives `npos`; the minimum turns that into the
        // full length, as `remove_prefix` must not go past the end.
        rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks, count), rest.size()));
    }

    std::string_view rest;
};

// The words are views into the caller's line, which must outlive this call. A '#' makes a comment
// only as the first character that is not blank; further on it is part of a word.
void RunLine(Driver& driver, Words words, std::ostream& out) {
    if (words.remainder().empty() || words.remainder().starts_with('#')) return;
    const std::string_view command = words.Next("a command");
    if (command == "until") {
        const std::string_view name = words.Next("NAME");
        driver.Until(name, words.remainder());
    } else if (command == "tap") {
        driver.Tap(words.Last("NAME"));
    } else if (command == "drag") {
        const std::string_view name = words.Next("NAME");
        // On to a place on the field, or on to a control there, such as the spot that the advice shows.
        if (const std::string_view to = words.remainder();
            !to.empty() && std::isalpha(static_cast<unsigned char>(to.front())) != 0) {
            driver.Drag(name, words.Last("X"));
        } else {
            // A digit, a sign or a point is no letter, so "40" and "-3.5" come here, and so does
            // an empty remainder, which is then reported as a missing X.
            driver.Drag(name, words.LastNumber("X"));
        }
    } else if (command == "tap-field") {
        driver.TapField(words.LastNumber("X"));
    } else if (command == "wait") {
        // The lower limit of 0 refuses a negative wait but lets "wait 0" pass.
        driver.Wait(words.LastNumber("SECONDS", 0));
    } else if (command == "expect") {
        const std::string_view name = words.Next("NAME");
        driver.Expect(name, words.remainder());
    } else if (command == "dump") {
        words.End();
        // The flush hands the dump to whoever reads the output before the next command runs or
        // fails.
        out << driver.Dump() << std::flush;
    } else if (command == "shot") {
        if (words.remainder().empty()) throw DriveError("FILE is missing");
        // Takes the rest of the line as one name, so a file name may hold blanks.
        driver.Shot(std::string(words.remainder()));
    } else {
        throw DriveError("unknown command");
    }
}

}  // namespace

void Driver::RunScript(std::string_view script) {
    std::istringstream lines{std::string(script)};
    RunScript(lines, std::cout);
}

void Driver::RunScript(std::istream& script, std::ostream& out) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            RunLine(*this, Words(line), out);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {} ({}): {}", number, Words(line).remainder(), error.what()));
        }
    }
}

}  // namespace skarnwall

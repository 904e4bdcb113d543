/*
 * Loads JSON string tables, drops translations whose blanks differ from the fallback language's,
 * and looks texts up with the key itself as the last resort. `ReadEntries` turns each file into
 * one flat map, and the blank check runs once a folder is read. Both `text` methods and `Format`
 * go through the range version of `find`, which also notes gaps. The views that `text` returns
 * point into the tables or at the caller's key, so they last no longer than those.
 */
#include "platform/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/log.h"

namespace skarnwall {
namespace {

/// The file's JSON. A key that one object names twice is refused: the parser alone would keep the last and
/// drop the first without a word.
nlohmann::json ParseOnceEach(std::istream&& stream) {
    using Event = nlohmann::json::parse_event_t;
    // The keys seen so far in each object still open, the innermost last. Two groups may share a
    // key here, since each has its own set; `ReadEntries` catches that when it flattens them.
    std::vector<std::set<std::string, std::less<>>> open;
    return nlohmann::json::parse(stream, [&open](int, Event event, nlohmann::json& parsed) {
        if (event == Event::object_start) {
            open.emplace_back();
        } else if (event == Event::object_end) {
            open.pop_back();
        } else if (event == Event::key && !open.back().insert(parsed.get<std::string>()).second) {
            throw std::runtime_error(fmt::format("the key \"{}\" stands twice", parsed.get<std::string>()));
        }
        return true;
    });
}

// Group names are dropped and all entries share one map, so a key must be unique in the whole
// file: "ok" under both "menu" and "shop" throws.
Localization::Entries ReadEntries(const std::filesystem::path& file) {
    try {
        Localization::Entries entries;
        for (const auto& group : ParseOnceEach(std::ifstream(file))) {
            for (const auto& [key, text] : group.items()) {
                if (!entries.emplace(key, text.get<std::string>()).second) {
                    throw std::runtime_error(fmt::format("the key \"{}\" stands twice", key));
                }
            }
        }
        return entries;
    } catch (const std::exception& error) {
        // Parser errors, texts that are not strings and repeated keys all pass through here to
        // gain the file's name.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::optional<std::string> TryFormat(std::string_view words, std::string_view key, fmt::format_args figures) {
    try {
        return fmt::vformat(words, figures);
    } catch (const fmt::format_error& error) {
        log::Error(R"(the text "{}" of "{}" cannot take its figures: {})", words, key, error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::vector<std::string_view>> Blanks(std::string_view text) {
    std::vector<std::string_view> blanks;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter != '{' && letter != '}') continue;
        if (at + 1 < text.size() && text[at + 1] == letter) {
            // A doubled brace is skipped as a pair, so "{{{}" has one blank: the first two braces
            // pass here and the third opens it.
            ++at;
            continue;
        }
        const size_t close = text.find_first_of("{}", at + 1);
        // The next brace of either kind must be a closing one. "{a{b}" fails at its second "{",
        // "{a" for want of any, and a "}" that gets this far has no partner.
        if (letter == '}' || close == std::string_view::npos || text[close] == '{') return std::nullopt;
        blanks.push_back(text.substr(at + 1, close - at - 1));
        at = close;
    }
    return blanks;
}

void Localization::LoadTable(std::string name, const std::string& folder) {
    Table& table = tables[std::move(name)];
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".json") table[file.path().stem().string()] = ReadEntries(file.path());
    }
    // Waits for the whole folder, as the directory is listed in no set order and the fallback
    // language may come last.
    RefuseStrayBlanks(table);
}

void Localization::RefuseStrayBlanks(Table& table) {
    const auto fallback = table.find(kFallbackLocale);
    if (fallback == table.end()) return;
    for (auto& [code, entries] : table) {
        if (code == kFallbackLocale) continue;
        std::erase_if(entries, [&, &code = code](const auto& entry) {
            const auto& [key, words] = entry;
            const auto original = fallback->second.find(key);
            if (original == fallback->second.end()) return false;
            const auto blanks = Blanks(words);
            // Order counts: "{1} {0}" does not match "{0} {1}". A text with a stray brace has no
            // list of blanks and is dropped too.
            if (blanks && blanks == Blanks(original->second)) return false;
            log::Warning(
                R"(the {} text of "{}" has other blanks than the {} text "{}", which stands in for it)", code,
                key, kFallbackLocale, original->second);
            refusals.push_back(fmt::format("{}: {}", code, key));
            return true;
        });
    }
}

std::vector<std::string> Localization::locales() const {
    std::set<std::string> codes;
    for (const auto& [name, table] : tables) {
        for (const auto& [code, entries] : table) codes.insert(code);
    }
    return {codes.begin(), codes.end()};
}

bool Localization::Select(std::string_view code) {
    const bool known = std::ranges::count(locales(), code) > 0;
    if (known) selected = code;
    return known;
}

std::string_view Localization::text(std::string_view table, std::string_view key) const {
    const auto named = tables.find(table);
    // A range of one table, so that this lookup shares its fallback order and gap log with the
    // search through all tables.
    const std::string* entry = named == tables.end() ? nullptr : find(named, std::next(named), key);
    return entry ? std::string_view(*entry) : key;
}

std::string_view Localization::text(std::string_view key) const {
    const std::string* entry = find(tables.begin(), tables.end(), key);
    return entry ? std::string_view(*entry) : key;
}

std::string Localization::Format(std::string_view table, std::string_view key,
                                 fmt::format_args figures) const {
    const std::string_view own = text(table, key);
    if (auto filled = TryFormat(own, key, figures)) return *std::move(filled);
    const auto named = tables.find(table);
    const std::string* fallback = named == tables.end() ? nullptr : find(named->second, kFallbackLocale, key);
    // When `own` already is the fallback's text, a second try would only log the same error again.
    if (fallback && *fallback != own) {
        if (auto filled = TryFormat(*fallback, key, figures)) return *std::move(filled);
    }
    return std::string(own);
}

// Throws `std::out_of_range` for an unknown table or language.
const Localization::Entries& Localization::entries(const std::string& table, const std::string& code) const {
    return tables.at(table).at(code);
}

const std::string* Localization::find(const Table& table, std::string_view code, std::string_view key) const {
    const auto language = table.find(code);
    if (language == table.end()) return nullptr;
    const auto entry = language->second.find(key);
    return entry == language->second.end() ? nullptr : &entry->second;
}

const std::string* Localization::find(Tables::const_iterator first, Tables::const_iterator last,
                                      std::string_view key) const {
    // The selected language is tried in every table before the fallback in any: with "de"
    // selected, a German entry in the last table beats an English one in the first.
    for (auto named = first; named != last; ++named) {
        if (const std::string* entry = find(named->second, selected, key)) return entry;
    }
    if (!missing.contains(key)) {
        missing.emplace(key);
        log::Warning(R"(no "{}" text for the key "{}")", selected, key);
    }
    for (auto named = first; named != last; ++named) {
        if (const std::string* entry = find(named->second, kFallbackLocale, key)) return entry;
    }
    return nullptr;
}

}  // namespace skarnwall

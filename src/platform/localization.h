// String tables: one JSON file for each language, its entries gathered in named groups.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace skarnwall {

/// The blanks of a text in order, each without its braces: "{} of {:.1f}" has "" and ":.1f". None when a
/// brace stands alone or inside a blank; "{{" and "}}" are plain braces.
std::optional<std::vector<std::string_view>> Blanks(std::string_view text);

class Localization {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view kFallbackLocale = "en";

    /// Reads every `<locale code>.json` of the folder as the table `name`. Throws, naming a broken file. An
    /// entry whose blanks are not those of the fallback language's is logged and dropped, so that the
    /// fallback's stands in for it.
    void LoadTable(std::string name, const std::string& folder);
    /// The entries dropped so far, as "<code>: <key>".
    const std::vector<std::string>& refused() const { return refusals; }

    std::vector<std::string> locales() const;
    const std::string& locale() const { return selected; }
    /// False, and nothing changes, when no table has that language.
    bool Select(std::string_view code);

    /// The entry in the selected language, else in the fallback language, else the key itself.
    std::string_view text(std::string_view table, std::string_view key) const;
    /// The same from whichever table holds the key.
    std::string_view text(std::string_view key) const;
    /// The entry with its blanks filled in. It never throws: an entry that cannot take the figures gives way
    /// to the fallback language's, and that to the entry as it stands.
    std::string Format(std::string_view table, std::string_view key, fmt::format_args figures) const;
    /// What one language holds of a table, without the fallback.
    const Entries& entries(const std::string& table, const std::string& code) const;
    /// The keys asked for that the selected language lacks, each logged once.
    const std::set<std::string, std::less<>>& gaps() const { return missing; }

private:
    using Table = std::map<std::string, Entries, std::less<>>;
    using Tables = std::map<std::string, Table, std::less<>>;

    /// Drops what a table's languages hold with other blanks than the fallback's.
    void RefuseStrayBlanks(Table& table);
    const std::string* find(const Table& table, std::string_view code, std::string_view key) const;
    /// The entry of the first table in [first, last) that has one, in the selected language and then in the
    /// fallback.
    const std::string* find(Tables::const_iterator first, Tables::const_iterator last,
                            std::string_view key) const;

    Tables tables;
    std::string selected{kFallbackLocale};
    mutable std::set<std::string, std::less<>> missing;
    std::vector<std::string> refusals;
};

}  // namespace skarnwall

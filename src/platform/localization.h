// String tables: one JSON file for each language, its entries gathered in named groups.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace skarnwall {

class Localization {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view kFallbackLocale = "en";

    /// Reads every `<locale code>.json` of the folder as the table `name`. Throws, naming a broken file.
    void LoadTable(std::string name, const std::string& folder);

    std::vector<std::string> locales() const;
    const std::string& locale() const { return selected; }
    /// False, and nothing changes, when no table has that language.
    bool Select(std::string_view code);

    /// The entry in the selected language, else in the fallback language, else the key itself.
    std::string_view text(std::string_view table, std::string_view key) const;
    /// The same from whichever table holds the key.
    std::string_view text(std::string_view key) const;
    /// What one language holds of a table, without the fallback.
    const Entries& entries(const std::string& table, const std::string& code) const;
    /// The keys asked for that the selected language lacks, each logged once.
    const std::set<std::string, std::less<>>& gaps() const { return missing; }

private:
    using Table = std::map<std::string, Entries, std::less<>>;
    using Tables = std::map<std::string, Table, std::less<>>;

    const std::string* find(const Table& table, std::string_view code, std::string_view key) const;
    /// The entry of the first table in [first, last) that has one, in the selected language and then in the
    /// fallback.
    const std::string* find(Tables::const_iterator first, Tables::const_iterator last,
                            std::string_view key) const;

    Tables tables;
    std::string selected{kFallbackLocale};
    mutable std::set<std::string, std::less<>> missing;
};

}  // namespace skarnwall

// Loads and saves the player's profile and campaign results in the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/records/result_data.h"
#include "core/records/system_data.h"
#include "core/save/save_file.h"

namespace skarnwall {

/// What the player has to be told, the least grave first.
enum class SaveTrouble { WriteFailed, RestoredFromBackup, ResetToDefaults };

/// No operation throws over a file: the game goes on, and the trouble is reported.
class SaveSystem {
public:
    using Report = std::function<void(SaveTrouble)>;

    /// The device's language code chooses the locale of a new profile.
    SaveSystem(const std::filesystem::path& dataFolder, std::string deviceLanguage, Report onTrouble);

    /// A new player's profile, already saved.
    SystemData Init();
    SystemData LoadBinary();
    ResultData LoadResultBinary();

    /// Both tell whether the record reached the disk.
    bool SaveBinary(const SystemData& data);
    bool SaveResultBinary(const ResultData& data);

    /// The adjustment made to every profile that is read from a file.
    static void UpdateOldVersion(SystemData& data);

    const std::filesystem::path filePath;
    const std::filesystem::path filePathResult;

private:
    /// Reports a read that did not come from the file itself, and tells whether the file must be written
    /// anew.
    bool Recovering(SaveFile::Source source) const;
    bool Write(SaveFile& file, std::string_view bytes) const;

    SaveFile profileFile{filePath};
    SaveFile resultsFile{filePathResult};
    std::string systemLanguage;
    Report report;
};

}  // namespace skarnwall

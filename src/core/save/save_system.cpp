/*
 * Joins the codec to the two save files and decides what happens when reading fails. A load that
 * did not come from the main file is written back at once, and trouble goes to the report
 * callback. Without a readable profile the player gets a new one; without readable results, an
 * empty ResultData.
 */
#include "core/save/save_system.h"

#include "core/save/save_codec.h"
#include "platform/math.h"

namespace skarnwall {

SaveSystem::SaveSystem(const std::filesystem::path& dataFolder, std::string deviceLanguage, Report onTrouble)
    : filePath(dataFolder / "system-data.dat"),
      filePathResult(dataFolder / "result-data.dat"),
      systemLanguage(std::move(deviceLanguage)),
      report(std::move(onTrouble)) {}

SystemData SaveSystem::Init() {
    SystemData data = NewPlayerProfile(systemLanguage);
    SaveBinary(data);
    return data;
}

SystemData SaveSystem::LoadBinary() {
    std::optional<SystemData> stored;
    // stored is assigned only after decoding succeeds, so a damaged main file leaves it empty for
    // the backup to fill.
    const bool recovering =
        Recovering(profileFile.Read([&](std::string_view bytes) { stored = DecodeProfile(bytes); }));
    if (!stored) return Init();
    // Saves the profile as it was read. The adjustments below are not written here; they are
    // repeated at each load.
    if (recovering) SaveBinary(*stored);

    UpdateOldVersion(*stored);
    stored->setting.music = Clamp01(stored->setting.music);
    stored->setting.sound = Clamp01(stored->setting.sound);
    return *stored;
}

ResultData SaveSystem::LoadResultBinary() {
    ResultData data;
    // On a first start this writes an empty results file.
    if (Recovering(resultsFile.Read([&](std::string_view bytes) { data = DecodeResults(bytes); }))) {
        SaveResultBinary(data);
    }
    return data;
}

bool SaveSystem::SaveBinary(const SystemData& data) {
    return Write(profileFile, EncodeProfile(data));
}

bool SaveSystem::SaveResultBinary(const ResultData& data) {
    return Write(resultsFile, EncodeResults(data));
}

void SaveSystem::UpdateOldVersion(SystemData& data) {
    // A stored 0 becomes 3; any other balance is kept.
    if (data.initBalance == 0) data.initBalance = kDefaultInitBalance;
}

// NothingSaved also returns true but reports nothing, since a first start is no trouble.
bool SaveSystem::Recovering(SaveFile::Source source) const {
    if (source == SaveFile::Source::Backup) report(SaveTrouble::RestoredFromBackup);
    if (source == SaveFile::Source::NothingReadable) report(SaveTrouble::ResetToDefaults);
    return source != SaveFile::Source::File;
}

bool SaveSystem::Write(SaveFile& file, std::string_view bytes) const {
    const bool written = file.Write(bytes);
    if (!written) report(SaveTrouble::WriteFailed);
    return written;
}

}  // namespace skarnwall

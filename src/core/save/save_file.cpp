/*
 * Reads a save file with its backup as a fallback, and replaces it without losing an unreadable
 * one. Read records in two flags which files were damaged, and Write uses them to decide where the
 * old files go. Read must therefore come before Write on the same object, or a damaged file would
 * become the backup.
 */
#include "core/save/save_file.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/record_stream/reader.h"

namespace skarnwall {
namespace {

/// Real files hold a few kilobytes.
constexpr size_t kMaxSaveBytes = size_t{1} << 20;

// Exceptions other than these two pass through to the caller.
bool TryRead(const std::filesystem::path& path, const SaveFile::Decode& decode) {
    try {
        decode(files::Read(path, kMaxSaveBytes));
        return true;
    } catch (const FileError& error) {
        log::Warning("Unreadable save file {}", error.what());
    } catch (const record_stream::FormatError& error) {
        log::Warning("Unreadable save file {}: {}", path.string(), error.what());
    }
    return false;
}

// Takes the first free number: if unreadable-1 exists, the name ends in unreadable-2.
std::filesystem::path UnusedAsideName(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = fmt::format("{}.unreadable-{}", path.string(), number);
        if (!files::Exists(name)) return name;
    }
}

}  // namespace

// backupPath is built from the path member, so path must stay declared before it.
SaveFile::SaveFile(std::filesystem::path file) : path(std::move(file)), backupPath(path.string() + ".bak") {}

SaveFile::Source SaveFile::Read(const Decode& decode) {
    if (!files::Exists(path)) return Source::NothingSaved;
    fileDamaged = !TryRead(path, decode);
    if (!fileDamaged) return Source::File;
    if (!files::Exists(backupPath)) return Source::NothingReadable;
    backupDamaged = !TryRead(backupPath, decode);
    return backupDamaged ? Source::NothingReadable : Source::Backup;
}

bool SaveFile::Write(std::string_view bytes) {
    try {
        // Moved away first, because the replaced file may go to this very path.
        if (backupDamaged && files::Exists(backupPath))
            files::Rename(backupPath, UnusedAsideName(backupPath));
        backupDamaged = false;
        // With a damaged file the old one goes aside and the readable backup stays. The flag is
        // cleared only after success, so a failed write is retried the same way.
        files::WriteAtomically(path, bytes, fileDamaged ? UnusedAsideName(path) : backupPath);
        fileDamaged = false;
        return true;
    } catch (const FileError& error) {
        log::Warning("Could not save {}", error.what());
        return false;
    }
}

}  // namespace skarnwall

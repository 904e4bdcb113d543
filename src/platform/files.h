// Whole-file reads, and writes that a crash or a full disk cannot leave half done.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skarnwall {

/// The message names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace files {

inline constexpr size_t kDefaultMaxBytes = size_t{64} << 20;

/// False also when the answer cannot be had.
bool Exists(const std::filesystem::path& path);

/// Throws `FileError` for anything but a readable regular file of at most `maxBytes`.
std::string Read(const std::filesystem::path& path, size_t maxBytes = kDefaultMaxBytes);

/// At every moment `path` holds either its old bytes or all the new ones, and on return they are on the disk.
/// Missing folders are made. The old file, if any, lives on as `keepOldAs`. Throws `FileError`.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                     const std::filesystem::path& keepOldAs = {});

/// Replaces any file at `to`. Throws `FileError`.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

/// Returns whether a file was removed.
bool Remove(const std::filesystem::path& path);

}  // namespace files
}  // namespace skarnwall

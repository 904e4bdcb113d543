// One save file with its backup. The file is never half written, and one that cannot be read is never lost.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace skarnwall {

class SaveFile {
public:
    enum class Source { File, Backup, NothingReadable, NothingSaved };

    /// Takes a file's bytes, or throws `record_stream::FormatError`.
    using Decode = std::function<void(std::string_view bytes)>;

    explicit SaveFile(std::filesystem::path file);

    /// Decodes the file or, if that is unreadable, its backup, and tells which it was.
    Source Read(const Decode& decode);

    /// The file that is replaced becomes the backup; if it was found unreadable, it is set aside instead.
    /// On failure the old file stays whole, the reason is logged and the result is false.
    bool Write(std::string_view bytes);

private:
    std::filesystem::path path;
    std::filesystem::path backupPath;
    /// The last `Read` found these unreadable, and they are not yet set aside.
    bool fileDamaged = false;
    bool backupDamaged = false;
};

}  // namespace skarnwall

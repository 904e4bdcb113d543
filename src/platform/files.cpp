#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace skarnwall::files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& path, std::string_view reason) {
    throw FileError(fmt::format("{}: {}", path.string(), reason));
}

void Check(const fs::path& path, const std::error_code& error) {
    if (error) Fail(path, error.message());
}

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
auto Call(const fs::path& path, auto systemCall) {
    for (;;) {
        const auto result = systemCall();
        if (result >= 0) return result;
        if (errno != EINTR) Fail(path, std::generic_category().message(errno));
    }
}

class OpenFile {
public:
    /// Opening never blocks, even if the path turns out to be a pipe.
    OpenFile(fs::path file, int flags)
        : path(std::move(file)),
          descriptor(Call(path, [&] { return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666); })) {
    }
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll(size_t maxBytes) {
        struct stat status {};
        Call(path, [&] { return ::fstat(descriptor, &status); });
        if (!S_ISREG(status.st_mode)) Fail(path, "not a regular file");
        if (std::cmp_greater(status.st_size, maxBytes)) Fail(path, "file too large");

        std::string bytes(static_cast<size_t>(status.st_size), '\0');
        for (size_t done = 0; done < bytes.size();) {
            const auto count =
                Call(path, [&] { return ::read(descriptor, &bytes[done], bytes.size() - done); });
            if (count == 0) Fail(path, "file shrank while it was read");
            done += static_cast<size_t>(count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            bytes.remove_prefix(Call(path, [&] { return ::write(descriptor, bytes.data(), bytes.size()); }));
        }
    }

    /// Also brings out write errors that the system had put off.
    void Sync() {
        Call(path, [&] { return ::fsync(descriptor); });
    }

    /// Some file systems report a failed write only here.
    void Close() {
        const int result = ::close(std::exchange(descriptor, -1));
        // After an interruption the descriptor is gone all the same.
        if (result != 0 && errno != EINTR) Fail(path, std::generic_category().message(errno));
    }

private:
    fs::path path;
    int descriptor;
};

/// A file under construction beside `target`, which is removed unless it is committed.
class StagedFile {
public:
    /// The process id would make the name unique, but then every crash would leave litter behind.
    explicit StagedFile(const fs::path& file) : target(file), path(fs::path(file) += ".tmp") { Remove(path); }
    ~StagedFile() { Remove(path); }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void Write(std::string_view bytes) {
        OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
        file.WriteAll(bytes);
        file.Sync();
        file.Close();
    }

    /// Takes the contents of `source`, by a second name for the same file where the file system has those.
    void Duplicate(const fs::path& source) {
        if (::link(source.c_str(), path.c_str()) != 0) Write(Read(source));
    }

    void Commit() { Rename(path, target); }

private:
    fs::path target;
    fs::path path;
};

}  // namespace

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string Read(const fs::path& path, size_t maxBytes) {
    return OpenFile(path, O_RDONLY).ReadAll(maxBytes);
}

void WriteAtomically(const fs::path& path, std::string_view bytes, const fs::path& keepOldAs) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    Check(folder, error);

    StagedFile fresh(path);
    fresh.Write(bytes);
    if (!keepOldAs.empty() && Exists(path)) {
        StagedFile old(keepOldAs);
        old.Duplicate(path);
        old.Commit();
    }
    fresh.Commit();
    // A rename is durable only once its folder is.
    OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
    directory.Sync();
    directory.Close();
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    Check(to, error);
}

bool Remove(const fs::path& path) {
    return ::unlink(path.c_str()) == 0;
}

}  // namespace skarnwall::files

// A new empty folder that is removed again with all it holds.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace skarnwall {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "skarnwall-XXXXXX";
        // `mkdtemp` writes the real name over the X's, so it needs a buffer of its own to change.
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
        folder = pattern;
    }

    ~TemporaryFolder() {
        std::error_code ignored;
        // The overload with an error code does not report failure by throwing, which would end the
        // program inside a destructor.
        std::filesystem::remove_all(folder, ignored);
    }

    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace skarnwall

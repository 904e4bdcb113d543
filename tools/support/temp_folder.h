// A fresh, empty folder that is removed with everything in it when its owner is done.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace skarnwall {

class TempFolder {
public:
    TempFolder() = default;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    const std::filesystem::path path = Make();

private:
    static std::filesystem::path Make() {
        std::string name = std::filesystem::temp_directory_path() / "skarnwall-XXXXXX";
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        return name;
    }
};

}  // namespace skarnwall

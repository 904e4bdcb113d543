// Where the game's files are on this machine. Every path returned is absolute.
#pragma once

#include <string>

namespace skarnwall {

/// Found from the program's own place: beside it in a build tree, or under its install prefix.
std::string FindAssetFolder();

/// Makes the folder if need be. An empty wish means the user's data folder by the XDG convention.
std::string PrepareDataFolder(const std::string& wish);

/// The `file://` address of an absolute path.
std::string FileUrl(const std::string& path);

}  // namespace skarnwall

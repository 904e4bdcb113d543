// Reads the installation's settings: `settings.json` among the assets, and a file that overrides its fields.
#pragma once

#include <string>

#include "core/settings.h"

namespace skarnwall {

/// `overrideFile` may be empty. An empty content address means the content that ships with the game.
/// Throws with one line that names the file and the field.
Settings LoadSettings(const std::string& assetFolder, const std::string& overrideFile);

}  // namespace skarnwall

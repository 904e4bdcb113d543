// An X server of a test's own, without a window manager unless the test starts one.
#pragma once

#include <string>

#include "desktop/graphics/bitmap.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace skarnwall {

class XServer {
public:
    /// `screen` as Xvfb takes it, such as 1920x1080x24.
    explicit XServer(const std::string& screen);

    /// As DISPLAY takes it.
    const std::string& display() const { return name; }
    /// A shell command for it; its exit code.
    int Run(const std::string& command) const;
    /// What the screen shows now.
    Bitmap Screen() const;

private:
    TempFolder folder;
    Process server;
    std::string name;
};

}  // namespace skarnwall

/*
 * Starts Xvfb on a display number that it picks itself, runs shell commands against it and reads
 * its screen as a bitmap. The server reports the number on its standard output and mirrors the
 * screen into a file in `folder`. `Screen` decodes that file on each call with `WindowDump`, which
 * takes sizes, byte order and colour masks from the file's header.
 */
#include "support/x_server.h"

#include <bit>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "platform/files.h"

namespace skarnwall {
namespace {

/// The screen as Xvfb keeps it in a file: the header of an X window dump, a colour map that true colour does
/// not use, then rows of pixels.
class WindowDump {
public:
    explicit WindowDump(std::string file) : bytes(std::move(file)) {
        // The length is tested first, because `field` reads without a bounds check. The 25 fields
        // of 4 bytes need 100 bytes.
        if (bytes.size() < kHeaderFields * kWord || field(kVersion) != 7 || field(kBitsPerPixel) != 32)
            throw std::runtime_error("not a dump of a true-colour screen");
    }

    Bitmap Pixels() const {
        Bitmap bitmap(static_cast<int>(field(kWidth)), static_cast<int>(field(kHeight)));
        // With a header of 160 bytes and 256 colours, the pixels would start at 160 + 256 * 12 =
        // 3232.
        const size_t first = field(kHeaderSize) + field(kColors) * kColorSize;
        // A row may be padded beyond its pixels, so the step from row to row comes from the header
        // and not from the width.
        const size_t row = field(kBytesPerLine);
        if (bytes.size() < first + row * bitmap.height)
            throw std::runtime_error("a screen dump is cut short");
        const auto channel = [](std::uint32_t pixel, std::uint32_t mask) {
            // Shifting by the mask's trailing zeros brings the channel down to the lowest byte:
            // pixel 0x123456 with mask 0xff0000 gives 0x120000, then 0x12.
            return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
        };
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const std::uint32_t pixel = word(first + y * row + x * kWord, field(kByteOrder) != 0);
                bitmap.at(x, y) = {channel(pixel, field(kRedMask)), channel(pixel, field(kGreenMask)),
                                   channel(pixel, field(kBlueMask)), 255};
            }
        }
        return bitmap;
    }

private:
    enum Field {
        kHeaderSize = 0,
        kVersion = 1,
        kWidth = 4,
        kHeight = 5,
        kByteOrder = 7,
        kBitsPerPixel = 11,
        kBytesPerLine = 12,
        kRedMask = 14,
        kGreenMask = 15,
        kBlueMask = 16,
        kColors = 19,
        kHeaderFields = 25,
    };
    static constexpr size_t kWord = 4;
    static constexpr size_t kColorSize = 12;

    /// The header is written with the most significant byte first.
    std::uint32_t field(Field at) const { return word(static_cast<size_t>(at) * kWord, true); }
    std::uint32_t word(size_t at, bool mostFirst) const {
        std::uint32_t value = 0;
        for (int byte = 0; byte < 4; ++byte) {
            // With the least significant byte first, the bytes 56 34 12 00 are read backwards and
            // give 0x00123456. The cast keeps a byte of 0x80 or more from being sign-extended over
            // the others.
            const auto part = static_cast<std::uint8_t>(bytes[at + (mostFirst ? byte : 3 - byte)]);
            value = value << 8 | part;
        }
        return value;
    }

    std::string bytes;
};

}  // namespace

// `folder` is declared before `server`, so it exists when its path is passed here, and it is
// removed only after the server has been terminated.
XServer::XServer(const std::string& screen)
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-fbdir", folder.path, "-nolisten", "tcp",
              "-noreset"}) {
    const bool started = Eventually([&] {
        std::istringstream lines(server.output());
        for (std::string line; std::getline(lines, line);) {
            // Error messages land in the same output, so only a line that starts with a digit
            // counts as the number: "99" becomes ":99".
            if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) name = ":" + line;
        }
        return !name.empty();
    });
    if (!started) throw std::runtime_error("Xvfb did not start: " + server.output());
}

int XServer::Run(const std::string& command) const {
    // `env` sets the display for this one command and leaves the test's own environment alone.
    return Process({"env", "DISPLAY=" + name, "sh", "-c", command}).Wait();
}

Bitmap XServer::Screen() const {
    return WindowDump(files::Read(folder / "Xvfb_screen0")).Pixels();
}

}  // namespace skarnwall

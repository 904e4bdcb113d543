/*
 * Measures and decodes picture files, picking the decoder by the first two bytes. JPEG goes to
 * `JpegReader`, which shrinks while decoding; anything else is tried as PNG, decoded whole and
 * then halved. Both check the claimed size before they make room for pixels, and both answer
 * failure with an empty optional.
 */
#include "desktop/graphics/picture_file.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE declared first.
#include <jpeglib.h>

namespace skarnwall {
namespace {

constexpr unsigned kLongestSide = 8192;
// `CheckPicture` decodes a JPEG at this scale to find damage cheaply: a side of 8192 becomes 1024,
// so the pixels take a 64th of the memory.
constexpr int kMostHalvings = 3;
constexpr std::string_view kJpegSignature = "\xff\xd8";

/// libjpeg scales while it decodes, and unlike SDL_image it tells when a file ends early.
class JpegReader {
public:
    JpegReader(std::string_view bytes, int halvings) {
        decoder.err = jpeg_std_error(&errors);
        // The error callbacks are static and find their reader through this pointer. It and `err`
        // are set before the decoder is created, which keeps both and may already report an error.
        decoder.client_data = this;
        errors.error_exit = GiveUp;
        errors.emit_message = [](j_common_ptr common, int level) {
            if (level < 0) GiveUp(common);  // a warning: the data is corrupt
        };
        // An error in `Read` comes back here as a non-zero result, and the half-filled bitmap is
        // dropped. Both branches then reach the destroy call, so libjpeg's memory is released
        // either way.
        if (setjmp(escape) == 0) {
            Read(bytes, halvings);
        } else {
            bitmap.reset();
        }
        jpeg_destroy_decompress(&decoder);
    }

    std::optional<Bitmap> bitmap;
    PictureSize fullSize{};

private:
    // libjpeg requires that its error handler does not return, hence the jump.
    [[noreturn]] static void GiveUp(j_common_ptr common) {
        std::longjmp(static_cast<JpegReader*>(common->client_data)->escape, 1);
    }

    /// `GiveUp` jumps out of this, so no local here may have a destructor.
    void Read(std::string_view bytes, int halvings) {
        jpeg_create_decompress(&decoder);
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&decoder, TRUE);
        // Leaves `bitmap` empty, which callers take as failure.
        if (decoder.image_width > kLongestSide || decoder.image_height > kLongestSide) return;
        fullSize = {static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height)};
        decoder.out_color_space = JCS_EXT_RGBA;
        decoder.scale_num = 1;
        // Three halvings give a scale of 1/8. libjpeg rounds sizes up, so 1001 becomes 126, the
        // same as `Halved` gives in steps: 501, 251, 126.
        decoder.scale_denom = 1u << halvings;
        jpeg_start_decompress(&decoder);
        bitmap.emplace(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height));
        for (int y = 0; y < bitmap->height; ++y) {
            // The chosen colour space matches `Pixel` byte for byte, so rows are decoded in place
            // without a buffer.
            auto* row = reinterpret_cast<JSAMPROW>(&bitmap->at(0, y));
            jpeg_read_scanlines(&decoder, &row, 1);
        }
        jpeg_finish_decompress(&decoder);
    }

    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    std::jmp_buf escape{};
};

/// Asked before decoding, since a small file can claim gigabytes of pixels.
bool PngFitsTexture(std::string_view bytes) {
    constexpr size_t kWidthAt = 16;
    constexpr size_t kHeightAt = 20;
    // PNG stores numbers with the highest byte first: 00 00 05 00 is 1280.
    const auto number = [bytes](size_t at) {
        unsigned value = 0;
        for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    // The length comes first, since `substr` throws for a start beyond the end.
    return bytes.size() > kHeightAt && number(kWidthAt) <= kLongestSide && number(kHeightAt) <= kLongestSide;
}

}  // namespace

std::optional<PictureSize> CheckPicture(std::string_view bytes) {
    if (bytes.starts_with(kJpegSignature)) {
        const JpegReader reader(bytes, kMostHalvings);
        // The size comes from the file's header, as the test bitmap is only an eighth of it.
        return reader.bitmap ? std::optional(reader.fullSize) : std::nullopt;
    }
    const std::optional<Bitmap> bitmap = DecodePictureFile(bytes, 0);
    return bitmap ? std::optional(PictureSize{bitmap->width, bitmap->height}) : std::nullopt;
}

std::optional<Bitmap> DecodePictureFile(std::string_view bytes, int halvings) {
    if (bytes.starts_with(kJpegSignature)) return JpegReader(bytes, halvings).bitmap;
    std::optional<Bitmap> bitmap = PngFitsTexture(bytes) ? DecodePng(bytes) : std::nullopt;
    for (int i = 0; bitmap && i < halvings; ++i) bitmap = Halved(*bitmap);
    return bitmap;
}

}  // namespace skarnwall

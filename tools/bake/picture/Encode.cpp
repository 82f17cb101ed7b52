/*
 * Encodes images as PNG or JPEG by the file's extension, and reads PNGs back. The PNG is put
 * together here from its chunks, with libdeflate for compression and checksums, while libjpeg
 * writes the JPEG. Since images are premultiplied, the PNG path divides the alpha out again and
 * the JPEG path adds the white that shows through.
 */
#include "bake/picture/Encode.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <libdeflate.h>

#include "bake/base/Error.h"

namespace bake {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kDeflateLevel = 6;

std::string bigEndian(uint32_t n) {
    return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
            static_cast<char>(n)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, but the checksum covers the type as well. Numbers in a PNG
    // are big-endian.
    return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

/// Straight RGBA, each byte as its difference from the one to its left (PNG's filter 1).
std::string pngRows(const Image& image) {
    std::string rows;
    // Four bytes for each pixel, and one filter byte for each row.
    rows.reserve(image.pixels.size() * 4 + image.height);
    for (int y = 0; y < image.height; ++y) {
        rows += '\1';
        // Starts at zero on every row, as the filter takes the pixel left of the first one to be
        // zero.
        std::array<uint32_t, 4> left{};
        for (int x = 0; x < image.width; ++x) {
            const uint32_t pixel = image.at(x, y), alpha = pixel >> 24;
            const auto straight = [&](int shift) {
                // Half of alpha is added to round to nearest: a premultiplied 64 at alpha 128
                // gives (16320 + 64) / 128 = 128. Alpha 0 is set apart because it would divide by
                // zero.
                return alpha == 0 ? 0 : ((pixel >> shift & 255) * 255 + alpha / 2) / alpha;
            };
            const std::array rgba{straight(16), straight(8), straight(0), alpha};
            for (int i = 0; i < 4; ++i) {
                // The difference wraps modulo 256: from 250 to 4 is -246, stored as 10, and a
                // reader adding 10 to 250 gets 4 again.
                rows += static_cast<char>(rgba[i] - left[i]);
                left[i] = rgba[i];
            }
        }
    }
    return rows;
}

std::string encodePng(const Image& image) {
    const std::string rows = pngRows(image);
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> deflater(
        libdeflate_alloc_compressor(kDeflateLevel), libdeflate_free_compressor);
    // The bound is the worst case, so compression always has room. The string is then cut to the
    // length really used.
    std::string packed(libdeflate_zlib_compress_bound(deflater.get(), rows.size()), '\0');
    packed.resize(libdeflate_zlib_compress(deflater.get(), rows.data(), rows.size(), packed.data(),
                                           packed.size()));

    // Bit depth 8 and colour type 6, which is RGBA, then the standard compression and filter
    // methods and no interlacing.
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" +
           pngChunk("IHDR", bigEndian(image.width) + bigEndian(image.height) + eightBitRgba) +
           pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

std::string encodeJpeg(const Image& image) {
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &bytes, &length);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // Needs the input colour space set above, and overwrites quality and sampling, so those must
    // be set after it.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    // Colour at full resolution keeps drawn lines clean.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg.optimize_coding = TRUE;

    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row;
    for (int y = 0; y < image.height; ++y) {
        row.clear();
        for (int x = 0; x < image.width; ++x) {
            const uint32_t pixel = image.at(x, y), white = 255 - (pixel >> 24);
            // Premultiplied colour on white is the colour plus what alpha leaves open: 64 at alpha
            // 128 gives 64 + 127 = 191. A colour is at most its alpha, so the sum stays within
            // 255.
            for (int shift : {16, 8, 0}) row.push_back((pixel >> shift & 255) + white);
        }
        JSAMPROW scanline = row.data();
        jpeg_write_scanlines(&jpeg, &scanline, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The buffer and its length are final only after jpeg_finish_compress. libjpeg leaves the
    // buffer to the caller, hence the free below.
    std::string file(bytes, bytes + length);
    std::free(bytes);
    return file;
}

}  // namespace

void writeImage(const fs::path& file, const Image& image) {
    if (file.extension() == ".png") return writeFile(file, encodePng(image));
    if (file.extension() == ".jpg") return writeFile(file, encodeJpeg(image));
    throw Error(file.filename().string() + " is neither .png nor .jpg");
}

Image readPng(const fs::path& file) {
    const Surface png(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(png.get())) throw Error("cannot read " + file.string());
    Image image(
        {cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get())});
    // Painting onto an image of our own turns whatever pixel format cairo loaded into
    // premultiplied ARGB.
    const Canvas canvas = canvasOn(image);
    cairo_set_source_surface(canvas.get(), png.get(), 0, 0);
    cairo_paint(canvas.get());
    return image;
}

}  // namespace bake

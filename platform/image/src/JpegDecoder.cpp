// JPEG through libjpeg-turbo. libjpeg reports fatal errors through a callback that must not
// return, so the decoding runs in plain functions that jump back with longjmp and hold no C++
// objects; the header is read first, the limits are checked, and only then the pixels are
// allocated and decoded in a second run.
#include <stdio.h>  // jpeglib.h needs FILE

#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

#include "PictureDecoders.h"
#include "core/Utf.h"

namespace image::detail {

namespace {

// Damaged data makes libjpeg warn and go on; after this many warnings the picture is refused.
constexpr int kMaxJpegWarnings = 100;
// Progressive pictures may hold any number of scans, each a pass over the whole picture.
constexpr int kMaxJpegScans = 256;
// Working memory libjpeg may use beyond the pixels.
constexpr long kMaxJpegWorkMemory = 256L << 20;

struct JpegRun {
    jpeg_error_mgr errors;  // first: libjpeg hands the callbacks a pointer to it
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    int warnings;
    // What the run found and wrote.
    JDIMENSION width;
    JDIMENSION height;
    bool adobeInverted;
};

JpegRun* runOf(j_common_ptr info) { return reinterpret_cast<JpegRun*>(info->err); }

[[noreturn]] void failRun(j_common_ptr info, const char* message)
{
    JpegRun* run = runOf(info);
    std::strncpy(run->message, message, sizeof run->message - 1);
    run->message[sizeof run->message - 1] = '\0';
    std::longjmp(run->jump, 1);
}

[[noreturn]] void onError(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    failRun(info, message);
}

void onMessage(j_common_ptr info, int level)
{
    if (level >= 0) return;  // trace messages
    if (++runOf(info)->warnings > kMaxJpegWarnings) failRun(info, "too many warnings about damaged data");
}

void onProgress(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans)
        failRun(info, "too many scans");
}

// One run over the data: the header only when target is null, else the pixels into target
// (width * height * 4 bytes). False with run.message on failure.
bool runJpeg(const std::vector<uint8_t>& bytes, JpegRun& run, uint8_t* target)
{
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&run.errors);
    run.errors.error_exit = onError;
    run.errors.emit_message = onMessage;
    run.warnings = 0;
    run.message[0] = '\0';
    if (setjmp(run.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxJpegWorkMemory;
    run.progress.progress_monitor = onProgress;
    info.progress = &run.progress;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    run.width = info.image_width;
    run.height = info.image_height;
    run.adobeInverted = info.saw_Adobe_marker;
    if (target) {
        bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
        info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
        jpeg_start_decompress(&info);
        if (info.output_width != run.width || info.output_height != run.height || info.output_components != 4)
            failRun(reinterpret_cast<j_common_ptr>(&info), "unexpected output layout");
        size_t stride = size_t(run.width) * 4;
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = target + size_t(info.output_scanline) * stride;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        if (cmyk) {
            // CMYK rows to BGRA; Adobe writes the inks inverted.
            for (size_t i = 0; i < size_t(run.width) * run.height * 4; i += 4) {
                uint8_t* p = target + i;
                unsigned c = p[0], m = p[1], y = p[2], k = p[3];
                if (!run.adobeInverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
                p[0] = static_cast<uint8_t>(y * k / 255);
                p[1] = static_cast<uint8_t>(m * k / 255);
                p[2] = static_cast<uint8_t>(c * k / 255);
                p[3] = 255;
            }
        }
    }
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

Pixels decode_jpeg(const std::vector<uint8_t>& bytes)
{
    JpegRun run{};
    if (!runJpeg(bytes, run, nullptr)) throw_image_error(kJpegPicture, core::utf8_to_utf16(run.message));
    Pixels pixels = allocate_pixels(run.width, run.height, kJpegPicture);
    if (!runJpeg(bytes, run, pixels.bgra.data())) throw_image_error(kJpegPicture, core::utf8_to_utf16(run.message));
    return pixels;
}

}  // namespace image::detail

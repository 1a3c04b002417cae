// GIF through giflib, record by record: the extensions before the first image give its
// transparent colour, the first image is decoded line by line onto the logical screen, and the
// rest of the file is not read (no frame list is built, however many frames the file claims).
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "PictureDecoders.h"
#include "core/String.h"
#include "core/Utf.h"

namespace image::detail {

namespace {

constexpr int kNoTransparency = -1;
constexpr GifByteType kTransparencyFlag = 1;
// Interlaced images store every eighth row from 0, every eighth from 4, every fourth from 2, then
// every second from 1.
constexpr int kInterlaceStart[] = {0, 4, 2, 1};
constexpr int kInterlaceStep[] = {8, 8, 4, 2};

struct Input {
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
};

int readInput(GifFileType* gif, GifByteType* buffer, int length)
{
    auto* input = static_cast<Input*>(gif->UserData);
    size_t count = std::min(size_t(std::max(length, 0)), input->bytes.size() - input->at);
    std::memcpy(buffer, input->bytes.data() + input->at, count);
    input->at += count;
    return static_cast<int>(count);
}

[[noreturn]] void fail(int error)
{
    const char* text = GifErrorString(error);
    throw_image_error(kGifPicture, text ? core::utf8_to_utf16(text) : u"error " + core::string_ito(error));
}

class GifFile {
public:
    explicit GifFile(Input& input)
    {
        int error = 0;
        gif_ = DGifOpen(&input, readInput, &error);
        if (!gif_) fail(error);
    }
    ~GifFile()
    {
        int error = 0;
        DGifCloseFile(gif_, &error);
    }
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;

    GifFileType* get() const noexcept { return gif_; }
    void check(int result) const
    {
        if (result != GIF_OK) fail(gif_->Error);
    }

private:
    GifFileType* gif_;
};

// The transparent colour a graphic control extension sets, else the one given.
int transparencyOf(const GifByteType* block, int current)
{
    // block[0] is the length; then flags, delay (2 bytes), transparent index.
    if (!block || block[0] < 4) return current;
    return (block[1] & kTransparencyFlag) ? block[4] : kNoTransparency;
}

// The first image on the logical screen. The screen is made once the image's first line is
// decoded, so that a header claiming a large screen costs nothing until the file shows image data.
Pixels decodeFirstImage(const GifFile& gif, int transparent)
{
    gif.check(DGifGetImageDesc(gif.get()));
    const GifImageDesc& image = gif.get()->Image;
    const ColorMapObject* colors = image.ColorMap ? image.ColorMap : gif.get()->SColorMap;
    if (!colors || !colors->Colors) throw_image_error(kGifPicture, u"the first image has no colour table");
    check_pixel_limit(image.Width, image.Height, kGifPicture);
    std::vector<GifPixelType> line(size_t(image.Width));
    Pixels screen;
    auto readLine = [&](int row) {
        gif.check(DGifGetLine(gif.get(), line.data(), image.Width));
        if (screen.bgra.empty()) screen = allocate_pixels(gif.get()->SWidth, gif.get()->SHeight, kGifPicture);
        int y = image.Top + row;
        for (int x = 0; x < image.Width; ++x) {
            int index = line[size_t(x)];
            int screenX = image.Left + x;
            if (index == transparent || index >= colors->ColorCount || screenX >= screen.size.cx || y >= screen.size.cy)
                continue;
            const GifColorType& color = colors->Colors[index];
            uint8_t* pixel = screen.bgra.data() + (size_t(y) * size_t(screen.size.cx) + size_t(screenX)) * 4;
            pixel[0] = color.Blue;
            pixel[1] = color.Green;
            pixel[2] = color.Red;
            pixel[3] = 255;
        }
    };
    if (image.Interlace) {
        for (int pass = 0; pass < 4; ++pass)
            for (int row = kInterlaceStart[pass]; row < image.Height; row += kInterlaceStep[pass]) readLine(row);
    } else {
        for (int row = 0; row < image.Height; ++row) readLine(row);
    }
    return screen;
}

}  // namespace

Pixels decode_gif(const std::vector<uint8_t>& bytes)
{
    Input input{bytes};
    GifFile gif(input);
    int transparent = kNoTransparency;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        gif.check(DGifGetRecordType(gif.get(), &record));
        if (record == IMAGE_DESC_RECORD_TYPE) return decodeFirstImage(gif, transparent);
        if (record == TERMINATE_RECORD_TYPE) throw_image_error(kGifPicture, u"the file holds no image");
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            gif.check(DGifGetExtension(gif.get(), &code, &block));
            if (code == GRAPHICS_EXT_FUNC_CODE) transparent = transparencyOf(block, transparent);
            while (block) gif.check(DGifGetExtensionNext(gif.get(), &block));
        }
    }
}

}  // namespace image::detail

/*
 * Turns pictures into the references a page writes for them. The layout mode and options choose
 * between a URL from the host, a memory image for the caller and a file in the images folder.
 * Memory images and files draw their numbers from the same ImageFileCounters, which the caller has
 * to keep from one call to the next for the names to stay distinct. The sheet background takes a
 * fixed name and no number.
 */
#include "export/html/css/ImageFiles.h"

#include <functional>

#include "core/Url.h"
#include "core/Utf.h"
#include "export/html/css/ImagesFolder.h"
#include "export/html/writer/HtmlUrl.h"
#include "export/html/writer/PictureFileExtension.h"
#include "export/html/writer/PictureFiles.h"
#include "image/ImageException.h"
#include "image/PictureService.h"
#include "model/services/ServiceAccess.h"

namespace tabra::html {

namespace {

// Without a picture service the answer is false, and the web-client route then passes the picture
// on unconverted.
bool isSvg(const core::Y4Picture& picture)
{
    core::IPictureService* pictures = getPictureService();
    return pictures && pictures->getFormat(picture) == image::kSvgPicture;
}

}  // namespace

bool PictureFileOrder::operator()(const core::Y4Picture& a, const core::Y4Picture& b) const noexcept
{
    if (lessPictureRef(a, b)) return true;
    if (lessPictureRef(b, a)) return false;
    const bool heldBytes = a.kind() == core::kHeldPicture && !a.object() && !b.object();
    // Compares the addresses of the byte vectors, not their contents, so equal bytes held in two
    // separate vectors count as two pictures. std::less is used because the built-in < gives no
    // guaranteed order for unrelated pointers.
    return heldBytes && std::less<const std::vector<uint8_t>*>()(&a.bytes(), &b.bytes());
}

std::optional<std::u16string> ImageFiles::reference(const core::Y4Picture& picture, PictureFileMap& files,
                                                    ImageFileCounters& counters)
{
    if (picture.isEmpty()) return std::nullopt;
    try {
        // The page layout returns the host's URL as it comes, while the web-client branch below
        // puts the resource base before it and passes it through writableUrl.
        if (options_.mode == kPageLayout) return providedPictureUrl(options_.urlSources, picture);
        if (options_.mode == kWebClientLayout) {
            // The web client shows no SVG pictures: they go as PNG.
            const core::Y4Picture shown =
                isSvg(picture) ? core::Y4Picture::fromBytes(pictureFileContent(picture, false).bytes) : picture;
            const std::optional<std::u16string> url = providedPictureUrl(options_.urlSources, shown);
            if (!url) return std::nullopt;
            return writableUrl(options_.webResourceBase + *url);
        }
        if (options_.convertPictures) return memoryImage(picture, counters);
        return imageFile(picture, files, counters);
    } catch (const image::ImageException&) {
        // A picture that fails this way costs the page only its own reference; other exceptions
        // reach the caller.
        return std::nullopt;
    }
}

std::optional<std::u16string> ImageFiles::svgDocumentUrl(std::u16string_view svg) const
{
    const std::string utf8 = core::utf16_to_utf8(svg);
    const std::optional<std::u16string> url = providedPictureUrl(
        options_.urlSources, core::Y4Picture::fromBytes(std::vector<uint8_t>(utf8.begin(), utf8.end())));
    if (!url) return std::nullopt;
    return writableUrl(options_.webResourceBase + *url);
}

std::optional<std::u16string> ImageFiles::memoryImage(const core::Y4Picture& picture, ImageFileCounters& counters)
{
    // No map is consulted here, so a picture used twice is handed back twice under two numbers.
    // Conversion comes first, so a picture that throws uses up no number.
    PictureFileContent content = pictureFileContent(picture, options_.keepSvgPictures);
    const std::u16string name = numberedImageName(counters.nextNumber, content.format);
    ++counters.nextNumber;
    const std::u16string reference =
        options_.imageUrlPrefix + (options_.imagesInFilesFolder ? u"_files/" : u"_") + name;
    core::Y4Picture saved = core::Y4Picture::fromBytes(std::move(content.bytes));
    // The saved picture is named with the raw reference, while the page gets what writableUrl
    // makes of it.
    saved.setName(reference);
    counters.savedPictures.push_back(std::move(saved));
    return writableUrl(reference);
}

std::optional<std::u16string> ImageFiles::imageFile(const core::Y4Picture& picture, PictureFileMap& files,
                                                    ImageFileCounters& counters)
{
    if (options_.folderPath.empty()) return std::nullopt;
    auto found = files.find(picture);
    if (found == files.end()) {
        const PictureFileContent content = pictureFileContent(picture, options_.keepSvgPictures);
        const std::u16string name = numberedImageName(counters.nextNumber, content.format);
        // The folder has to exist before the file is written. The number and the map entry follow
        // the write, so a conversion or write that throws leaves the picture unrecorded.
        ensureImagesFolder(options_.folderPath, counters.folderCreated);
        writePictureFile(core::URL(core::kFileScheme, options_.folderPath), name, content.bytes);
        ++counters.nextNumber;
        found = files.emplace(picture, name).first;
    }
    return encodedRelativePath(options_.folderName + u"/" + found->second);
}

std::optional<std::u16string> ImageFiles::backgroundStyle(const core::Y4Picture& picture, ImageFileCounters& counters)
{
    if (options_.folderPath.empty() || picture.isEmpty()) return std::nullopt;
    PictureFileContent content;
    try {
        content = pictureFileContent(picture, options_.keepSvgPictures);
    } catch (const image::ImageException&) {
        return std::nullopt;
    }
    const std::u16string name = u"backgrnd." + std::u16string(picturePathExtension(content.format));
    ensureImagesFolder(options_.folderPath, counters.folderCreated);
    writePictureFile(core::URL(core::kFileScheme, options_.folderPath), name, content.bytes);
    std::u16string style = u"background: url('" + encodedRelativePath(options_.folderName + u"/" + name) + u"'); ";
    // Each replacement moves the quote one place on, so the search resumes two places later; one
    // place later it would find the same quote forever. The first quote, at 16, becomes a
    // backslash at 16 and a quote at 17, and the search goes on from 18.
    if (options_.compactOutput)
        for (size_t at = style.find(u'\''); at != std::u16string::npos; at = style.find(u'\'', at + 2))
            style.replace(at, 1, u"\\'");
    return style;
}

}  // namespace tabra::html

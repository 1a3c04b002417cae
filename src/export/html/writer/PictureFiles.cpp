/*
 * Chooses the bytes a page's picture is saved with and puts them into files through the platform's
 * file system. The content comes first, because the format it reports, not necessarily the
 * picture's own, must pick the extension of the numbered name. A missing service, an unreadable
 * picture or a short write ends in an exception.
 */
#include "export/html/writer/PictureFiles.h"

#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/String.h"
#include "export/html/writer/PictureFileExtension.h"
#include "image/ImageException.h"
#include "image/PictureEncoder.h"
#include "image/PictureService.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

core::IFileSystem& fileSystem()
{
    core::IFileSystem* files = getFileSystemService();
    if (!files) throw core::Exception(u"the platform offers no file system to save the page's pictures");
    return *files;
}

bool savedAsPng(image::PictureFormat format, bool keepSvg) noexcept
{
    return format == image::kBmpPicture || format == image::kIcoPicture || format == image::kTiffPicture ||
           (format == image::kSvgPicture && !keepSvg);
}

}  // namespace

PictureFileContent pictureFileContent(const core::Y4Picture& picture, bool keepSvg)
{
    core::IPictureService* pictures = getPictureService();
    if (!pictures) throw core::Exception(u"the platform offers no picture service to save the page's pictures");
    const core::ComPtr<image::IPictureImage> image = pictures->getImage(picture);
    if (!image || image->isErrorImage()) throw image::ImageException(u"the picture cannot be read");
    // Starts with the picture's own format; the PNG branch overwrites it, so that format and bytes
    // agree.
    PictureFileContent content{image->format(), {}};
    if (savedAsPng(content.format, keepSvg)) {
        if (!image->pixels()) throw image::ImageException(u"the picture cannot be turned into PNG");
        content.bytes = image::encode_png(image->pixels(), image->size());
        content.format = image::kPngPicture;
    } else {
        content.bytes = image->bytes();
    }
    return content;
}

// Number 7 with the PNG code gives "image007.png"; a format without an extension leaves the dot at
// the end, "image007.".
std::u16string numberedImageName(int64_t number, image::PictureFormat format)
{
    return core::string_printf("image%03i.", number) + std::u16string(picturePathExtension(format));
}

void createPictureFolder(const core::URL& folder) { fileSystem().createFolder(folder); }

void writePictureFile(const core::URL& folder, std::u16string_view name, const std::vector<uint8_t>& bytes)
{
    const core::ComPtr<core::IFileEx> file = fileSystem().open(folder.combinePath(name), core::kOpenWrite | core::kOpenTruncate);
    if (!file) throw core::IOException(u"the file system gave no file for the picture " + std::u16string(name));
    // Empty content skips the write and leaves an empty file. After a short write the older file
    // is already truncated, so its content is gone when the exception leaves.
    if (!bytes.empty() && file->write(bytes.data(), bytes.size()) != bytes.size())
        throw core::IOException(u"the picture " + std::u16string(name) + u" was not written whole");
    file->close();
}

}  // namespace tabra

#include "export/html/legacy/LegacyPictureFiles.h"

#include <cstdio>

#include "core/Exception.h"
#include "core/FileSystem.h"
#include "export/html/writer/HtmlUrl.h"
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

// Formats that the page shows as PNG.
bool savedAsPng(image::PictureFormat format) noexcept
{
    return format == image::kBmpPicture || format == image::kIcoPicture || format == image::kTiffPicture;
}

}  // namespace

LegacyPictureFiles::LegacyPictureFiles(const core::URL& pageUrl)
{
    if (pageUrl.empty()) return;
    folderName_ = pageUrl.file() + u"_files";
    folder_ = core::URL(pageUrl.scheme(), pageUrl.filePath() + folderName_);
}

void LegacyPictureFiles::ensureFolder()
{
    if (created_ || !enabled()) return;
    fileSystem().createFolder(folder_);
    created_ = true;
}

std::u16string LegacyPictureFiles::saveBackground(const core::Y4Picture& picture) { return save(picture, u"backgrnd"); }

std::u16string LegacyPictureFiles::saveImage(const core::Y4Picture& picture)
{
    char stem[24];
    std::snprintf(stem, sizeof stem, "image%03i", counter_);
    std::u16string reference = save(picture, std::u16string(stem, stem + std::char_traits<char>::length(stem)));
    ++counter_;
    return reference;
}

std::u16string LegacyPictureFiles::save(const core::Y4Picture& picture, std::u16string_view stem)
{
    core::IPictureService* pictures = getPictureService();
    if (!pictures) throw core::Exception(u"the platform offers no picture service to save the page's pictures");
    const core::ComPtr<image::IPictureImage> image = pictures->getImage(picture);
    if (!image || image->isErrorImage()) throw image::ImageException(u"the picture cannot be read");
    image::PictureFormat format = image->format();
    std::vector<uint8_t> converted;
    if (savedAsPng(format)) {
        if (!image->pixels()) throw image::ImageException(u"the picture cannot be turned into PNG");
        converted = image::encode_png(image->pixels(), image->size());
        format = image::kPngPicture;
    }
    const std::vector<uint8_t>& bytes = converted.empty() ? image->bytes() : converted;
    const std::u16string name = std::u16string(stem) + u"." + std::u16string(picturePathExtension(format));
    ensureFolder();
    const core::ComPtr<core::IFileEx> file = fileSystem().open(folder_.combinePath(name), core::kOpenWrite | core::kOpenTruncate);
    if (!file) throw core::Exception(u"the file system gave no file for the picture " + name);
    if (!bytes.empty() && file->write(bytes.data(), bytes.size()) != bytes.size())
        throw core::IOException(u"the picture " + name + u" was not written whole");
    file->close();
    return encodedRelativePath(folderName_ + u"/" + name);
}

}  // namespace tabra

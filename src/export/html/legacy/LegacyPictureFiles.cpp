/*
 * Saves pictures into a folder named after the page and hands back references relative to the
 * page. The constructor settles the folder name, and both save methods prepare the bytes before
 * write creates the folder and stores the file.
 */
#include "export/html/legacy/LegacyPictureFiles.h"

#include "export/html/writer/HtmlUrl.h"
#include "export/html/writer/PictureFileExtension.h"

namespace tabra {

LegacyPictureFiles::LegacyPictureFiles(const core::URL& pageUrl)
{
    // Leaves the folder empty, which is what enabled tests.
    if (pageUrl.empty()) return;
    folderName_ = pageUrl.file() + u"_files";
    folder_ = core::URL(pageUrl.scheme(), pageUrl.filePath() + folderName_);
}

void LegacyPictureFiles::ensureFolder()
{
    if (created_ || !enabled()) return;
    createPictureFolder(folder_);
    created_ = true;
}

std::u16string LegacyPictureFiles::saveImage(const core::Y4Picture& picture)
{
    const PictureFileContent content = pictureFileContent(picture, true);
    std::u16string reference = write(content, numberedImageName(counter_, content.format));
    // Counted after the write, so a save that throws leaves its number to the next picture.
    ++counter_;
    return reference;
}

std::u16string LegacyPictureFiles::saveBackground(const core::Y4Picture& picture)
{
    const PictureFileContent content = pictureFileContent(picture, true);
    return write(content, u"backgrnd." + std::u16string(picturePathExtension(content.format)));
}

std::u16string LegacyPictureFiles::write(const PictureFileContent& content, const std::u16string& name)
{
    ensureFolder();
    writePictureFile(folder_, name, content.bytes);
    return encodedRelativePath(folderName_ + u"/" + name);
}

}  // namespace tabra

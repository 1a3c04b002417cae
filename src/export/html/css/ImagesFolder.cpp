/*
 * Works out the name and path of a page's images folder and creates it on demand.
 */
#include "export/html/css/ImagesFolder.h"

#include "export/html/writer/PictureFiles.h"

namespace tabra::html {

namespace {

constexpr char16_t kFolderSuffix[] = u"_files";

}  // namespace

std::u16string imagesFolderName(const std::u16string& fileName, const core::URL& outputUrl)
{
    return (fileName.empty() ? outputUrl.file() : fileName) + kFolderSuffix;
}

std::u16string imagesFolderPath(const std::u16string& folderPath, const core::URL& outputUrl,
                                const std::u16string& folderName)
{
    if (outputUrl.empty()) return {};
    // The parts are joined without a separator, so a given folderPath has to end in one.
    return (folderPath.empty() ? outputUrl.filePath() : folderPath) + folderName;
}

void ensureImagesFolder(const std::u16string& folderPath, bool& created)
{
    if (created || folderPath.empty()) return;
    createPictureFolder(core::URL(core::kFileScheme, folderPath));
    // Set only after the call returns, so a creation that throws is tried again for the next
    // picture.
    created = true;
}

}  // namespace tabra::html

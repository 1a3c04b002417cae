#include "export/html/css/ImagesFolder.h"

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
    return (folderPath.empty() ? outputUrl.filePath() : folderPath) + folderName;
}

}  // namespace tabra::html

#pragma once
// The picture files of a legacy page: the folder "<page name>_files" beside the page, created on
// first use, and the pictures saved into it. BMP, ICO and TIFF pictures are saved as PNG; the
// others keep their own format and bytes.
#include <string>

#include "core/Picture.h"
#include "core/Url.h"
#include "export/html/writer/PictureFiles.h"

namespace tabra {

class LegacyPictureFiles {
public:
    // pageUrl: the page's file; empty for a stream output, which saves no files.
    explicit LegacyPictureFiles(const core::URL& pageUrl);

    bool enabled() const noexcept { return !folder_.empty(); }
    void ensureFolder();
    // The background picture as "backgrnd.<ext>", and a drawing's picture as "image%03i.<ext>"
    // numbered from 0 (the number grows with each picture saved). Each answers the reference from
    // the page ("<page name>_files/<file>", percent-encoded). A picture the picture service cannot
    // read, or one that cannot be turned into PNG, raises image::ImageException.
    std::u16string saveBackground(const core::Y4Picture& picture);
    std::u16string saveImage(const core::Y4Picture& picture);

private:
    std::u16string write(const PictureFileContent& content, const std::u16string& name);

    core::URL folder_;
    std::u16string folderName_;
    bool created_ = false;
    int32_t counter_ = 0;
};

}  // namespace tabra

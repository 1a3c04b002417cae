#pragma once
// The pictures of the CSS writers' cells and sheets as references the page writes: image files
// numbered "image%03i" in the images folder beside the page, memory images handed back to the
// caller, or URLs from the host's link factory or picture URL provider; and the sheet's
// background picture as "backgrnd.<ext>".
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Picture.h"
#include "export/html/css/CssContext.h"
#include "export/html/css/ProvidedPictureUrl.h"
#include "model/pool/PictureRefOrder.h"

namespace tabra::html {

// The order of pictures by what they refer to, with held pictures that have no rendered object
// told apart by the bytes they share (copies of one picture share them), which the reference
// order alone counts as one picture.
struct PictureFileOrder {
    bool operator()(const core::Y4Picture& a, const core::Y4Picture& b) const noexcept;
};

// The image file given to each distinct picture of one document write.
using PictureFileMap = std::map<core::Y4Picture, std::u16string, PictureFileOrder>;

struct ImageFileOptions {
    int32_t mode = kTableLayout;
    // The page's images folder ("<page>_files" beside it; an empty path saves no files) and its
    // name, which references start with.
    std::u16string folderPath;
    std::u16string folderName;
    // Pictures handed back to the caller as memory images instead of files, referenced as
    // imageUrlPrefix + "_files/" + name, or imageUrlPrefix + "_" + name.
    bool convertPictures = false;
    bool imagesInFilesFolder = false;
    std::u16string imageUrlPrefix;
    bool keepSvgPictures = true;
    bool compactOutput = false;
    // Where the web client's pictures come from (the page and web-client layouts).
    PictureUrlSources urlSources;
    // The web client's resource base with its locale folder, ending in "/".
    std::u16string webResourceBase;
};

// What all picture files of a writer share across its writes.
struct ImageFileCounters {
    int64_t nextNumber = 0;
    bool folderCreated = false;
    // The memory images with their references (name), for the caller.
    std::vector<core::Y4Picture> savedPictures;
};

class ImageFiles {
public:
    explicit ImageFiles(ImageFileOptions options) : options_(std::move(options)) {}

    // The reference of the picture, saved or asked for as the options say; none for an empty
    // picture, one that cannot be read, a page written into a stream, no URL source or an
    // unsafe URL. A picture already in the map reuses its file and number.
    std::optional<std::u16string> reference(const core::Y4Picture& picture, PictureFileMap& files,
                                            ImageFileCounters& counters);

    // The URL under which the host serves an SVG document of the writer's own (a chart's) in the
    // table and page layouts: its link factory's or picture URL provider's answer for the
    // document as a picture value, after the web resources' base; none without either.
    std::optional<std::u16string> svgDocumentUrl(std::u16string_view svg) const;

    // The background picture saved as "backgrnd.<ext>", converted as the cell pictures are, and
    // its declaration
    // "background: url('<folder name>/<file>'); " ("\'" for each quote in compact output); none
    // without a folder or for a picture that cannot be read.
    std::optional<std::u16string> backgroundStyle(const core::Y4Picture& picture, ImageFileCounters& counters);

private:
    std::optional<std::u16string> memoryImage(const core::Y4Picture& picture, ImageFileCounters& counters);
    std::optional<std::u16string> imageFile(const core::Y4Picture& picture, PictureFileMap& files,
                                            ImageFileCounters& counters);

    ImageFileOptions options_;
};

}  // namespace tabra::html

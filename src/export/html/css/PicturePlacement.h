#pragma once
// Where a cell's picture goes: its own size at the layout's zoom, its alignments, the size mode
// and the text position its format gives, and the images folder its file is saved into, made on
// first use.
#include <cstdint>
#include <string>

#include "core/Picture.h"
#include "model/format/CellFormat.h"

namespace tabra::html {

struct PicturePlacement {
    // The picture's own pixels at the zoom; 0 when its size is not known.
    int32_t width = 0;
    int32_t height = 0;
    // 0 left, 2 right, 6 centre; 0 top, 8 bottom, 24 centre.
    uint32_t horizontalAlignment = 0;
    uint32_t verticalAlignment = 8;
    int32_t sizeMode = 0;
    int32_t textPosition = 0;
    // Empty for a page written into a stream.
    std::u16string folderPath;
};

// The placement of the picture in a cell of the format. imagesFolderPath is the writer's (empty
// for a stream); the folder is created unless folderCreated says it was.
PicturePlacement picturePlacement(const core::Y4Picture& picture, const CellFormat& format, int32_t zoomPercent,
                                  int32_t compatibilityVersion, const std::u16string& imagesFolderPath,
                                  bool& folderCreated);

}  // namespace tabra::html

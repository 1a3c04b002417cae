#pragma once
// Cell pictures of the Word package: each shown as a DrawingML picture floating in its cell, the
// cell's text in a text box beside or over it, its image saved once as a PNG media part under a
// name and relationship id that no other picture of the package has, whatever section it is in. The shapes' pictures are media parts of
// the same store.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/pool/PictureHolder.h"

namespace tabra {

class CellFormat;
class ZipPackage;
class DocxRelationships;
struct DocxSection;

class DocxCellPictures {
public:
    // The picture of the format's picture property, sized for the cell area (inclusive cell
    // bounds) whose content the owner cell shows and placed in it by the picture's alignments,
    // with the cell's text (when not empty) in a text box beside or over it. False, and nothing
    // written, for a format without a picture, a picture that cannot be read, or a platform
    // version whose cells show no pictures: the caller then writes the text.
    bool writeCellPicture(DocxSection& section, const core::Rect& area, int32_t ownerRow, int32_t ownerColumn,
                          const CellFormat& format, std::u16string_view text);

    // The media name of a picture of the document's pool, its PNG made at first use; empty when
    // the picture cannot be read.
    std::u16string mediaName(DocxSection& section, uint64_t pictureIndex);

    // A new media name for PNG bytes the writer made itself (a pattern tile, a painted drawing).
    std::u16string storeMedia(DocxSection& section, std::vector<uint8_t> png);

    // The media parts and their relationships from the main document part.
    void addMedia(ZipPackage& package, DocxRelationships& relationships) const;

private:

    // The media name of every picture of the pool shown so far: pictures held as bytes are told
    // apart by their pool entry, which a picture reference does not do.
    std::map<const PictureHolder*, std::u16string> names_;
    // Held while their names are: an entry is never taken for another one.
    std::vector<core::ComPtr<PictureHolder>> held_;
    // Media names in the order they were given, with their PNG bytes.
    std::vector<std::pair<std::u16string, std::vector<uint8_t>>> media_;
    // One drawing number per picture shown, over the whole package.
    int64_t drawingCount_ = 0;
};

}  // namespace tabra

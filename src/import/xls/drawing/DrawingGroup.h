#pragma once
// The OfficeArt drawing group of a workbook (the bytes of its MSODRAWINGGROUP records and their
// continuations, joined): the picture store, one entry per FBSE record in file order, and the
// default shape properties. Shapes name a picture by its 1-based place in the store.
#include <cstdint>
#include <span>
#include <vector>

namespace tabra::xls {

struct ShapeProperty {
    uint16_t id = 0;  // the number in the low 14 bits, flags above
    uint32_t value = 0;
};

struct StoredPicture {
    enum class Kind : uint8_t {
        None,      // an entry without a blip, or of a kind not read
        Encoded,   // a picture file as it stands (PNG, JPEG, TIFF, PICT)
        Bitmap,    // a device-independent bitmap without its file header
        Metafile,  // EMF or WMF, deflated or as it stands
    };
    Kind kind = Kind::None;
    std::vector<uint8_t> bytes;  // as many as the records hold, never more than the blip says
    // Of a bitmap: the fill pattern it draws.
    uint32_t pattern = 0;
    // Of a metafile: its bytes are deflated, and the size its header gives them inflated.
    bool compressed = false;
    uint32_t inflatedSize = 0;
};

struct DrawingGroup {
    std::vector<StoredPicture> pictures;
    std::vector<ShapeProperty> defaultProperties;

    // The picture of a 1-based blip reference; null for one the store lacks.
    const StoredPicture* picture(uint32_t reference) const noexcept
    {
        return reference >= 1 && reference <= pictures.size() ? &pictures[reference - 1] : nullptr;
    }
};

// Reads the drawing group; records cut short keep what they hold, and a length beyond the bytes
// reads no further than they go.
DrawingGroup readDrawingGroup(std::span<const uint8_t> bytes);

// The property table of an FOPT record: the count its instance gives, no more than the body
// holds; the complex data after the table is no property.
std::vector<ShapeProperty> readPropertyTable(std::span<const uint8_t> body, uint16_t count);

}  // namespace tabra::xls

#pragma once
// The OfficeArt drawing of a worksheet as a tree of shapes and groups. Its bytes come in the
// MSODRAWING records of the sheet and the CONTINUE records after them, between the OBJ, TXO and
// NOTE records that describe the shapes; a container opened in one record takes the shapes of
// later ones until its length is used up. The reader keeps the bytes of a record only as far as
// a field of the next record needs them, whatever a length says.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "import/xls/drawing/DrawingGroup.h"

namespace tabra::xls {

// A shape's place on the sheet: the first and last cell (columns, rows) with the offsets inside
// them, in 1/1024 of the column's width and 1/256 of the row's height.
struct ClientAnchor {
    uint16_t flags = 0;
    uint16_t col1 = 0, dx1 = 0, row1 = 0, dy1 = 0;
    uint16_t col2 = 0, dx2 = 0, row2 = 0, dy2 = 0;

    friend bool operator==(const ClientAnchor&, const ClientAnchor&) = default;
    bool isZero() const noexcept { return *this == ClientAnchor{}; }
};

// A rectangle in a group's own coordinates.
struct ShapeRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    int64_t width() const noexcept { return int64_t{right} - left; }
    int64_t height() const noexcept { return int64_t{bottom} - top; }
};

// The text of a shape (a TXO record): the text, its alignment and rotation, and the document font
// and colour of its main formatting run.
struct ShapeText {
    std::u16string text;
    uint16_t options = 0;  // horizontal alignment in bits 1-3, vertical in bits 4-6
    uint16_t rotation = 0;
    std::optional<int32_t> font;
    int32_t color = -1;
};

struct OfficeArtShape {
    uint32_t id = 0;
    uint32_t flags = 0;
    std::vector<ShapeProperty> properties;
    ClientAnchor anchor;
    ShapeRect groupSpace;   // of a group's own shape: the coordinates of the group's members
    ShapeRect childAnchor;  // of a group member: its place in the group's coordinates
    std::optional<ShapeText> text;
    bool takenByNote = false;  // its text became a cell's note; it makes no drawing

    bool hasProperty(uint16_t number) const noexcept;
};

struct ShapeGroup;

// A child of a group, or of the drawing itself: a shape or a group.
struct ShapeNode {
    std::unique_ptr<OfficeArtShape> shape;
    std::unique_ptr<ShapeGroup> group;
};

struct ShapeGroup {
    std::vector<ShapeNode> children;

    // The group's own shape: its first child shape marked as a group.
    const OfficeArtShape* groupShape() const noexcept;
};

class ShapeTreeReader {
public:
    // The OfficeArt bytes of one MSODRAWING record or of a CONTINUE record after one.
    void read(std::span<const uint8_t> bytes);

    const std::vector<ShapeNode>& topLevel() const noexcept { return top_; }
    // The shape whose container was opened last; a TXO record after it holds its text.
    OfficeArtShape* lastShape() const noexcept { return last_; }
    // The first shape not taken yet whose id, within its drawing's block of ids, is the object id.
    OfficeArtShape* findShapeOfObject(uint16_t objectId) const noexcept;

private:
    struct Open {
        uint64_t end = 0;  // the container's end in the drawing's bytes
        ShapeGroup* group = nullptr;
        OfficeArtShape* shape = nullptr;
    };

    bool openContainer(uint16_t type, uint64_t end);
    std::vector<ShapeNode>& childrenOfInnermostGroup();
    void readAtom(uint16_t type, uint16_t instance, std::span<const uint8_t> body);

    std::vector<uint8_t> pending_;  // bytes not taken yet, from position_ on
    uint64_t position_ = 0;         // of pending_[0] in the drawing's bytes
    uint64_t skip_ = 0;             // bytes of the record being passed over still to come
    std::vector<Open> open_;
    std::vector<ShapeNode> top_;
    OfficeArtShape* last_ = nullptr;
};

}  // namespace tabra::xls

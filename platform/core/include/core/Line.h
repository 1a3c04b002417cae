#pragma once
// Lines and borders: a line kind and width within a family of line styles named by a class
// identifier, or a style line naming a style item.
#include <cstddef>
#include <cstdint>

#include "core/Color.h"
#include "core/Guid.h"

namespace core {

class ListOutStream;
class ListInStream;

// The line-style class of cell border lines, the default of a line.
inline constexpr GUID kDefaultLineStyleClass = core::guid("{F527DC88-1D39-40B3-BCBB-D98B690EAD68}");
// The line-style class of drawing outlines.
inline constexpr GUID kDrawingLineStyleClass = core::guid("{B7438842-27CC-42A3-846F-2250CD9C1BC3}");
// Border classes of form controls and of group boxes.
inline constexpr GUID kControlsBordersClass = core::guid("{C18F31DE-EC87-4B43-87B9-9F636C65147D}");
inline constexpr GUID kGroupBoxBordersClass = core::guid("{502002DC-3658-44C2-8458-2A3EDFFCF15F}");

// The value kind of a line or a border.
enum LineValueKind : uint32_t {
    kPlainLine = 0,  // the type, width and class say it all
    kStyleLine = 1,  // resolved from the style item against a style design
};

// A line of the document's line pool. The type is the line kind within its style class (0 no
// line); the width is in pixels of 1/96 inch.
struct Y4Line {
    uint32_t valueKind = kPlainLine;
    uint32_t type = 0;
    uint32_t width = 1;
    GUID styleClass = kDefaultLineStyleClass;
    // The trailing word: non-zero draws the line inset (shortened at its ends); word-processing
    // exports write it as the border spacing.
    uint32_t inset = 0;
    CompositeID styleItem;  // for kStyleLine

    constexpr Y4Line() noexcept = default;
    constexpr Y4Line(uint32_t lineType, uint32_t lineWidth, const GUID& lineStyleClass, uint32_t insetWord = 0) noexcept
        : type(lineType), width(lineWidth), styleClass(lineStyleClass), inset(insetWord) {}

    size_t hash() const noexcept;
    friend constexpr bool operator==(const Y4Line&, const Y4Line&) noexcept = default;
};

// A resolved border of a cell, a drawing or a control: the line kind, the width in pixels and the
// class of the line style (or a border class), or a style border naming a style item.
struct Y4Border {
    uint32_t valueKind = kPlainLine;
    uint32_t type = 0;
    uint32_t width = 0;
    GUID styleClass{};
    CompositeID styleItem;  // for kStyleLine

    constexpr Y4Border() noexcept = default;
    constexpr Y4Border(uint32_t lineType, uint32_t lineWidth, const GUID& lineStyleClass) noexcept
        : type(lineType), width(lineWidth), styleClass(lineStyleClass) {}

    size_t hash() const noexcept;
    friend constexpr bool operator==(const Y4Border&, const Y4Border&) noexcept = default;
};

// List-stream forms: a list of the fields in declaration order. Readers skip unknown trailing
// items; an unknown value kind raises ListStreamException.
void to_stream(ListOutStream& out, const Y4Line& line);
void from_stream(ListInStream& in, Y4Line& line);
void to_stream(ListOutStream& out, const Y4Border& border);
void from_stream(ListInStream& in, Y4Border& border);

}  // namespace core

/*
 * Decides which table rows a drawing offers, from its kind and its format's value flag. A caller
 * first turns a visible index into a row with tableRow, then asks isReadable or isWritable about
 * that row. Both handle groups themselves and leave the other kinds to one shared switch. Nothing
 * is stored here, so the answers follow the arguments alone.
 */
#include "component/drawing/DrawingPropertyRules.h"

#include <array>

#include "component/drawing/DrawingPropertyIndex.h"
#include "model/drawing/DrawingItem.h"

namespace tabra::drawing_rules {

namespace {

namespace p = drawing_property;

// The rows a control shows, in the order of its visible indexes.
constexpr std::array<int, 5> kControlRows = {p::Print, p::Left, p::Top, p::Width, p::Height};

// Relies on the four geometry rows being numbered without a gap, 32 to 35.
bool isGeometry(int row) noexcept { return row >= p::Left && row <= p::Height; }

// The rows of a kind's table, without the group rule.
bool rowOfKind(uint32_t kind, int row, bool containsValue) noexcept
{
    // Text rows also serve comments, while the value, format and parameter rows further down ask
    // for this flag and so exclude comments.
    const bool text = kind == kTextDrawing;
    switch (row) {
    case p::Text:
    case p::VerticalAlign:
    case p::HorizontalAlign:
    case p::TextColor:
    case p::Font:
    case p::TextPlacement:
    case p::MarkNegatives:
    case p::TextOrientation:
    case p::AutoSize:
    case p::AutoMarkIncomplete:
    case p::MarkIncomplete:
    case p::Indent:
        return text || kind == kCommentDrawing;
    case p::Details:
    case p::Print:
    case p::Line:
    case p::LineColor:
    case p::DrawingType:
    case p::Protection:
    case p::HyperLink:
    case p::Left:
    case p::Top:
    case p::Width:
    case p::Height:
    case p::DetailsParameter:
        return true;
    case p::BackColor:
    case p::Pattern:
    case p::PatternColor:
        return kind != kLineDrawing;
    case p::Object:
        return kind == kObjectDrawing || kind == kControlDrawing || kind == kEmbeddedObjectDrawing;
    case p::Picture:
    case p::PictureSize:
        return kind == kPictureDrawing;
    case p::Name:
        return kind != kCommentDrawing;
    case p::LeftBorder:
    case p::TopBorder:
    case p::RightBorder:
    case p::BottomBorder:
        // The first test is a range over the kind numbers, so a kind added between rectangle and
        // comment gets borders without a change here.
        return (kind >= kRectangleDrawing && kind <= kCommentDrawing) || kind == kControlDrawing ||
               kind == kEmbeddedObjectDrawing;
    case p::Value:
    case p::Control:
    case p::ValueType:
        // These three rows come and go with the format flag: a text whose format holds no value
        // does not offer them.
        return text && containsValue;
    case p::ContainsValue:
    case p::Format:
    case p::FillType:
    case p::Parameter:
    case p::EditFormat:
    case p::Mask:
        return text;
    default:
        return false;
    }
}

}  // namespace

int visibleCount(uint32_t kind) noexcept
{
    // Kinds other than the control report the full 44, including rows they cannot read; isReadable
    // tells those apart.
    return kind == kControlDrawing ? static_cast<int>(kControlRows.size()) : p::kCount;
}

int tableRow(uint32_t kind, int visibleIndex) noexcept
{
    // For a control, index 0 gives row 4 (Print) and index 3 gives row 34 (Width). The result is a
    // row, not an index, and must not be mapped a second time: row 4 taken as an index would give
    // row 35.
    if (kind == kControlDrawing && visibleIndex >= 0 && visibleIndex < static_cast<int>(kControlRows.size()))
        return kControlRows[static_cast<size_t>(visibleIndex)];
    return visibleIndex;
}

bool isReadable(uint32_t kind, int row, bool containsValue) noexcept
{
    if (kind == kGroupDrawing) return row == p::DrawingType || row == p::Name || isGeometry(row);
    return rowOfKind(kind, row, containsValue);
}

bool isWritable(uint32_t kind, int row, bool containsValue) noexcept
{
    // Tested before the group rule, because a group can read its DrawingType but must not be able
    // to write it.
    if (row == p::DrawingType || row == p::Object) return false;
    if (kind == kGroupDrawing) return row == p::Name || isGeometry(row);
    return rowOfKind(kind, row, containsValue);
}

}  // namespace tabra::drawing_rules

/*
 * Styles the drawing of a cell's comment and places its box, in two steps. applyAnnotationLook
 * sets the format at once but only queues the box in the import context, because the column widths
 * and row heights are not final yet. placeCommentBoxes later takes the queue, measures the
 * finished sheet in device units and writes the anchors in 1/288 inch.
 */
#include "import/ods/drawings/OdsCommentBoxes.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/Font.h"
#include "core/Geometry.h"
#include "core/Line.h"
#include "core/Narrow.h"
#include "import/ods/OdsCellFormatState.h"
#include "import/ods/OdsRecords.h"
#include "import/ods/OdsSupport.h"
#include "import/ods/OdsTableState.h"
#include "import/ods/OdsValueParsers.h"
#include "import/ods/drawings/OdsDrawingPresets.h"
#include "import/ods/drawings/OdsPlacement.h"
#include "import/ods/styles/DrawingStyleApplication.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingLineTypes.h"
#include "model/excel/DrawingOutline.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::ods {

namespace {

// Device units per inch at 100 percent: the factor that turns device points into 1/288 inch.
constexpr int32_t kUnitsPerInchPercent = 28800;

// A length less an edge, held within 32 bits.
int32_t offsetFrom(int32_t length, int32_t edge) noexcept { return core::saturate<int32_t>(int64_t{length} - edge); }

std::optional<int32_t> lengthOf(const std::u16string& text)
{
    const std::optional<core::Numeric> millimetres = parseLength(text);
    if (!millimetres) return std::nullopt;
    return millimetresTo288ths(millimetres->toDouble());
}

// The preset look of a drawing with a solid outline and text at the top, then the styles the
// annotation names; its text takes the preset font and its paragraphs' styles.
CellFormat commentFormat(OdsTableState& state, const OdsAnnotationRecord& annotation)
{
    ITabraDocument& document = *state.context.document;
    const OdsStyleTables& styles = *state.context.styles;
    const OdsAnnotationAttributes& a = annotation.attributes;
    OdsCellFormatState look;
    // The presets go in before the styles, so that a style can replace them.
    look.format.setProperty(kPropBackColor, presetBackColor(document));
    excel::setDrawingOutline(look.format, document, core::Y4Line(kSolidDrawingLine, 1, core::kDrawingLineStyleClass));
    look.format.setProperty(kPropVerticalAlignment, 0);
    presetFont(look);
    if (!a.styleName.empty()) applyDrawingStyle(styles, a.styleName, look.format, look);
    applyDefaultDrawingStyle(styles, kDefaultGraphicFamily, look.format, look);
    if (!annotation.paragraphs.empty()) {
        // One format serves the whole comment, so the first paragraph and its first span decide
        // for all of the text. The styles are applied from the nearest outwards: span, paragraph,
        // then the annotation's text style.
        const OdsParagraphRecord& first = *annotation.paragraphs.front();
        if (!first.spans.empty()) applyTextStyle(styles, first.spans.front().styleName, look);
        applyTextStyle(styles, first.styleName, look);
        applyTextStyle(styles, a.textStyleName, look);
        // The font is added to the document only after the text styles have had their turn at
        // look.logFont; without paragraphs this step is left out.
        look.format.setProperty(kPropFont, uint32_t(document.addFont(core::Font(look.logFont))));
    }
    return look.format;
}

}  // namespace

void applyAnnotationLook(OdsTableState& state, const OdsAnnotationRecord& annotation, INoteObject& comment, int32_t row, int32_t column)
{
    const core::ComPtr<DrawingItem> item = DrawingItem::from(&comment);
    if (!item) return;
    // The format is set even when no box is queued below.
    item->getContent().setFormatIndex(uint64_t(state.context.document->addFormat(commentFormat(state, annotation))));
    const OdsAnnotationAttributes& a = annotation.attributes;
    OdsCommentBox box;
    const std::optional<int32_t> x = lengthOf(a.x), y = lengthOf(a.y), width = lengthOf(a.width), height = lengthOf(a.height);
    // An x without a y, or the reverse, counts as no position.
    box.placed = x && y;
    // A box of no size, or of a length in a unit that is none, keeps the default size.
    box.sized = width && height && *width > 0 && *height > 0;
    if (!box.placed && !box.sized) return;
    box.comment = core::ComPtr<INoteObject>(&comment);
    box.row = row;
    box.column = column;
    // The table's first row and column as they lie in the document; a paste measures from the
    // first pasted ones.
    const OdsImportContext& context = state.context;
    const CellPosition origin = context.hasSourceRange ? context.sourceRange.first : CellPosition{};
    // With a rowOffset of 10 and a source range from row 2, the table's first row lies at 8; a
    // result below 0 is held at 0.
    box.originRow = std::max(state.rowOffset - origin.row, 0);
    box.originColumn = std::max(-origin.column, 0);
    box.x = x.value_or(0);
    box.y = y.value_or(0);
    box.width = width.value_or(0);
    box.height = height.value_or(0);
    state.context.commentBoxes.push_back(std::move(box));
}

void placeCommentBoxes(ITabraDocument& document, const std::vector<OdsCommentBox>& boxes)
{
    if (boxes.empty()) return;
    OdsPlacement place(document);
    const ZoomScale& metrics = place.metrics();
    // At 96 units per inch and 100 percent this is 9600, so 50 device units become 50 * 28800 /
    // 9600 = 150 of 1/288 inch.
    const int32_t horizontal = metrics.horizontalResolution * metrics.effectiveScale;
    const int32_t vertical = metrics.verticalResolution * metrics.effectiveScale;
    for (const OdsCommentBox& box : boxes) {
        // Used without a test: applyAnnotationLook queues a comment only after the same call gave
        // it a drawing.
        const core::ComPtr<DrawingItem> item = DrawingItem::from(box.comment.get());
        // Starting from the stored anchor keeps the default for whichever of position and size the
        // annotation lacks.
        CellArea area = item->getStoredAnchor();
        // The two products are the divisors below; where one is 0 the stored position stays.
        if (box.placed && horizontal > 0 && vertical > 0) {
            const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(box.row);
            const int32_t right = place.columnRight(set.get(), box.column) - place.columnLeft(set.get(), box.originColumn);
            const int32_t top = place.rowTop(box.row) - place.rowTop(box.originRow);
            // x and y count from the table's corner, the anchor from the cell's right and top
            // edges: an x of 400 with the right edge at 150 gives 250, and a box that starts left
            // of that edge gets a negative offset.
            area.first = {1, 1, offsetFrom(box.x, core::MulDiv(right, kUnitsPerInchPercent, horizontal)),
                          offsetFrom(box.y, core::MulDiv(top, kUnitsPerInchPercent, vertical))};
        }
        if (box.sized) {
            area.second = {0, 0, box.width, box.height};
            box.comment->setAutoSize(false);
        }
        box.comment->setAnchor(area);
    }
}

}  // namespace tabra::ods

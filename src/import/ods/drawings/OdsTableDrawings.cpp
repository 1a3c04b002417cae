/*
 * Splits a table's drawings between building at once and lists held on the table state, and
 * enlarges the used rows and columns to cover the held extents. readTableShapes fills the lists
 * and raises the extents in pixels; addRowsForDrawings and addColumnsForDrawings turn the pixels
 * left uncovered into rows and columns; buildTableShapes hands the lists to a builder. The extents
 * have to be complete before the add functions run, since these measure the difference once.
 */
#include "import/ods/drawings/OdsTableDrawings.h"

#include <algorithm>
#include <cmath>

#include "import/ods/OdsLimits.h"
#include "import/ods/OdsSupport.h"
#include "import/ods/OdsTableState.h"
#include "import/ods/drawings/OdsDrawingBuilder.h"
#include "import/ods/drawings/OdsPlacement.h"
#include "import/ods/shapes/OdsShapeReader.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/UnitScale.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::ods {

namespace {

// The pixels of the 96-dpi measuring context at zoom 100.
ZoomScale measuringScale()
{
    ZoomScale scale;
    scale.horizontalResolution = 96;
    scale.verticalResolution = 96;
    return scale;
}

// Keeps the larger of the old and new reach, so the order of the drawings does not matter and an
// extent does not shrink.
void widen(OdsTableState& state, double right, double bottom)
{
    static const ZoomScale scale = measuringScale();
    state.drawingsWidth = std::max(state.drawingsWidth, scaleToDevice(scale, right));
    state.drawingsHeight = std::max(state.drawingsHeight, scaleToDeviceAlt(scale, bottom));
}

void widenByShape(OdsTableState& state, const OdsShapeRecord& shape)
{
    // Both ends are measured because a line may run in any direction: from x 50 to x 10 the first
    // end reaches further right.
    if (shape.kind == OdsShapeKind::Line) {
        const auto& line = static_cast<const OdsLineRecord&>(shape);
        widen(state, line.x1.toDouble(), line.y1.toDouble());
        widen(state, line.x2.toDouble(), line.y2.toDouble());
        return;
    }
    const OdsShapeAttributes& a = shape.attributes;
    widen(state, a.x.toDouble() + a.width.toDouble(), a.y.toDouble() + a.height.toDouble());
}

// Pixels of the measuring context in 1/288 inch.
int64_t pixelsTo288ths(int64_t pixels) { return pixels * 288 / 96; }

}  // namespace

bool readCellDrawing(OdsTableState& state, excel::XmlPartReader& part)
{
    OdsShapeReader reader(state.isEmpty);
    if (part.localName() == u"g") {
        const RefPtr<OdsGroupRecord> group = reader.readShapeGroup(part.reader());
        OdsDrawingBuilder(state).buildGroup(*group);
        return true;
    }
    const RefPtr<OdsShapeRecord> shape = reader.readShape(part.reader());
    if (!shape) return false;
    // The cell is stored before the choice below, because a held frame is built after the current
    // position has moved on.
    shape->cellRow = state.rowPosition;
    shape->cellColumn = state.columnPosition;
    // A frame placed by its lengths from its cell waits until the table's rows and columns are known.
    if (shape->kind == OdsShapeKind::Frame && shape->attributes.endCellAddress.empty())
        state.shapes.push_back(shape);
    else
        OdsDrawingBuilder(state).buildShape(*shape);
    return true;
}

void readTableShapes(OdsTableState& state, excel::XmlPartReader& part)
{
    OdsShapeReader reader(state.isEmpty);
    while (part.next() && !part.isEnd(u"shapes")) {
        if (!part.isStart()) continue;
        if (part.localName() == u"g") {
            RefPtr<OdsGroupRecord> group = reader.readShapeGroup(part.reader());
            // A group without geometry adds nothing to the extents but is still kept for building.
            if (group->hasGeometry) widen(state, group->box.right.toDouble(), group->box.bottom.toDouble());
            state.shapeGroups.push_back(std::move(group));
        } else if (RefPtr<OdsShapeRecord> shape = reader.readShape(part.reader())) {
            widenByShape(state, *shape);
            state.shapes.push_back(std::move(shape));
        } else {
            part.skip();
        }
    }
}

void buildTableShapes(OdsTableState& state)
{
    if (state.shapes.empty() && state.shapeGroups.empty()) return;
    OdsDrawingBuilder(state).buildTableShapes();
}

void addRowsForDrawings(OdsTableState& state)
{
    if (state.drawingsHeight <= 0) return;
    OdsPlacement placement(*state.context.document);
    // Measures from the table's first row to the row just after its used ones. Subtracting two
    // points cancels what lies above the table, and the 64-bit type keeps the subtraction from
    // overflowing.
    const int64_t rowsHeight = int64_t(placement.pointOf({0, state.rowOffset + state.usedRowCount, 0, 0}).y) -
                               placement.pointOf({0, state.rowOffset, 0, 0}).y;
    if (rowsHeight >= state.drawingsHeight) return;
    // Works in 1/288 inch: drawings 500 pixels high over rows of 400 leave 100 pixels, which is
    // 300 units. The division below is rounded up, so a partly needed row counts as a whole one.
    const double missing = double(pixelsTo288ths(state.drawingsHeight - rowsHeight));
    const auto rows = int64_t(std::ceil(missing / kDefaultRowHeight));
    state.usedRowCount = int32_t(std::min<int64_t>(state.usedRowCount + rows, kMaxTableRows));
}

void addColumnsForDrawings(OdsTableState& state)
{
    if (state.drawingsWidth <= 0) return;
    ITabraDocument& document = *state.context.document;
    OdsPlacement placement(document);
    const int64_t columnsWidth = int64_t(placement.pointOf({state.usedColumnCount, state.rowOffset, 0, 0}).x) -
                                 placement.pointOf({0, state.rowOffset, 0, 0}).x;
    if (columnsWidth >= state.drawingsWidth) return;
    const int32_t defaultWidth = state.context.defaultColumnWidth;
    const int32_t missing = UnitScale::fromDevice(placement.metrics(), int32_t(state.drawingsWidth - columnsWidth));
    // At least one column is added, even if the missing width converts to 0 units; without a
    // positive default width exactly one is added, which also avoids a division by zero.
    const int64_t columns = defaultWidth > 0 ? std::max<int64_t>(int64_t(std::ceil(double(missing) / defaultWidth)), 1) : 1;
    const int32_t first = state.usedColumnCount;
    state.usedColumnCount = int32_t(std::min<int64_t>(first + columns, kMaxTableColumns));
    // The table's own column set is used when it has one, otherwise the set that the table's first
    // row uses.
    core::ComPtr<ColumnSet> set = state.columnSet ? state.columnSet : document.getColumnSetOfRow(state.rowOffset);
    set->ensureColumnCount(state.usedColumnCount);
    CellFormat format;
    format.setProperty(kPropWidth, uint32_t(defaultWidth));
    // Starts at the old count, so columns already in use keep their formats.
    for (int32_t c = first; c < state.usedColumnCount; ++c) document.setColumnFormat(c, set.get(), format);
}

}  // namespace tabra::ods

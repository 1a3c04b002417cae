/*
 * Converts between cell corners and device points through one layouter, which the constructor ties
 * to the document and to a measuring context at equal horizontal and vertical resolution. If no
 * layouter can be made, the object still works and its methods answer with default values.
 */
#include "import/ods/drawings/OdsPlacement.h"

#include "model/interface/ITabraLayouter.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/services/ServiceAccess.h"

namespace tabra::ods {

namespace {
constexpr int32_t kMeasureDotsPerInch = 96;
}

OdsPlacement::OdsPlacement(ITabraDocument& document) : layouter_(createTabraLayouter())
{
    // Without a layouter every point lies in cell A1.
    if (!layouter_) return;
    core::ComPtr<IMeasureContext> context = createInitializedMeasureContext(nullptr, {kMeasureDotsPerInch, kMeasureDotsPerInch});
    layouter_->setDocument(&document);
    layouter_->setMeasureContext(context.get());
    // Headers are off so that their width and height do not shift the points.
    layouter_->setShowHeaders(false);
    // Copied once; without metrics the default scale stays.
    if (const ZoomScale* metrics = layouter_->getMetrics()) metrics_ = *metrics;
}

OdsPlacement::~OdsPlacement() = default;

core::Point OdsPlacement::pointOf(const CellCorner& corner)
{
    if (!layouter_) return {};
    return layouter_->anchorToViewPoint({corner.column, corner.row, corner.columnOffset, corner.rowOffset}, false);
}

CellCorner OdsPlacement::cornerAt(const core::Point& point)
{
    if (!layouter_) return {};
    const CellAnchor anchor = layouter_->viewPointToAnchor(point);
    return {anchor.column, anchor.row, anchor.dx, anchor.dy};
}

int32_t OdsPlacement::columnLeft(ColumnSet* set, int32_t column)
{
    // The edge starts at 0, the answer without a layouter; the null argument is the edge not asked
    // for.
    int32_t left = 0;
    if (layouter_) layouter_->columnRangeExtent(set, column, column, &left, nullptr);
    return left;
}

int32_t OdsPlacement::columnRight(ColumnSet* set, int32_t column)
{
    int32_t right = 0;
    if (layouter_) layouter_->columnRangeExtent(set, column, column, nullptr, &right);
    return right;
}

int32_t OdsPlacement::rowTop(int32_t row)
{
    int32_t top = 0;
    if (layouter_) layouter_->rowRangeExtent(row, row, &top, nullptr);
    return top;
}

}  // namespace tabra::ods

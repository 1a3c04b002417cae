#pragma once
// Where lengths given from the sheet's or a cell's top-left corner land among the cells: a
// measuring layouter over the document at 96 dots per inch, zoom 100, whose device points turn
// into cells with offsets in 1/288 inch and back, and which measures the edges of cells.
#include "core/Com.h"
#include "core/Geometry.h"
#include "model/interface/CellArea.h"
#include "model/measure/ZoomScale.h"

namespace tabra {
struct ITabraDocument;
struct ITabraLayouter;
class ColumnSet;
}

namespace tabra::ods {

class OdsPlacement {
public:
    explicit OdsPlacement(ITabraDocument& document);
    ~OdsPlacement();

    // The resolutions and zoom that turn millimetres into the device points below.
    const ZoomScale& metrics() const noexcept { return metrics_; }
    // The device point of a cell corner with its offsets, not clamped to the sheet.
    core::Point pointOf(const CellCorner& corner);
    // The cell under a device point and the offsets from its top-left corner.
    CellCorner cornerAt(const core::Point& point);
    // Device points of a column's left and right edges in the column set, and of a row's top edge.
    int32_t columnLeft(ColumnSet* set, int32_t column);
    int32_t columnRight(ColumnSet* set, int32_t column);
    int32_t rowTop(int32_t row);

private:
    core::ComPtr<ITabraLayouter> layouter_;
    ZoomScale metrics_;
};

}  // namespace tabra::ods

#pragma once
// What the rows of one band of a layered layout carry from row to row: the view extents of the
// band sheet's columns, the cell boxes of the row written last, and the lines drawn apart as
// segments, which the page writes after its rows. A printed page written on a worker thread has
// one of its own.
#include <vector>

#include "export/html/css/ColumnViewExtents.h"
#include "export/html/css/HtmlCellBox.h"
#include "export/html/page/LineSegments.h"

namespace tabra {

struct LayeredRowState {
    html::ColumnViewExtents columnViews;
    std::vector<html::HtmlCellBox> rowBoxesAbove;
    html::HtmlLineSegmentList horizontalSegments{true};
    html::HtmlLineSegmentList verticalSegments{false};
};

}  // namespace tabra

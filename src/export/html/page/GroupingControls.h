#pragma once
// The grouping controls of the web-client form: a strip of narrow cells per grouping level beside
// the rows (one text per row) and above the columns (one text per level), with bracket images
// along each group and a plus or minus button at its summary row or column, the buttons collected
// as positioned icons.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "export/html/css/CssContext.h"
#include "model/sheet/GroupTree.h"

namespace tabra::html {

struct GroupingLook {
    // The button size S and the enlarged interface's image names.
    int32_t buttonSize = 20;
    bool enlargedVariant = false;
    bool noFontScaling = false;
    // The document's totals placement for groups without their own.
    bool totalsBelow = true;
    // The document's fixed-left setting is not 0: the last level's cells are odd.
    bool fixedLeft = false;
    bool rightToLeft = false;
    std::u16string platformVersion;
};

// "ekelvosys/dravsrv/" + the image name of the base name + "?sysver=" + version.
std::u16string groupImageUrl(const GroupingLook& look, std::u16string_view base);

// What a strip needs of the layout: the extent of a row (top, bottom) or of a column (left,
// width) in view pixels, and whether a row is hidden.
struct RowStripGeometry {
    std::function<std::pair<int32_t, int32_t>(int32_t row)> rowExtent;
    std::function<bool(int32_t row)> rowHidden;
    int32_t usedRowCount = 0;
};

struct RowGroupStrip {
    // The deepest level + 1 over the document's row groups.
    int32_t levels = 0;
    std::map<int32_t, std::u16string> rowTexts;
};

// The row strip for the rows first to last (both included), with the icons appended to icons.
// firstRowShifted: the column strip is not shown (the first row keeps its top margin).
RowGroupStrip rowGroupStrip(const GroupingLook& look, const GroupTree& groups, int32_t firstRow, int32_t lastRow,
                            int32_t topOffset, bool firstRowShifted, const RowStripGeometry& geometry,
                            std::vector<std::u16string>& icons);

// The column strip: one line per level of the columns first to last (both included) of a column
// set, x from leftOffset; lastLevelOdd when the output area has a height.
std::vector<std::u16string> columnGroupLines(const GroupingLook& look, const std::vector<const GroupNode*>& groups,
                                             int32_t levels, int32_t firstColumn, int32_t lastColumn,
                                             int32_t leftOffset, const std::function<int32_t(int32_t)>& columnWidth,
                                             bool firstColumnShifted, bool lastLevelOdd,
                                             std::vector<std::u16string>& icons);

// The strips of the column lines as the page writes them.
std::u16string columnStripHtml(const GroupingLook& look, const std::vector<std::u16string>& lines, bool areaHasHeight);

}  // namespace tabra::html

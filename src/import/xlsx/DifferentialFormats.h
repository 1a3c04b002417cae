#pragma once
// The differential formats ("dxfs") and table styles ("tableStyles") of a workbook's styles part,
// and the cell format a differential format lays over cells.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/excel/ExcelStyleRecords.h"
#include "model/excel/PresetTableStyles.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {
class WorkbookColors;
class XmlPartReader;
}

namespace tabra::xlsx {

class DifferentialFormats {
public:
    // On the start of "dxfs": appends each "dxf", in order, so that its place is its dxfId.
    void readFormats(excel::XmlPartReader& part);
    // On the start of "tableStyles": each "tableStyle" under its name (empty when it has none);
    // a later style of a name replaces the earlier one.
    void readTableStyles(excel::XmlPartReader& part);

    const std::vector<excel::DifferentialFormat>& formats() const noexcept { return formats_; }
    // The workbook's style of the name, compared exactly; null when there is none.
    const excel::TableStyle* tableStyle(std::u16string_view name) const;

private:
    std::vector<excel::DifferentialFormat> formats_;
    std::map<std::u16string, excel::TableStyle, std::less<>> tableStyles_;
    size_t elementCount_ = 0;  // of all styles read, at most kMaxStyleRecords
};

// Which lines of a differential border take the right and bottom edges of the format: the inner
// vertical and horizontal lines (tables paint them between their cells) or the right and bottom
// lines.
struct InnerLines {
    bool horizontal = false;
    bool vertical = false;
};

// The cell format of a differential format: font (the document's default face with the format's
// weight, italic, underline and strike-out) and text colour, the four borders with a border
// colour, and the fill (a solid fill takes its background colour, as differential formats write
// it; a fill without a pattern type is solid, a gradient fill in the colour of its first stop).
CellFormat differentialCellFormat(const excel::DifferentialFormat& format, InnerLines inner, const excel::WorkbookColors& colors,
                                  ITabraDocument& document);

}  // namespace tabra::xlsx

#pragma once
// The differential formats ("dxfs") and table styles ("tableStyles") of a workbook's styles part;
// model/excel/DifferentialCellFormat.h makes cell formats of them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/excel/ExcelStyleRecords.h"
#include "model/excel/PresetTableStyles.h"

namespace tabra::excel {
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

}  // namespace tabra::xlsx

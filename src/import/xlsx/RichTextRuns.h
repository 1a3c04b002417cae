#pragma once
// The runs of a SpreadsheetML rich text ("r" elements, each with its properties "rPr" and its text
// "t"), for the texts that keep their runs apart: the runs' texts with their _xHHHH_ escapes
// decoded, and each run's font.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/excel/ExcelStyleRecords.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::xlsx {

struct RichTextRun {
    std::u16string text;
    std::optional<excel::DifferentialFont> font;  // none for a run without properties
};

// The reader on the start of the element that holds the runs (named element); returns on its end.
// A text of its own ("t" outside runs) is a run without properties; phonetic runs are passed over.
std::vector<RichTextRun> readRichTextRuns(excel::XmlPartReader& part, std::u16string_view element);

}  // namespace tabra::xlsx

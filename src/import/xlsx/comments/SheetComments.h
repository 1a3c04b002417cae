#pragma once
// The comments of a worksheet: its comments part (found through the sheet's relationships) made
// into cell notes, each note's object a comment drawing with the note colours and the font and
// colour of the comment's first run. The sheet's legacy VML drawing gives those drawings their
// boxes afterwards (VmlCommentBoxes.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Font.h"
#include "import/xlsx/RichTextRuns.h"

namespace tabra::xlsx {

struct WorkbookContext;
struct SheetOutcome;

struct Comment {
    std::u16string ref;  // the A1 reference of the comment's cell
    std::vector<RichTextRun> runs;
};

// The reader on the start of "comment"; returns on its end. The author and the comment's own
// properties are not kept.
Comment readComment(excel::XmlPartReader& part);

// The log font of a note whose first run has these properties: face, size in whole points (held
// within the sizes a font takes), bold, italic, underline, character set and family.
core::Y4LogFont noteLogFont(const excel::DifferentialFont& run);

// The comments of the worksheet sheetPart, whose rows lie at document rows from rowOffset. A sheet
// without a comments part gets no notes; the sheet's extent in outcome grows to cover the noted
// cells.
void importSheetComments(const WorkbookContext& workbook, std::u16string_view sheetPart, int32_t rowOffset, SheetOutcome& outcome);

}  // namespace tabra::xlsx

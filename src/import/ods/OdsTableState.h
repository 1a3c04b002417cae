#pragma once
// The read state of one table:table: where the readers stand in the table, where the table lies
// in the document, how far its content reaches, and what its rows queue for the table's end.
// All tables of one package share the import's part of it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "import/ods/OdsCellFormatCache.h"
#include "import/ods/OdsRecords.h"
#include "import/ods/OdsValueParsers.h"
#include "import/ods/drawings/OdsCommentBoxes.h"
#include "import/ods/shapes/OdsShapeRecords.h"
#include "model/common/RefCounted.h"
#include "model/content/RepeatedTexts.h"
#include "model/content/TextSlabs.h"
#include "model/format/CellFormat.h"
#include "model/sheet/GroupNode.h"

namespace tabra {
struct ITabraDocument;
struct IDocumentText;
class RecordDocument;
class ColumnSet;
}

namespace tabra::ods {

class OdsStyleTables;
class OdsPackage;

// The cells of a paste source range, first and last inclusive.
struct OdsSourceRange {
    CellPosition first;
    CellPosition last;
};

// What every table of one import shares.
struct OdsImportContext {
    ITabraDocument* document = nullptr;
    IDocumentText* texts = nullptr;
    RecordDocument* records = nullptr;
    const OdsStyleTables* styles = nullptr;
    const OdsPackage* package = nullptr;  // pictures are loaded from it
    std::vector<RefPtr<GroupNode>>* rowGroups = nullptr;
    std::vector<RefPtr<GroupNode>>* columnGroups = nullptr;
    bool valueMode = false;       // typed values for cells that are not strings
    bool pasteMode = false;       // the package is pasted: positions relative to sourceRange
    bool hasSourceRange = false;  // a paste with a range: only its cells are taken
    OdsSourceRange sourceRange;
    uint32_t tablesWithContent = 0;  // by the pre-scan
    int32_t defaultColumnWidth = 0;  // eighths of a character
    int64_t cellsWritten = 0;        // by all tables, against kMaxCellsPerPackage
    OdsCellFormatCache cellFormats;  // what the cells' styles give, by their names
    // The cells' texts: short ones carved one after another, and repeated ones shared.
    TextSlabSource textSlabs;
    RepeatedTexts repeatedTexts;
    std::vector<OdsCommentBox> commentBoxes;  // placed once the tables are finished
};

struct OdsTableState {
    explicit OdsTableState(OdsImportContext& import) : context(import) {}

    OdsImportContext& context;
    std::u16string tableName;
    int32_t rowOffset = 0;    // the document row of the table's first row
    uint32_t tableIndex = 0;  // tables placed before this one

    // Reading positions, within the table.
    int32_t rowPosition = 0;
    int32_t columnPosition = 0;
    int32_t columnDefinitionPosition = 0;
    int32_t rowGroupDepth = 0;
    int32_t columnGroupDepth = 0;

    bool isEmpty = true;          // no cell value, row group or shape yet
    int32_t usedColumnCount = 0;  // columns the content reaches (one past the last)
    int32_t usedRowCount = 0;     // rows the table occupies

    std::vector<OdsColumnRecord> columnRecords;  // ascending and contiguous
    std::vector<OdsColumnGroupEntry> columnGroups;
    std::vector<OdsRowFormat> pendingRowFormats;
    std::vector<OdsPageBreak> pageBreaks;
    // Drawings built after the table: those of table:shapes and the frames of cells that end in
    // no cell; and how far right and down those of table:shapes reach, in 96-dpi pixels.
    std::vector<RefPtr<OdsShapeRecord>> shapes;
    std::vector<RefPtr<OdsGroupRecord>> shapeGroups;
    int32_t drawingsWidth = 0;
    int32_t drawingsHeight = 0;

    CellFormat defaultColumnFormat;     // the format of the columns past the described ones
    core::ComPtr<ColumnSet> columnSet;  // the column set of the table's rows, once finished
};

}  // namespace tabra::ods

#pragma once
// The rows of a document's ZEDO form as rowsItem elements: each row with cells as one, a run of
// rows alike without cells (the same format, column set and emptiness) as one with its last row
// as indexTo. Without allRows only the rows within the row-content limit (the change tracking's
// current position, counted over the rows shown) carry their cells.
#include <cstdint>

namespace tabra {

class CellVector;
class ColumnSet;
class FormatRecordPool;
class RowStorage;
class SheetColumnSets;

namespace zedo {

struct WriteTarget;

class ZedoRowsWriter {
public:
    struct Sheet {
        RowStorage& rows;
        SheetColumnSets& sets;
        FormatRecordPool& formats;
        // The rows with content still to write without allRows.
        int64_t contentRows = 0;
        // Forms up to the version of row runs make a run of listed rows only.
        bool oldRuns = false;
    };
    ZedoRowsWriter(const Sheet& sheet, const WriteTarget& target, bool allRows, bool currentLanguageTexts);
    void write();

private:
    struct Run {
        int32_t first = -1;
        int32_t last = -1;
        int64_t format = 0;
        bool empty = false;
        const ColumnSet* set = nullptr;
    };
    const ColumnSet* setOf(int32_t row) const;
    void openRowsItem(int32_t first, int32_t last, int64_t format);
    void closeRowsItem();
    void flush();
    // Rows first..last, none of them listed: format 0, no cells, the default column set.
    void walkGap(int32_t first, int32_t last);
    void writeRow(int32_t row);
    void writeCells(const CellVector& cells);

    Sheet sheet_;
    const WriteTarget& target_;
    const bool allRows_;
    const bool currentLanguageTexts_;
    Run run_;
};

}  // namespace zedo
}  // namespace tabra

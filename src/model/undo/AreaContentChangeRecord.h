#pragma once
// The change record of the cells of an area (change kinds 0 to 9): what the area held before its
// cells were set, formatted, cleared, deleted (kind 6) or inserted (kind 7). A single cell keeps
// its content record (text, value, format index and the rest) or that it had none, and whether
// its row existed: undoing the first cell of a new row removes the row again.
//
// Items after the header: the area; shift (int); noCell (bool); the content record when noCell
// is false; formatFrom (int); then whether the row was missing (bool), an item that readers of
// the form without it skip (and whose absence reads as a row that existed).
//
// Areas of more than one cell keep their cells in a document of their own, which needs the
// copying and template-output operations of the document; until those exist such records are
// refused with a not-implemented error when they are recorded or read.
#include <cstdint>

#include "model/area/AreaRef.h"
#include "model/content/DrawingItemProperties.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class AreaContentChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    AreaContentChangeRecord() noexcept : ChangeRecord(kChangeCells, kRecordAreaContent) {}
    // Keeps what the area of the document holds now. shift and formatFrom are passed back to the
    // insertion and deletion of the area (kinds 6 and 7).
    AreaContentChangeRecord(int32_t kind, ITabraDocument& document, const AreaRef& area, uint32_t shift, uint32_t formatFrom);

    const AreaRef& area() const noexcept { return area_; }

    bool apply(ITabraDocument& document) override;
    void rebind(const UndoHistoryRemap& table) override;
    // The top row of a rows or rectangle area, else 0.
    uint32_t firstAffectedIndex() const noexcept override;
    void visitFormatIndexes(const FormatIndexVisit& visit) override;

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return isAreaContentKind(kind); }

    // A rectangle of one cell.
    bool isSingleCell() const noexcept;
    int32_t row() const noexcept { return area_.normalizedRect().top; }
    int32_t column() const noexcept { return area_.normalizedRect().left; }
    // The cell's content now into out; false (out empty) when there is no cell.
    bool readCell(ITabraDocument& document, DrawingItemProperties& out) const;
    // Puts the held cell into the document: removes the cell when none is held, and then the
    // row when it did not exist and has neither cells nor a format.
    void putCell(ITabraDocument& document) const;
    bool rowExists(ITabraDocument& document) const;
    [[noreturn]] static void refuseLargerArea();

    AreaRef area_;
    uint32_t shift_ = 0;
    uint32_t formatFrom_ = 0;
    DrawingItemProperties cell_;
    bool noCell_ = true;
    bool noRow_ = false;
};

}  // namespace tabra

#pragma once
// The change record of the cells of an area (change kinds 0 to 9): what the area held before its
// cells were set, formatted, cleared, deleted (kind 6) or inserted (kind 7). A single cell keeps
// its content record (text, value, format index and the rest) or that it had none, and whether
// its row existed: undoing the first cell of a new row removes the row again.
//
// Areas of more than one cell keep their cells as they are (not as they show), with their
// formats, rows and column sets, in a document of their own (made through the process with this
// document's settings); an inserted area (kind 7) keeps none. The other parts of a deleted area
// (kind 6: named areas, drawings, merged areas, groups) come back through the records that its
// deletion makes of them.
//
// Items after the header: the area; shift (int); for a single cell noCell (bool) and the content
// record when noCell is false, for a larger area the content document's list-stream form;
// formatFrom (int); then for a single cell whether the row was missing (bool), an item that
// readers of the form without it skip (and whose absence reads as a row that existed).
#include <cstdint>

#include "core/Com.h"
#include "model/area/AreaRef.h"
#include "model/content/ContentRecord.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class AreaContentChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    AreaContentChangeRecord() noexcept;
    ~AreaContentChangeRecord() override;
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
    bool readCell(ITabraDocument& document, ContentRecord& out) const;
    // Puts the held cell into the document: removes the cell when none is held, and then the
    // row when it did not exist and has neither cells nor a format.
    void putCell(ITabraDocument& document) const;
    bool rowExists(ITabraDocument& document) const;
    // A new document with the settings of document and, unless the kind keeps none, what the
    // area of document holds.
    core::ComPtr<ITabraDocument> contentOf(ITabraDocument& document) const;
    // The area's cells of the content document in place of the document's.
    void exchangeContent(ITabraDocument& document);

    AreaRef area_;
    uint32_t shift_ = 0;
    uint32_t formatFrom_ = 0;
    ContentRecord cell_;
    bool noCell_ = true;
    bool noRow_ = false;
    // Areas larger than one cell.
    core::ComPtr<ITabraDocument> content_;
};

}  // namespace tabra

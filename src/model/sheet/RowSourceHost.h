#pragma once
// What the rows of a distributed document ask of the document: its main interface (registered with
// the link factory), its attached view, whether everything counts as changed, the formats and
// value texts of fetched cells, their note objects, and the structure of a base document taken
// over.
#include <cstdint>

#include "core/TypedValue.h"

namespace tabra {

class CellFormat;
class ContentRecord;
struct IDocumentExtensionView;
struct ITabraDocument;

class RowSourceHost {
public:
    virtual ITabraDocument& rowSourceDocument() = 0;
    // The attached view, told of every fetch and asked for the window it shows; null when none.
    virtual IDocumentExtensionView* rowSourceView() = 0;
    // Once everything counts as changed the rows are all in memory and the source is not asked.
    virtual bool isEverythingChanged() = 0;
    // The format of a pool index.
    virtual const CellFormat& rowCellFormat(uint64_t index) = 0;
    // The domain of the value type of a value cell's format, and the cell's display text made
    // again from its typed value (position: column and row).
    virtual core::TypeDomain rowValueDomain(const CellFormat& format) = 0;
    virtual void refreshRowValueText(ContentRecord& record, const CellFormat& format, const int32_t* position) = 0;
    // The note object of a fetched cell with a note, made and kept as the document keeps its cell
    // objects.
    virtual void makeRowNoteObject(int32_t row, int32_t column) = 0;
    // A distributed document takes the base document's groups, merged areas, embedded objects and
    // pictures.
    virtual void takeOverBaseStructure(ITabraDocument& base) = 0;

protected:
    ~RowSourceHost() = default;
};

}  // namespace tabra

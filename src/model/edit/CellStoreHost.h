#pragma once
// What the row and cell operations of a document ask of the document beyond its main interface
// and the parts they work on: the document the records' notes are made for, the note objects of
// cells registered, and the used row count grown.
#include <cstdint>

#include "core/Com.h"

namespace tabra {

class ContentRecord;
class RecordDocument;
struct ITabraDocument;

class CellStoreHost {
public:
    // The document's main interface: its rows, cells, formats, column counts and live ranges.
    virtual ITabraDocument& cellDocument() = 0;
    virtual RecordDocument& cellRecordDocument() = 0;
    // The note object of a cell record, made when absent, placed at the cell and registered under
    // it.
    virtual core::ComPtr<IUnknown> registerCellObject(ContentRecord& record, int32_t row, int32_t column) = 0;
    // The used row count grows to hold the row, a layout change.
    virtual void coverRow(int32_t row) = 0;

protected:
    ~CellStoreHost() = default;
};

}  // namespace tabra

#pragma once
// The document as the list-stream records see it: what the cell-format and content records need
// (RecordDocument), and what the column sets, group nodes, named areas and drawing items need
// besides. Operations that the main document interface or its text interface have too use their
// signatures, so that the document class implements both at once. It is counted: the stream
// context holds the document it is attached to. Tests use small stand-ins.
#include <cstdint>
#include <string_view>

#include "core/Com.h"
#include "core/Guid.h"
#include "core/LocalWString.h"
#include "core/Picture.h"
#include "model/interface/RecordDocument.h"

namespace tabra {

class ColumnSet;

class StreamDocument : public IUnknown, public RecordDocument {
public:
    // The document's column set with that identifier, null when none.
    virtual core::ComPtr<ColumnSet> findColumnSetById(const GUID& id) = 0;
    virtual core::ComPtr<ColumnSet> getDefaultColumnSet() = 0;
    // The set of the row, the default set for a row without one of its own.
    virtual core::ComPtr<ColumnSet> getColumnSetOfRow(int32_t row) = 0;
    // target becomes the plain text as a multilingual string in the document's current language.
    virtual void setLocalText(core::LocalWString& target, std::u16string_view text) = 0;
    // Whether the document has the embedded table of that number (from 1) and the table can write
    // its content into a list stream.
    virtual bool canSaveEmbeddedTable(uint64_t number) = 0;
    virtual bool isTemplateMode() = 0;
    // Adds a picture that an early stream carries inline to the picture pool; its 1-based id.
    virtual uint32_t addPictureFromStream(const core::Y4Picture& picture) = 0;

protected:
    ~StreamDocument() = default;
};

}  // namespace tabra

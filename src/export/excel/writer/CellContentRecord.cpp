/*
 * Lets copies of a cell content share one record until one of them is written. write() checks the
 * owner count and, when the record is shared, replaces this owner's pointer with a copy made by
 * the record's copy constructor. That constructor duplicates the note through copiedNote(), so
 * changing the note of one copy leaves the other's alone.
 */
#include "export/excel/writer/CellContentRecord.h"

#include "model/common/TabraException.h"
#include "model/drawing/DrawingItem.h"

namespace tabra {

namespace {

core::ComPtr<DrawingItem> copiedNote(const core::ComPtr<DrawingItem>& note)
{
    if (!note) return {};
    core::ComPtr<DrawingItem> copy = DrawingItem::create();
    if (!copy) throw TabraException(TabraException::kFailure, u"no drawing item can be made");
    copy->initialize(nullptr, kCommentDrawing);
    copy->assignFrom(*note);
    return copy;
}

}  // namespace

CellContentRecord::CellContentRecord(const CellContentRecord& other)
    : formattedText(other.formattedText),
      localText(other.localText),
      note(copiedNote(other.note)),
      typedValue(other.typedValue),
      shared(other.shared),
      value(other.value),
      text(other.text)
{
}

CellContentRecord& CellContentRecord::operator=(const CellContentRecord& other)
{
    if (this != &other) {
        // The full copy is made before any field changes, so an exception from copying the note
        // leaves this record as it was.
        CellContentRecord copy(other);
        formattedText = std::move(copy.formattedText);
        localText = std::move(copy.localText);
        note = std::move(copy.note);
        typedValue = std::move(copy.typedValue);
        shared = std::move(copy.shared);
        value = std::move(copy.value);
        text = std::move(copy.text);
    }
    return *this;
}

CellContentRecord::~CellContentRecord() = default;

CellContentRecord& CellContent::write()
{
    // With two owners the count is 2: this one moves to a new record and the other keeps the old
    // one. References taken earlier from read() still point to the old record.
    if (record_.use_count() > 1) record_ = std::make_shared<CellContentRecord>(*record_);
    return *record_;
}

}  // namespace tabra

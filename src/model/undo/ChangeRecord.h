#pragma once
// The base of every change record. A record holds what one change of a document is about to
// overwrite; applying it exchanges that state with the document's, so that the next application
// reverses the previous one. The change log makes records when the document's operations report
// a change, applies them when a step is undone or redone, and writes and reads them in the
// list-stream form of the undo history.
//
// List-stream form: the header (one list: kind, applied, type and, for a class whose items changed
// since its first form, the revision of its form) and the record's own items, all inside one list
// of the record unless its class writes them without one. A header without a revision is of
// revision 0; readers of every revision skip further header items.
#include <cstdint>
#include <utility>

#include "model/common/RefCounted.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace core {
class ListInStream;
}

namespace tabra {

struct IAttachedView;

// The document's attached view with the operations of the undo history, or null.
IAttachedView* attachedViewOf(ITabraDocument& document);

class ChangeRecord : public RefCounted {
public:
    int32_t kind() const noexcept { return kind_; }
    int32_t type() const noexcept { return type_; }
    bool isApplied() const noexcept { return applied_; }

    // Exchanges the document's state with the held one. The base only toggles applied; the
    // answer is the new applied flag.
    virtual bool apply(ITabraDocument& document);
    // Replays apply records of phase 0, then 1, then 2.
    virtual uint32_t phase() const noexcept { return 1; }
    void serialize(IStreamContext& context) const;
    // Reads the form serialize wrote into a record made empty for this type. A header of another
    // type, or a kind the class does not keep, raises core::ListStreamException.
    void deserialize(IStreamContext& context);
    // Puts the reading document's indexes in place of the stream ids the record read.
    virtual void rebind(const UndoHistoryRemap& table);
    // The first row the record changes when applied, or kNoAffectedRow.
    virtual uint32_t firstAffectedIndex() const noexcept { return kNoAffectedRow; }
    // Hands every format index of the document's format pool that the record holds to visit.
    virtual void visitFormatIndexes(const FormatIndexVisit& visit);

protected:
    // enclosed: the header and the items lie inside one list of the record.
    ChangeRecord(int32_t kind, int32_t type, bool enclosed = true) noexcept : kind_(kind), type_(type), enclosed_(enclosed) {}

    // The record's own items after the header; nothing by default.
    virtual void writeItems(IStreamContext& context) const;
    virtual void readItems(IStreamContext& context);
    // Whether a record of this class keeps changes of the kind.
    virtual bool keepsKind(int32_t kind) const noexcept = 0;
    // The revision of the form serialize writes for this record (0 leaves it out of the header),
    // and the newest revision of the class's form that deserialize reads.
    virtual int32_t formRevision() const noexcept { return 0; }
    virtual int32_t newestFormRevision() const noexcept { return 0; }
    // The revision of the form deserialize is reading, for readItems.
    int32_t readRevision() const noexcept { return readRevision_; }

    void toggleApplied() noexcept { applied_ = !applied_; }

private:
    void getHeader(core::ListInStream& in);

    int32_t kind_;
    bool applied_ = false;
    int32_t type_;
    bool enclosed_;
    int32_t readRevision_ = 0;
};

using ChangeRecordRef = RefPtr<ChangeRecord>;

// A new record of class Record, held as a change record.
template <class Record, class... Args>
ChangeRecordRef makeRecord(Args&&... args)
{
    return ChangeRecordRef(new Record(std::forward<Args>(args)...));
}

}  // namespace tabra

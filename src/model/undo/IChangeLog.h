#pragma once
// The change log: one undoable step of a document. While a step is open, an operation that
// changes the document asks the document for its current log (ITabraDocument::getUndoRecorder)
// and, when the log is recording, records the change before it makes it: the log keeps a change
// record of the state that the change is about to overwrite. Replaying the log exchanges the
// document's state with the records' state, so one replay undoes the step and the next redoes it.
//
// Every recording operation appends at most one record and ignores the kinds it does not keep.
#include <cstdint>
#include <functional>
#include <string>

#include "core/Com.h"
#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

struct IStepView;
struct IStreamContext;
class UndoHistoryRemap;

inline constexpr GUID kChangeLogClassId = core::guid("{A3031B59-7169-4541-88C7-DC1BE9FF2259}");

// Visits one stored format index of the document's format pool; the visitor may change it.
using FormatIndexVisit = std::function<void(uint64_t& index)>;

struct IChangeLog : IUnknown, NamedAreaChangeRecorder {
    static constexpr GUID iid = core::guid("{62941208-1D78-4A7D-8036-9A75182F5D52}");

    // The document the log records; not counted (the document owns its logs).
    virtual void setDocument(ITabraDocument* document) = 0;
    // Opens the step: drops every record, keeps the document's table dimensions and, with a
    // view, the view settings before the step; recording from now on.
    virtual void begin(uint32_t id, IStepView* view) = 0;
    virtual void endRecording() = 0;
    virtual bool isRecording() = 0;
    virtual uint32_t getId() = 0;
    virtual void setName(const std::u16string& name) = 0;
    // The own name; an unnamed step of a document with an attached view takes the view's name.
    virtual std::u16string& getName(std::u16string& out) = 0;

    // The cells of an area (kinds 0 to 9), and the row and column formats of an area (kind 33).
    // shift and formatFrom are passed back to insertion and deletion (kinds 6 and 7).
    virtual void record(int32_t kind, const AreaRef& area, uint32_t shift, uint32_t formatFrom) = 0;
    // Grouping of one axis (0 rows, 1 columns; kinds 14 to 17) and markers (26 to 28).
    virtual void recordGroupingChange(int32_t kind, uint32_t axis) = 0;
    // Column sets (10), drawings (18 to 24; the object is the drawing) and document and view
    // settings (35, 38, 41, 42, 45 to 51; no object).
    virtual void recordObjectChange(uint32_t kind, IUnknown* object) = 0;
    // A merged area added (12) or removed (13).
    virtual void recordKind12(uint32_t kind, const MergeEntry& entry) = 0;
    // The attached view's state for one index (39, 40).
    virtual void recordViewIndexState(uint32_t kind, uint32_t index) = 0;
    // The collapsed state of a group (32).
    virtual void recordKind32(int32_t kind, uint32_t axis, uint32_t groupIndex) = 0;
    // Drawings grouped (36) or ungrouped (37).
    virtual void recordDrawingGrouping(int32_t kind, const DrawingList& drawings, DrawingItem* group) = 0;
    // The view's current object (41).
    virtual void recordViewObject(IUnknown* object) = 0;
    // A row's format (11; row kDefaultFormatRow: the default format) or its column set (44).
    virtual void recordKind11(int32_t kind, uint32_t row) = 0;
    // Embedded tables added (53), removed (54) or renamed (55).
    virtual void recordKind53(int32_t kind, EmbeddedTable* table) = 0;

    // Applies the records (backwards when undoing, forwards when redoing) and toggles between
    // the two. A replay is all or nothing: when a record raises, the records applied before it
    // are taken back, the document and the log are as they were, and the error passes on.
    virtual void replayRecords(IStepView* view) = 0;
    // Puts the reading document's indexes in place of the stream ids of records read.
    virtual void rebindRecords(const UndoHistoryRemap& table) = 0;
    // Hands every format index that the records hold to visit (format compaction renumbers them).
    virtual void visitFormatIndexes(const FormatIndexVisit& visit) = 0;

    // The list-stream form, through the context's storage; deserialize keeps the document and
    // the recording flag.
    virtual void serialize(IStreamContext* context) = 0;
    virtual void deserialize(IStreamContext* context) = 0;

protected:
    ~IChangeLog() = default;
};

// The creator of the class record: plain, or aggregated with an outer object.
HRESULT createChangeLogObject(IUnknown* outer, const IID& iid, void** out) noexcept;

}  // namespace tabra

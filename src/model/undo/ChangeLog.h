#pragma once
// The change log class (kChangeLogClassId, IChangeLog): one undo step of a document, the list of
// change records recorded while the step was open, the table dimensions and view settings around
// the step, its name and its direction (undone or not).
//
// List-stream form: begin of list; id (int); hasViewSettings (bool); when set the view settings
// before and after the step (two settings records); the used row count (long); the count of
// column-set widths (u64) and each as a list of its column count (long) and the set's identifier;
// the record count (u64) and each record as its type (int) and its own form; the name (string);
// undone (bool); end of list. The reader skips further items of the list.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "model/settings/ViewSettings.h"
#include "model/sheet/TableDimensions.h"
#include "model/undo/ChangeRecord.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

class ChangeLog : public core::ObjectRoot, public IChangeLog {
public:
    static constexpr GUID kClassId = kChangeLogClassId;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IChangeLog>(this, iid); }

    void setDocument(ITabraDocument* document) override { document_ = document; }
    void begin(uint32_t id, IStepView* view) override;
    void endRecording() override { recording_ = false; }
    bool isRecording() override { return recording_; }
    uint32_t getId() override { return id_; }
    void setName(const std::u16string& name) override { name_ = name; }
    std::u16string& getName(std::u16string& out) override;

    void record(int32_t kind, const AreaRef& area, uint32_t shift, uint32_t formatFrom) override;
    void recordNamedAreaChange(int32_t kind, const std::u16string& name, const NamedAreaRef& entry) override;
    void recordGroupingChange(int32_t kind, uint32_t axis) override;
    void recordObjectChange(uint32_t kind, IUnknown* object) override;
    void recordKind12(uint32_t kind, const MergeEntry& entry) override;
    void recordViewIndexState(uint32_t kind, uint32_t index) override;
    void recordKind32(int32_t kind, uint32_t axis, uint32_t groupIndex) override;
    void recordDrawingGrouping(int32_t kind, const DrawingList& drawings, DrawingItem* group) override;
    void recordViewObject(IUnknown* object) override;
    void recordKind11(int32_t kind, uint32_t row) override;
    void recordKind53(int32_t kind, EmbeddedTable* table) override;

    void replayRecords(IStepView* view) override;
    void rebindRecords(const UndoHistoryRemap& table) override;
    void visitFormatIndexes(const FormatIndexVisit& visit) override;

    void serialize(IStreamContext* context) override;
    void deserialize(IStreamContext* context) override;

    // The records in the order they were recorded.
    const std::vector<ChangeRecordRef>& records() const noexcept { return records_; }
    // True after an odd number of replays: the records hold the state after the step.
    bool isUndone() const noexcept { return undone_; }
    const TableDimensions& dimensions() const noexcept { return dimensions_; }
    bool hasViewSettings() const noexcept { return hasViewSettings_; }
    const ViewSettings& viewBefore() const noexcept { return viewBefore_; }
    const ViewSettings& viewAfter() const noexcept { return viewAfter_; }

private:
    // The document given to setDocument; none raises core::Exception.
    ITabraDocument& document() const;
    // Whether the last record already keeps the state of the area before a change of the kind.
    bool lastRecordCovers(int32_t kind, const AreaRef& area) const;
    // The records in the order a replay applies them: phase by phase, each phase from the last
    // record to the first when backwards.
    std::vector<ChangeRecord*> replayOrder(bool backwards) const;
    // Applies the records in replay order; when one raises, the records applied before it are
    // applied again in reverse, so that the document is as it was, and the error passes on.
    void applyAllOrNone(bool backwards);

    ITabraDocument* document_ = nullptr;
    uint32_t id_ = 0;
    ViewSettings viewBefore_;
    ViewSettings viewAfter_;
    TableDimensions dimensions_;
    std::vector<ChangeRecordRef> records_;
    std::u16string name_;
    bool undone_ = false;
    bool recording_ = false;
    bool hasViewSettings_ = false;
};

}  // namespace tabra

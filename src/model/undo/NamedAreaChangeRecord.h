#pragma once
// The change record of a name that came to designate an entry (change kind 29), no longer
// designates one (kind 30) or designates another (kind 31): the name and the entry, and for a
// range bound to a drawing the drawing's id, so that the binding comes back with the name (the id
// is not carried by the stream form). Applied after the other records of a step.
#include <cstdint>
#include <string>

#include "model/area/NamedAreas.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class NamedAreaChangeRecord final : public ChangeRecord {
public:
    // The drawing id of an entry bound to no drawing.
    static constexpr uint32_t kNoDrawing = 0xFFFFFFFF;

    // Empty, for reading.
    NamedAreaChangeRecord() noexcept : ChangeRecord(kChangeNamedAreaAdded, kRecordNamedArea) {}
    NamedAreaChangeRecord(int32_t kind, ITabraDocument& document, const std::u16string& name, const NamedAreaRef& entry);

    const std::u16string& name() const noexcept { return name_; }
    const NamedAreaRef& entry() const noexcept { return entry_; }
    uint32_t drawingId() const noexcept { return drawingId_; }

    bool apply(ITabraDocument& document) override;
    uint32_t phase() const noexcept override { return 2; }

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override
    {
        return kind >= kChangeNamedAreaAdded && kind <= kChangeNamedAreaChanged;
    }

    // The drawing a bound range of the entry feeds, or kNoDrawing.
    uint32_t boundDrawingOf(ITabraDocument& document) const;
    void addName(ITabraDocument& document) const;

    std::u16string name_;
    NamedAreaRef entry_;
    uint32_t drawingId_ = kNoDrawing;
};

}  // namespace tabra

#pragma once
// The change records of what the attached view shows: its state for one index (change kinds 39
// and 40), its display settings (kind 41 through recordObjectChange) and its current object (kind
// 41 through recordViewObject). Each is filled from the attached view when it is made and handed
// back to it when applied; without an attached view (or, for the index state and the display
// settings, without its display-settings object) they keep their initial state and applying them
// does nothing but what the base does.
#include <cstdint>
#include <string>

#include "core/Color.h"
#include "core/Line.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ViewDisplaySettings.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class ViewIndexStateChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    ViewIndexStateChangeRecord() noexcept : ChangeRecord(kChangeViewIndexState, kRecordViewIndexState) {}
    ViewIndexStateChangeRecord(int32_t kind, ITabraDocument& document, uint32_t index);

    uint32_t index() const noexcept { return index_; }
    const ViewIndexState& state() const noexcept { return state_; }

    // The view exchanges its state with the held one; applied does not change.
    bool apply(ITabraDocument& document) override;

private:
    // Items: the index (unsigned long), the second flag, the first flag (bool each), the eight
    // numbers (long each).
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override
    {
        return kind == kChangeViewIndexState || kind == kChangeViewIndexStateLast;
    }

    uint32_t index_ = 0;
    ViewIndexState state_;
};

class ViewDisplayChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    ViewDisplayChangeRecord() noexcept : ChangeRecord(kChangeViewDisplay, kRecordViewDisplay) {}
    explicit ViewDisplayChangeRecord(ITabraDocument& document);

    const core::Y4Border& border() const noexcept { return border_; }
    const core::Color& color() const noexcept { return color_; }
    const ViewDisplayValues& values() const noexcept { return values_; }

    // The view exchanges its border, colour, numbers and flags with the held ones and hears that
    // they changed; applied does not change.
    bool apply(ITabraDocument& document) override;

private:
    // Items: the colour, the border, the two numbers (int each); the flags are not written and
    // read back as false.
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeViewDisplay; }

    core::Y4Border border_;
    core::Color color_;
    ViewDisplayValues values_;
};

class ViewObjectChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    ViewObjectChangeRecord() noexcept : ChangeRecord(kChangeViewDisplay, kRecordViewObject) {}
    ViewObjectChangeRecord(ITabraDocument& document, IUnknown* object);

    int32_t which() const noexcept { return which_; }
    uint32_t drawingId() const noexcept { return drawingId_; }
    const std::u16string& name() const noexcept { return name_; }

    // The view activates the drawing or the embedded table (found by its area name), when it
    // still exists, with the applied flag before the toggle.
    bool apply(ITabraDocument& document) override;

private:
    // Items: which (int), the drawing id (unsigned long), the name (string).
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeViewDisplay; }

    int32_t which_ = 0;
    uint32_t drawingId_ = 0;
    std::u16string name_;
};

}  // namespace tabra

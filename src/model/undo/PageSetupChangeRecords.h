#pragma once
// The change records of the page setup: the print settings (kind 38: margins, header and footer
// sizes and the other settings by identifier), the print area (kinds 45, 46), the rows and
// columns repeated on every page (kinds 47, 48) and the page header and footer (kind 49). Each
// is filled from the document when it is made and applied by exchange.
#include <array>
#include <cstdint>

#include "core/Com.h"
#include "core/Value.h"
#include "model/area/AreaRef.h"
#include "model/content/ContentRecord.h"
#include "model/sheet/ColumnSet.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class PrintSettingsChangeRecord final : public ChangeRecord {
public:
    // Revision 1 added the printer name, the print accuracy and the first page number after the
    // first form's 20 slots; a record read in the first form leaves those three as they are.
    static constexpr size_t kFirstFormSlotCount = 20;
    static constexpr size_t kSlotCount = 23;

    // Empty, for reading.
    PrintSettingsChangeRecord() noexcept : ChangeRecord(kChangePrintSettings, kRecordPrintSettings, false) {}
    explicit PrintSettingsChangeRecord(ITabraDocument& document);

    // The print-setting identifier a slot holds, or -1 for the slot that stays empty.
    static int32_t settingOfSlot(size_t slot) noexcept;
    const core::Value& slot(size_t index) const noexcept { return slots_[index]; }

    bool apply(ITabraDocument& document) override;

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangePrintSettings; }
    // A record read in the first form and not applied since is written in that form.
    int32_t formRevision() const noexcept override { return heldSlots_ == kSlotCount ? kWidenedRevision : 0; }
    int32_t newestFormRevision() const noexcept override { return kWidenedRevision; }

    static constexpr int32_t kWidenedRevision = 1;

    std::array<core::Value, kSlotCount> slots_;
    // The slots that hold a recorded value; the others are left alone when applied.
    size_t heldSlots_ = kSlotCount;
};

class PrintAreaChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    PrintAreaChangeRecord() noexcept : ChangeRecord(kChangePrintArea, kRecordPrintArea) {}
    PrintAreaChangeRecord(int32_t kind, ITabraDocument& document);

    const AreaRef& area() const noexcept { return area_; }

    bool apply(ITabraDocument& document) override;

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override
    {
        return kind == kChangePrintArea || kind == kChangePrintAreaCleared;
    }

    AreaRef area_;
};

class RepeatAreaChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    RepeatAreaChangeRecord() noexcept : ChangeRecord(kChangeRepeatArea, kRecordRepeatArea) {}
    RepeatAreaChangeRecord(int32_t kind, ITabraDocument& document);

    bool apply(ITabraDocument& document) override;

private:
    struct Repeat {
        int32_t rowsBegin = 0;
        int32_t rowsEnd = 0;
        int32_t columnsBegin = 0;
        int32_t columnsEnd = 0;
        core::ComPtr<ColumnSet> columnSet;
    };
    static Repeat repeatOf(ITabraDocument& document);

    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override
    {
        return kind == kChangeRepeatArea || kind == kChangeRepeatRowsCleared;
    }

    Repeat repeat_;
};

class HeaderFooterChangeRecord final : public ChangeRecord {
public:
    static constexpr size_t kPartCount = 3;  // left, centre, right

    // Empty, for reading.
    HeaderFooterChangeRecord() noexcept : ChangeRecord(kChangeHeaderFooter, kRecordHeaderFooter, false) {}
    explicit HeaderFooterChangeRecord(ITabraDocument& document);

    const ContentRecord& headerPart(size_t index) const noexcept { return headers_[index]; }
    const ContentRecord& footerPart(size_t index) const noexcept { return footers_[index]; }

    bool apply(ITabraDocument& document) override;
    void rebind(const UndoHistoryRemap& table) override;
    void visitFormatIndexes(const FormatIndexVisit& visit) override;

private:
    using Parts = std::array<ContentRecord, kPartCount>;

    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeHeaderFooter; }

    Parts headers_;
    Parts footers_;
};

}  // namespace tabra

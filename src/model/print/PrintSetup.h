#pragma once
// The print setup of a document: the platform's print-settings object with the page and print
// settings by index (model/settings/PrintSettingIndex.h), the name under which the host keeps
// them, the Output setting, the print area, the rows and columns repeated on every page, the three
// parts (left, centre, right) of the page header and of the page footer, and the manual page
// breaks. SheetPrintSetup owns one, with the operations that mark changes and tell the views.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/PrintSettings.h"
#include "core/Value.h"
#include "model/area/AreaRef.h"
#include "model/content/ContentRecord.h"
#include "model/settings/PageBreak.h"

namespace tabra {

class PrintSetup {
public:
    // The print area starts as the empty rectangle.
    PrintSetup();

    // A new print-settings object made through the process; none without a process.
    void createSettings();
    core::ComPtr<core::IPrintSettings> settings() const { return settings_; }
    // The setting of that index; an empty value without a print-settings object.
    core::Value value(int32_t index) const;
    void setValue(int32_t index, const core::Value& value);

    std::u16string& name() noexcept { return name_; }
    void setName(std::u16string_view name) { name_ = name; }

    // The Output setting: whether the document may be printed or written at all.
    static constexpr uint32_t kOutputAskPlatform = 0;
    static constexpr uint32_t kOutputAllowed = 1;  // any other mode refuses
    uint32_t outputMode() const noexcept { return outputMode_; }
    void setOutputMode(uint32_t mode) noexcept { outputMode_ = mode; }

    AreaRef& printArea() noexcept { return printArea_; }

    // The rows repeated at the top of every page and the columns repeated at its left: the first
    // and the last index of each (both included; equal bounds repeat nothing), stored as given.
    struct RepeatedLines {
        int32_t begin = 0;
        int32_t end = 0;
        friend bool operator==(const RepeatedLines&, const RepeatedLines&) = default;
    };
    RepeatedLines& repeatedRows() noexcept { return repeatedRows_; }
    RepeatedLines& repeatedColumns() noexcept { return repeatedColumns_; }

    // The parts of the header and of the footer: 0 left, 1 centre, 2 right.
    static constexpr uint32_t kPartCount = 3;
    // The part of that index; another index raises
    // core::IllegalArgumentException.
    ContentRecord& headerPart(uint64_t index) { return partAt(headerParts_, index); }
    ContentRecord& footerPart(uint64_t index) { return partAt(footerParts_, index); }
    // Every part empty again.
    void clearParts();
    // The manual page breaks: between columns (vertical) and between rows (horizontal).
    std::vector<PageBreak>& verticalPageBreaks() noexcept { return verticalPageBreaks_; }
    std::vector<PageBreak>& horizontalPageBreaks() noexcept { return horizontalPageBreaks_; }
    // Hands every part to visit: the header's and the footer's part of each index in turn.
    void forEachPart(const std::function<void(ContentRecord& part)>& visit);

private:
    using Parts = std::array<ContentRecord, kPartCount>;

    static ContentRecord& partAt(Parts& parts, uint64_t index);

    core::ComPtr<core::IPrintSettings> settings_;
    std::u16string name_;
    uint32_t outputMode_ = kOutputAskPlatform;
    AreaRef printArea_;
    RepeatedLines repeatedRows_;
    RepeatedLines repeatedColumns_;
    Parts headerParts_;
    Parts footerParts_;
    std::vector<PageBreak> verticalPageBreaks_;
    std::vector<PageBreak> horizontalPageBreaks_;
};

}  // namespace tabra

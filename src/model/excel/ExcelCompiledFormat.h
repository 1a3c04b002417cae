#pragma once
// An Excel number-format code parsed once for the many values shown by it: its sections, each
// prepared for the kind of text it writes (General, a number, a fraction, a date or time).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Numeric.h"
#include "model/excel/ExcelFormatToken.h"
#include "model/excel/ExcelNumberFormat.h"
#include "model/excel/ExcelSerialDate.h"

namespace tabra {

class RecordDocument;

namespace excel {

class ExcelCompiledFormat {
public:
    ExcelCompiledFormat(std::u16string_view code, int32_t compatibilityVersion);
    ExcelCompiledFormat(ExcelCompiledFormat&&) noexcept;
    ExcelCompiledFormat& operator=(ExcelCompiledFormat&&) noexcept;
    ~ExcelCompiledFormat();

    // A code without sections (empty, or ";" alone) shows a value as its own text.
    bool hasSections() const noexcept { return !sections_.empty(); }
    // The text that a number cell with the value shows (dates of the date system) and the colour
    // of the colour tag of the section that gave it; colour tags are added to the document's
    // colour pool. A value beyond what a section can write shows "######".
    ExcelShownText shownText(RecordDocument& document, const core::Numeric& value, ExcelDateSystem dateSystem) const;
    // The same without a document, for a code without colour tags (IllegalArgumentException
    // otherwise); it changes nothing, so threads may share the format.
    ExcelShownText shownText(const core::Numeric& value, ExcelDateSystem dateSystem) const;
    bool hasColorTags() const noexcept { return colorTags_; }

    // A run of number tokens prepared for writing digits into it.
    struct DigitRun;
    struct Fraction;
    struct DateTime;
    struct Section;

private:
    ExcelShownText shown(RecordDocument* document, const core::Numeric& value, ExcelDateSystem dateSystem) const;
    std::u16string dateTimeText(const DateTime& section, const core::Numeric& serial, RecordDocument* document, ExcelDateSystem dateSystem,
                                int32_t& colorIndex) const;

    std::vector<Section> sections_;
    uint64_t timeUnitLevel_ = 0;  // the largest time unit of the whole code
    bool localeForms_ = false;
    bool colorTags_ = false;
};

}  // namespace excel
}  // namespace tabra

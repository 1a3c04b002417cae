/*
 * Records what a part asks for and plays it back into other styles. Each kind of request is
 * numbered from 0 in its own table, while order_ keeps just the kinds, in the order of first
 * requests; replayInto recovers a request's number by counting how many of its kind it has
 * replayed. A table entry and its order_ entry must therefore be added together, and a repeated
 * request must add neither.
 */
#include "export/excel/workbook/RecordedPlanStyles.h"

#include <limits>

#include "core/Narrow.h"
#include "export/excel/formats/XlsNumberFormats.h"
#include "export/excel/writer/XlsSizeError.h"

namespace tabra {

RecordedPlanStyles::RecordedPlanStyles()
    : cellFormatIndexes_([this](const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options) {
          // Runs on a cache miss only, so a repeated format records nothing. It captures this, so
          // the object must stay at its address.
          return addCellFormat(format, numberFormat, options);
      })
{
}

uint32_t RecordedPlanStyles::addCellFormat(const CellFormat& format, std::optional<uint16_t> numberFormat,
                                           const XfOptions& options)
{
    const auto index = core::narrow<uint32_t>(cellFormats_.size());
    cellFormats_.push_back({format, numberFormat, options});
    order_.push_back(Request::CellFormat);
    return index;
}

uint32_t RecordedPlanStyles::cellFormatOf(const CellFormat& format, std::optional<uint16_t> numberFormat,
                                          const XfOptions& options)
{
    return cellFormatIndexes_.indexOf(format, numberFormat, options);
}

uint32_t RecordedPlanStyles::stableCellFormatOf(const CellFormat& format, std::optional<uint16_t> numberFormat,
                                                const XfOptions& options)
{
    return cellFormatIndexes_.indexOfStable(format, numberFormat, options);
}

std::optional<uint16_t> RecordedPlanStyles::numberFormatOf(std::u16string_view code)
{
    // Refused codes are not recorded, so the replay does not ask for them.
    if (!XlsNumberFormats::holds(code)) return std::nullopt;
    const uint64_t known = numberFormats_.size();
    const int32_t index = numberFormats_.add(code);
    // A part with more codes than an id can tell apart has more than any workbook holds.
    if (index < 0 || static_cast<uint64_t>(index) > std::numeric_limits<uint16_t>::max()) throwXlsSizeError();
    // Growth of the table tells a new code from one found again.
    if (numberFormats_.size() > known) order_.push_back(Request::NumberFormat);
    return static_cast<uint16_t>(index);
}

uint32_t RecordedPlanStyles::sharedStringOf(std::u16string_view text)
{
    const uint64_t known = sharedStrings_.size();
    const auto index = static_cast<uint32_t>(sharedStrings_.add(text));
    if (sharedStrings_.size() > known) {
        order_.push_back(Request::SharedString);
        references_.push_back(0);
    }
    // Counted for new and known texts alike: asking for a, b, a leaves the counts 2 and 1 but only
    // two entries in order_.
    ++references_[index];
    return index;
}

RecordedPlanStyles::WorkbookNumbers RecordedPlanStyles::replayInto(SheetPlanStyles& styles) const
{
    WorkbookNumbers numbers;
    numbers.cellFormats.reserve(cellFormats_.size());
    numbers.sharedStrings.reserve(sharedStrings_.size());
    std::vector<std::optional<uint16_t>> numberFormats;
    numberFormats.reserve(numberFormats_.size());
    for (const Request request : order_) {
        switch (request) {
        case Request::CellFormat: {
            // The count already replayed is the next number: with two formats done, this takes
            // cellFormats_[2].
            const CellFormatRequest& asked = cellFormats_[numbers.cellFormats.size()];
            // The part's number becomes the workbook's. A code is recorded before a format can use
            // its number, so its entry is already here.
            const std::optional<uint16_t> numberFormat =
                asked.numberFormat ? numberFormats[*asked.numberFormat] : std::nullopt;
            numbers.cellFormats.push_back(styles.cellFormatOf(asked.format, numberFormat, asked.options));
            break;
        }
        case Request::NumberFormat:
            numberFormats.push_back(styles.numberFormatOf(numberFormats_.at(numberFormats.size())));
            break;
        case Request::SharedString: {
            const size_t index = numbers.sharedStrings.size();
            numbers.sharedStrings.push_back(styles.sharedStringReferred(sharedStrings_.at(index), references_[index]));
            break;
        }
        }
    }
    return numbers;
}

}  // namespace tabra

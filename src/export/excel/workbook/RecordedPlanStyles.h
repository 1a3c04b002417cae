#pragma once
// The styles of a part of a sheet planned on a worker thread: every cell format, number format
// and shared string the part asks for gets a number of the part's own, in the order first asked,
// and that order is kept. Replayed into the workbook's styles, the part's first requests reach
// them in the order the part made them; the cells then take the workbook's numbers in place of
// the part's. Parts replayed in the order of their rows give every table the numbers that
// planning the rows one after the other gives, since a request the workbook has met before only
// finds what it made then.
//
// Number-format codes are held as the XLS and XLSX number formats hold them (XlsNumberFormats).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "export/excel/ExcelStringTable.h"
#include "export/excel/workbook/CellFormatIndexCache.h"
#include "export/excel/workbook/SheetPlanStyles.h"

namespace tabra {

class RecordedPlanStyles final : public SheetPlanStyles {
public:
    RecordedPlanStyles();

    uint32_t cellFormatOf(const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options) override;
    uint32_t stableCellFormatOf(const CellFormat& format, std::optional<uint16_t> numberFormat,
                                const XfOptions& options) override;
    std::optional<uint16_t> numberFormatOf(std::u16string_view code) override;
    uint32_t sharedStringOf(std::u16string_view text) override;

    // The workbook's numbers of the part's cell formats and shared strings, by the part's numbers.
    struct WorkbookNumbers {
        std::vector<uint32_t> cellFormats;
        std::vector<uint32_t> sharedStrings;
    };
    // Asks the styles for what the part asked first, in the order it did, with every reference
    // to a shared string counted.
    WorkbookNumbers replayInto(SheetPlanStyles& styles) const;

private:
    enum class Request : uint8_t { CellFormat, NumberFormat, SharedString };
    struct CellFormatRequest {
        CellFormat format;
        // The part's number of the number format.
        std::optional<uint16_t> numberFormat;
        XfOptions options;
    };

    uint32_t addCellFormat(const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options);

    std::vector<Request> order_;
    std::vector<CellFormatRequest> cellFormats_;
    CellFormatIndexCache cellFormatIndexes_;
    ExcelStringTable numberFormats_;
    ExcelStringTable sharedStrings_;
    std::vector<uint64_t> references_;
};

}  // namespace tabra

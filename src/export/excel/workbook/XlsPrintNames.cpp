#include "export/excel/workbook/XlsPrintNames.h"

#include "core/Narrow.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffRecordIds.h"
#include "export/excel/biff/BiffScope.h"
#include "export/excel/records/BiffCappedRecord.h"
#include "export/excel/records/FormulaTokens.h"

namespace tabra {

namespace {

constexpr uint16_t kExternSheet = 0x0017;
constexpr uint16_t kName = 0x0018;
constexpr uint16_t kSupBook = 0x01AE;
// The SUPBOOK of the workbook's own sheets: the sheet count, then this marker.
constexpr uint16_t kOwnSheets = 0x0401;
// NAME: a built-in name, whose name is one code byte.
constexpr uint16_t kBuiltInName = 0x0020;
constexpr uint8_t kPrintAreaCode = 0x06;
constexpr uint8_t kPrintTitlesCode = 0x07;
constexpr uint8_t kUnionToken = 0x10;
// The references one EXTERNSHEET record holds after its count.
constexpr size_t kReferenceBytes = 6;
constexpr size_t kMaxReferences = (biff::kMaxBodySize - 2) / kReferenceBytes;

void appendArea(std::vector<uint8_t>& formula, uint16_t reference, const XlsGridArea& area)
{
    const PtgArea3d token{.sheetReference = reference,
                          .firstRow = static_cast<uint16_t>(area.firstRow),
                          .lastRow = static_cast<uint16_t>(area.lastRow),
                          .firstColumn = static_cast<uint16_t>(area.firstColumn),
                          .lastColumn = static_cast<uint16_t>(area.lastColumn)};
    const size_t at = formula.size();
    formula.resize(at + PtgArea3d::size());
    token.write(formula.data() + at);
}

// The print titles: one area, or the columns and the rows united under a memory-function token.
std::vector<uint8_t> titlesFormula(uint16_t reference, const XlsPrintRanges& ranges)
{
    std::vector<uint8_t> formula;
    if (ranges.titleRows && ranges.titleColumns) {
        const PtgMemFunc head{.expressionSize = static_cast<uint16_t>(2 * PtgArea3d::size() + 1)};
        formula.resize(PtgMemFunc::size());
        head.write(formula.data());
        appendArea(formula, reference, *ranges.titleColumns);
        appendArea(formula, reference, *ranges.titleRows);
        formula.push_back(kUnionToken);
        return formula;
    }
    appendArea(formula, reference, ranges.titleRows ? *ranges.titleRows : *ranges.titleColumns);
    return formula;
}

void writeName(BiffScope& globals, uint8_t code, size_t sheet, const std::vector<uint8_t>& formula)
{
    BiffBytesRecord record(kName);
    BiffBytes(record.body)
        .u16(kBuiltInName)
        .u8(0)  // no keyboard shortcut
        .u8(1)  // the name's length: its code
        .u16(static_cast<uint16_t>(formula.size()))
        .u16(0)
        .u16(static_cast<uint16_t>(sheet + 1))  // local to that sheet, counted from 1
        .zeros(4)                               // no menu, description, help or status texts
        .u8(0)                                  // the name in 8-bit characters
        .u8(code)
        .raw(formula);
    globals.writeChild(record);
}

}  // namespace

void writePrintNames(BiffScope& globals, const std::vector<XlsPrintRanges>& sheets)
{
    // The sheets that names refer to, each with its reference index.
    std::vector<size_t> referenced;
    for (size_t sheet = 0; sheet < sheets.size() && referenced.size() < kMaxReferences; ++sheet)
        if (sheets[sheet].area || sheets[sheet].hasTitles()) referenced.push_back(sheet);
    if (referenced.empty()) return;

    BiffCappedRecord supBook(kSupBook);
    BiffBytes(supBook.body).u16(core::narrow<uint16_t>(sheets.size())).u16(kOwnSheets);
    globals.writeChild(supBook);
    BiffCappedRecord externSheet(kExternSheet);
    BiffBytes references(externSheet.body);
    references.u16(static_cast<uint16_t>(referenced.size()));
    for (const size_t sheet : referenced)
        references.u16(0).u16(core::narrow<uint16_t>(sheet)).u16(core::narrow<uint16_t>(sheet));
    globals.writeChild(externSheet);

    for (size_t i = 0; i < referenced.size(); ++i) {
        const size_t sheet = referenced[i];
        const XlsPrintRanges& ranges = sheets[sheet];
        const auto reference = static_cast<uint16_t>(i);
        if (ranges.area) {
            std::vector<uint8_t> formula;
            appendArea(formula, reference, *ranges.area);
            writeName(globals, kPrintAreaCode, sheet, formula);
        }
        if (ranges.hasTitles()) writeName(globals, kPrintTitlesCode, sheet, titlesFormula(reference, ranges));
    }
}

}  // namespace tabra

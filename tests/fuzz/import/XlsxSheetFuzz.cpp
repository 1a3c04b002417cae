// Feeds arbitrary bytes as a worksheet part to the XLSX sheet reader, which writes what it reads
// into a document: rows, cells of every type, columns, merged cells, views and breaks, with a
// styles part and shared strings behind them. A fault must be an error of the XML reader; any
// other exception aborts.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "import/xlsx/ConditionalFormatNumbers.h"
#include "import/xlsx/WorksheetReader.h"
#include "import/xlsx/XlsxStyles.h"
#include "model/document/SheetDocument.h"
#include "model/excel/XmlPartReader.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "xml2/XmlException.h"

namespace {

using namespace tabra;

const char kStyles[] =
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts><numFmt numFmtId=\"164\" formatCode=\"[h]:mm\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"[Red]#,##0.00;[Blue]-0.0E+0;&quot;zero&quot;;[Green]@\"/></numFmts>"
    "<fonts><font><b/><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFF0000\"/>"
    "</patternFill></fill></fills><borders><border><left style=\"thin\"/></border></borders>"
    "<cellXfs><xf/><xf numFmtId=\"14\" fontId=\"0\" fillId=\"1\" borderId=\"0\"><alignment wrapText=\"1\"/></xf>"
    "<xf numFmtId=\"164\"/><xf numFmtId=\"165\" applyNumberFormat=\"1\"/><xf numFmtId=\"22\" applyNumberFormat=\"1\"/></cellXfs></styleSheet>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    core::ComPtr<ITabraDocument> document;
    if (createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()) != S_OK) std::abort();
    xlsx::WorkbookStyles styles;
    excel::XmlPartReader stylesPart(std::vector<uint8_t>(kStyles, kStyles + sizeof kStyles - 1));
    styles.read(stylesPart);
    const xlsx::SharedStringCells strings({u"first", u"second"}, core::query<IDocumentText>(document.get()).get());
    std::vector<RefPtr<GroupNode>> rowGroups, columnGroups;
    for (const bool valueMode : {false, true}) {
        xlsx::WorkbookContext workbook;
        workbook.document = document.get();
        workbook.styles = &styles;
        workbook.sharedStrings = &strings;
        workbook.valueMode = valueMode;
        workbook.date1904 = valueMode;
        workbook.contentSheetCount = valueMode ? 2 : 1;
        workbook.rowGroups = &rowGroups;
        workbook.columnGroups = &columnGroups;
        try {
            excel::XmlPartReader part(std::vector<uint8_t>(data, data + size));
            xlsx::WorksheetReader(workbook, valueMode ? 100 : 0).read(part);
        } catch (const xml2::XMLException&) {
        }
        try {
            // The conditional formats' own pass over the part: numbers sorted, one a position, in a range.
            std::vector<excel::CellRect> ranges = {{1, 100, 2, 140}, {0, 100, 16383, 1048675}};
            if (!valueMode) ranges.pop_back();
            excel::XmlPartReader part(std::vector<uint8_t>(data, data + size));
            const excel::CfNumbers numbers = xlsx::readNumbersInRanges(part, ranges, 100);
            for (size_t i = 0; i < numbers.size(); ++i) {
                const int32_t row = int32_t(numbers[i].first >> 32), column = int32_t(uint32_t(numbers[i].first));
                const bool inside = std::any_of(ranges.begin(), ranges.end(), [&](const excel::CellRect& r) {
                    return r.top <= row && row <= r.bottom && r.left <= column && column <= r.right;
                });
                if (!inside || (i > 0 && numbers[i - 1].first >= numbers[i].first)) std::abort();
            }
        } catch (const xml2::XMLException&) {
        }
    }
    return 0;
}

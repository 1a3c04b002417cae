/*
 * Writes the workbook-wide records that precede the sheets, taking fonts, formats, colours and
 * texts from the state filled during planning. The sheet positions are still unknown at that
 * point, so the BOUNDSHEET records are returned to the caller, which passes each one back for
 * patching once its sheet is written.
 */
#include "export/excel/workbook/XlsGlobalsWriter.h"

#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffGlobalsScope.h"
#include "export/excel/drawings/XlsDrawingGroup.h"
#include "export/excel/records/BoundSheetRecord.h"
#include "export/excel/records/XlsFixedRecords.h"
#include "export/excel/workbook/XlsPrintNames.h"
#include "export/excel/writer/XlsWorkbookState.h"

namespace tabra {

namespace {

constexpr uint16_t kCodePage = 0x0042;
constexpr uint16_t kUtf16CodePage = 1200;

// WINDOW1: a window of 15,000 × 9,000 twips, the sheet tabs and both scroll bars shown; the tab
// bar takes more of the width when several sheets share it.
constexpr uint16_t kWindowWidth = 15000;
constexpr uint16_t kWindowHeight = 9000;
constexpr uint16_t kWindow1Options = 0x0038;
constexpr uint16_t kSingleSheetTabRatio = 600;
constexpr uint16_t kSheetListTabRatio = 800;

void writeWindow1(BiffScope& scope, bool singleDocument)
{
    BiffFixed18Record window(biff::kWindow1);
    uint8_t* body = window.body.data();
    storeU16(body + 4, kWindowWidth);
    storeU16(body + 6, kWindowHeight);
    storeU16(body + 8, kWindow1Options);
    // One sheet tab is selected.
    storeU16(body + 14, 1);
    // The ratio counts in thousandths of the window's width: 600 gives the tab bar 60 percent, 800
    // gives it 80.
    storeU16(body + 16, singleDocument ? kSingleSheetTabRatio : kSheetListTabRatio);
    scope.writeChild(window);
}

}  // namespace

std::vector<BiffBytesRecord> writeGlobals(BiffScope& root, XlsWorkbookState& state, XlsDrawingGroup& drawingGroup,
                                          const std::vector<std::u16string>& sheetNames,
                                          const std::vector<XlsPrintRanges>& printRanges)
{
    BiffGlobalsScope globals;
    root.open(globals);
    BiffFixed2Record codePage(kCodePage);
    storeU16(codePage.body.data(), kUtf16CodePage);
    globals.writeChild(codePage);
    writeWindow1(globals, state.singleDocument);
    // The body is a two-byte colour count followed by four bytes for each colour.
    BiffFixedRecord<2 + 4 * XlsPalette::kColorCount> palette = state.palette.record();
    globals.writeChild(palette);
    for (BiffBytesRecord record : state.fonts.records()) globals.writeChild(record);
    for (const XlsNumberFormats::CustomFormat& format : state.numberFormats.customFormats()) {
        BiffBytesRecord record = XlsNumberFormats::record(format);
        globals.writeChild(record);
    }
    for (BiffBytesRecord record : state.cellFormats.records()) globals.writeChild(record);
    BiffFixed4Record style = makeNormalStyleRecord();
    globals.writeChild(style);
    std::vector<BiffBytesRecord> boundSheets;
    boundSheets.reserve(sheetNames.size());
    for (const std::u16string& name : sheetNames) {
        boundSheets.push_back(makeBoundSheetRecord(name));
        // The element kept in the vector is the one written, not a copy, because this same record
        // is later rewritten at its place in the stream.
        globals.writeChild(boundSheets.back());
    }
    writePrintNames(globals, printRanges);
    drawingGroup.write(globals);
    state.sharedStrings.write(globals.stream());
    // Ends the globals substream but leaves the root usable: the caller goes on to write the
    // sheets through it.
    root.close();
    return boundSheets;
}

void patchBoundSheet(BiffOutput& stream, BiffBytesRecord& boundSheet, uint32_t bofPosition)
{
    // The position fills the first four bytes of the body. The record keeps its length, so the
    // rewrite leaves the records after it untouched.
    storeU32(boundSheet.body.data(), bofPosition);
    boundSheet.rewriteInPlace(stream);
}

}  // namespace tabra

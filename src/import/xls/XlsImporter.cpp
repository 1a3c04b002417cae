/*
 * Reads a BIFF8 workbook stream into one document, its sheets stacked by rows. importFile and
 * importStorage open the stream and pass it to importWorkbook, which reads the globals, picks the
 * sheets to import, builds the context they share and then reads each sheet from the row after the
 * one before. A target left in storage_ makes importWorkbook anchor the sheets and add no named
 * areas. Row and column groups gather in members and are set on the document last.
 */
#include "import/xls/XlsImporter.h"

#include <algorithm>
#include <filesystem>

#include "core/CompoundFile.h"
#include "core/Exception.h"
#include "core/Line.h"
#include "core/Utf.h"
#include "import/xls/BiffReader.h"
#include "import/xls/SheetReader.h"
#include "import/xls/WorkbookGlobals.h"
#include "import/xls/XfFormats.h"
#include "import/xls/XlsErrors.h"
#include "import/xls/drawing/DrawingGroup.h"
#include "model/area/AreaRef.h"
#include "model/area/ImportedAreaNames.h"
#include "model/area/NamedAreas.h"
#include "model/content/ContentRecord.h"
#include "model/content/RepeatedTexts.h"
#include "model/content/TextSlabs.h"
#include "model/excel/ColumnWidthUnit.h"
#include "model/excel/ExcelFonts.h"
#include "model/excel/FrozenPane.h"
#include "model/excel/OutlineGroups.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ComponentServices.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::xls {

namespace {

// addNamedArea: a taken name is made unique with a numeric suffix.
constexpr int32_t kUniqueName = 2;
// BOUNDSHEET options: the visibility and the sheet type (0 a worksheet).
constexpr uint16_t kSheetVisibility = 0x0003;
constexpr uint16_t kSheetType = 0xFF00;
// The document rows all sheets of a workbook take together, and the rows of one sheet.
constexpr int32_t kMaxDocumentRows = 1 << 22;
constexpr int32_t kSheetRows = 65536;

// The "Workbook" stream of a file, with the storage that it is read through.
struct WorkbookStream {
    core::ComPtr<core::IStorage> storage;
    core::ComPtr<core::IByteStream> stream;
};

WorkbookStream workbookStreamOf(std::u16string_view path)
{
    const std::filesystem::path file(core::utf16_to_utf8(path));
    std::error_code error;
    // The overload with an error code does not throw: a path that cannot be examined counts as no
    // file and ends in the same error.
    if (!std::filesystem::is_regular_file(file, error)) raiseFileNotFound(kLineNoCompoundFile, u"there is no such file", path);
    WorkbookStream workbook;
    try {
        workbook.storage = core::open_compound_file(path);
    } catch (const core::FileException& e) {
        // Raised anew so that the failure carries the importer's own line and the path, while the
        // message of the cause is kept as the detail.
        raiseWrongFormat(kLineNoCompoundFile, e.message(), path);
    }
    try {
        workbook.stream = core::open_compound_stream_reader(*workbook.storage, u"Workbook");
    } catch (const core::FileException&) {
        raiseWrongFormat(kLineNoWorkbookStream, u"the file holds no BIFF8 \"Workbook\" stream", path);
    }
    return workbook;
}

}  // namespace

XlsImporter::XlsImporter(uint64_t options) : options_(options)
{
    // Without an environment the preset styles stay null, unless setPresetTableStyles supplies
    // them before the import.
    if (IComponentServices* environment = getTabraEnvironment()) presetTableStyles_ = environment->getPresetTableStyles();
}

void XlsImporter::importFile(std::u16string_view path, ITabraDocument& document)
{
    const WorkbookStream workbook = workbookStreamOf(path);
    try {
        importWorkbook(*workbook.stream, document);
    } catch (const core::FileException& e) {
        // Errors raised while the stream is read mostly know no path and have an empty url. They
        // are rebuilt with the path and keep their code, source, line and text; an error that
        // already names a file passes unchanged.
        if (!e.url().empty()) throw;
        throw core::FileException(e.code(), e.sourceFile(), e.line(), std::u16string(path), e.message());
    }
}

void XlsImporter::importStorage(core::IStorage* storage, ITabraDocument& document, const core::Rect& target, IXlsCellTexts* texts)
{
    core::ComPtr<core::IByteStream> workbook;
    if (storage) {
        try {
            workbook = core::open_compound_stream_reader(*storage, u"Workbook");
        } catch (const core::FileException&) {
            raiseWrongFormat(kLineNoWorkbookStream, u"the storage holds no BIFF8 \"Workbook\" stream");
        }
    } else {
        workbook = core::create_memory_stream();
    }
    // Must be set before importWorkbook runs, which looks at it for the anchor and again for each
    // named area.
    storage_ = StorageTarget{target, texts};
    importWorkbook(*workbook, document);
}

void XlsImporter::importWorkbook(core::IByteStream& stream, ITabraDocument& document)
{
    // The default format and line go in before the fonts, lines and formats that the workbook
    // adds.
    document.addFormat(CellFormat());
    document.addLine(core::Y4Line(0, 1, core::kDefaultLineStyleClass));

    BiffReader reader(stream);
    const WorkbookGlobals globals = readWorkbookGlobals(reader);
    XfFormats formats(globals, document);

    std::vector<const SheetRecord*> sheets;
    for (const SheetRecord& sheet : globals.sheets) {
        // Both parts of the flags must be 0: 0x0001 is passed over for its visibility and 0x0200
        // for its type.
        if ((sheet.flags & kSheetVisibility) != 0 || (sheet.flags & kSheetType) != 0) continue;
        // A sheet whose offset cannot be reached is left out without an error. The pointers stay
        // valid because the globals are constant and live until the import ends.
        if (reader.seek(sheet.offset) && sheetHasContent(reader)) sheets.push_back(&sheet);
    }

    const std::optional<int32_t> font = formats.firstFont();
    if (font) excel::setDefaultFont(document, *font);

    // Holds plain pointers to locals of this function and to members, so all of them must live
    // until the last sheet is read.
    WorkbookContext workbook;
    workbook.document = &document;
    workbook.globals = &globals;
    workbook.formats = &formats;
    const DrawingGroup drawingGroup = readDrawingGroup(globals.drawingGroup);
    workbook.drawingGroup = &drawingGroup;
    // The cast drops the high half of the options: 0x100000000 still means display texts.
    workbook.valueMode = static_cast<uint32_t>(options_) != 0;
    workbook.dateSystem = globals.date1904 ? excel::ExcelDateSystem::Since1904 : excel::ExcelDateSystem::Since1900;
    workbook.columnWidthUnit = excel::measureColumnWidthUnit(document, font);
    workbook.contentSheetCount = static_cast<int32_t>(sheets.size());
    workbook.rowGroups = &rowGroups_;
    workbook.columnGroups = &columnGroups_;
    workbook.presetTableStyles = presetTableStyles_.get();
    if (storage_) workbook.anchor = SheetAnchor{storage_->area, storage_->texts};
    // The cells' texts: short ones carved one after another, and repeated ones shared.
    TextSlabSource slabs;
    const TextSlabScope carving(slabs);
    RepeatedTexts repeatedTexts;
    std::vector<ContentRecord> sharedStringCells(globals.sharedStrings.size());
    workbook.repeatedTexts = &repeatedTexts;
    workbook.sharedStringCells = &sharedStringCells;

    int32_t nextRow = 0;
    uint32_t sheetIndex = 0;
    for (const SheetRecord* sheet : sheets) {
        // Tested before reading, as if the sheet were full: 4194304 - 65536 = 4128768 is the last
        // start row that passes, however few rows the sheet really has.
        if (nextRow > kMaxDocumentRows - kSheetRows) raiseWrongFormat(kLineTooManyRows, u"the workbook has more rows than a document holds");
        // Needed although each sheet was reached before, since looking for content and reading
        // other sheets have moved the reader.
        reader.seek(sheet->offset);
        const SheetOutcome outcome = SheetReader(workbook, nextRow, u"sheet \"" + sheet->name + u"\" of the Workbook stream").read(reader);
        // The frozen pane and the text direction come from the first imported sheet alone; those
        // of later sheets are not used.
        if (sheetIndex == 0) {
            excel::fixFrozenPane(document, outcome.frozenRows, outcome.frozenColumns, nextRow);
            document.setTextDirection(outcome.rightToLeft ? 1 : 0);
        }
        core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(nextRow);
        const AreaOwner owner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set.get())));
        if (!storage_) {
            // A copy, because makeValidAreaName changes the name in place.
            std::u16string name = sheet->name;
            makeValidAreaName(name, sheetIndex);
            document.addNamedArea(name, NamedAreaRef(AreaRef(nextRow, nextRow + outcome.lastRow, owner)), kUniqueName, nullptr);
        }
        // lastRow counts from 0 within the sheet: a sheet starting at row 20 with lastRow 9 takes
        // rows 20 to 29, and the next starts at 30. The page bottom below relies on this step, as
        // nextRow - 1 is now the sheet's last row.
        nextRow += outcome.lastRow + 1;
        if (sheets.size() > 1) document.setPageBottom(AreaRef(nextRow - 1, nextRow - 1, owner), true);
        ++sheetIndex;
    }

    // Comes after the loop because the sheets share these lists through the context, so they are
    // complete only once the last sheet is read.
    excel::setDocumentGroups(document, rowGroups_, columnGroups_);
}

}  // namespace tabra::xls

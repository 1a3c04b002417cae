/*
 * Collects documents with their layouters and turns them into one workbook file in two passes. The
 * first pass checks and plans every sheet, filling the workbook state and drawing group that all
 * sheets share. The second writes the globals from that state, then the sheets, and commits the
 * storage last. The order matters: the globals come first in the stream but hold tables that only
 * planning completes, and sheet positions that are known only once each sheet is written.
 */
#include "export/excel/workbook/XlsExporter.h"

#include <filesystem>
#include <system_error>

#include "core/CompoundFile.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "export/excel/biff/BiffFailures.h"
#include "export/excel/biff/BiffBufferedStream.h"
#include "export/excel/biff/BiffWorkbookStream.h"
#include "export/excel/drawings/XlsDrawingGroup.h"
#include "export/excel/workbook/XlsGlobalsWriter.h"
#include "export/excel/workbook/XlsSheetLimits.h"
#include "export/excel/workbook/XlsSheetPlanner.h"
#include "export/excel/workbook/XlsSheetWriter.h"
#include "export/excel/writer/XlsSizeError.h"
#include "export/excel/writer/XlsWorkbookState.h"
#include "model/area/SheetNames.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

// A transacted compound file: the file at the path changes only on Commit.
constexpr uint32_t kStorageMode = core::STGM_CREATE | core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE | core::STGM_TRANSACTED;

[[noreturn]] void refuse(std::u16string_view operation, std::u16string text)
{
    throw core::IllegalArgumentException(u"documents", u"tabra", std::u16string(operation), std::move(text));
}

void checkTableSize(ITabraDocument& document)
{
    // A table of exactly the maximum size passes. The row count is tested for being negative
    // before the cast, which would turn -1 into a huge unsigned number.
    const auto [columns, rows] = document.getTableSize();
    if (columns > kMaxXlsColumns || rows < 0 || static_cast<uint32_t>(rows) > kMaxXlsRows) throwXlsSizeError();
}

// The workbook written into a new compound file at the path. A file that was there stays as it
// was unless the whole workbook is written; a new file is removed when the writing fails.
void writeWorkbookFile(const std::u16string& path, XlsWorkbookState& state, XlsDrawingGroup& drawingGroup,
                       std::vector<XlsSheetPlan>& plans)
{
    const std::filesystem::path target(core::utf16_to_utf8(path));
    std::error_code error;
    // Noted before the storage is created, because creating it may itself put a file at the path.
    // The failure branch needs to know whether the file was there earlier.
    const bool existed = std::filesystem::exists(target, error);
    core::ComPtr<core::IStorage> storage;
    try {
        const HRESULT created = core::StgCreateDocfile(path.c_str(), kStorageMode, 0, storage.put());
        if (failed(created)) raiseStorageFailure(path, created);
        {
            // The stream and its root scope live in this inner block, so both are gone before the
            // storage is committed.
            BiffBufferedStream stream(createWorkbookStream(*storage));
            BiffScope root(stream);
            std::vector<std::u16string> names;
            std::vector<XlsPrintRanges> printRanges;
            names.reserve(plans.size());
            printRanges.reserve(plans.size());
            for (const XlsSheetPlan& plan : plans) {
                names.push_back(plan.name);
                printRanges.push_back(plan.print);
            }
            // The globals need the names and print ranges of all sheets at once, so these are
            // gathered from the plans before any sheet is written.
            std::vector<BiffBytesRecord> boundSheets = writeGlobals(root, state, drawingGroup, names, printRanges);
            for (size_t i = 0; i < plans.size(); ++i) {
                // A sheet's BOF position is known only now, while its BOUNDSHEET record already
                // stands in the globals, so the record is patched afterwards. Entry i of
                // boundSheets belongs to plan i.
                const uint32_t bof = writeSheet(root, plans[i], i == 0);
                patchBoundSheet(stream, boundSheets[i], bof);
            }
            // Bytes still held in the buffer have to reach the storage's stream before the commit,
            // or the committed workbook would lack them.
            stream.flush();
        }
        checkStorageResult(*storage, storage->Commit(core::STGC_DEFAULT));
        storage.reset();
    } catch (...) {
        // The storage is released first, as it holds the file open for exclusive use. Releasing it
        // without a commit discards what was written in the transaction. The removal takes an
        // error code so that a failure there does not replace the exception being rethrown.
        storage.reset();
        if (!existed && !path.empty()) std::filesystem::remove(target, error);
        throw;
    }
}

}  // namespace

HRESULT XlsExporter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<XlsExporter>(outer, iid, out);
}

void XlsExporter::addDocument(ITabraDocument* document, ITabraLayouter* layouter, ITabraLayouter* secondLayouter)
{
    if (!document || !layouter || !secondLayouter) refuse(u"addDocument", u"the XLS export was given no document or no layouter");
    sheets_.push_back({document, layouter, secondLayouter, std::u16string(kUnnamedDocumentSheetName)});
    singleDocument_ = true;
}

void XlsExporter::setDocuments(const ExportDocumentList& documents, const ExportSheetNames& sheetNames,
                               const ExportLayouterList& layouters, const ExportLayouterList& secondLayouters)
{
    if (layouters.size() != documents.size() || secondLayouters.size() != documents.size())
        refuse(u"setDocuments", u"the XLS export needs two layouters for each document");
    // All entries are checked before the list is cleared, so a refused call leaves the sheets set
    // earlier as they were.
    for (size_t i = 0; i < documents.size(); ++i)
        if (!documents[i] || !layouters[i] || !secondLayouters[i])
            refuse(u"setDocuments", u"the XLS export was given no document or no layouter");
    sheets_.clear();
    // Names may be fewer than documents: with three documents and two names, the third sheet gets
    // an empty name here. Surplus names are ignored.
    for (size_t i = 0; i < documents.size(); ++i)
        sheets_.push_back({documents[i], layouters[i], secondLayouters[i], i < sheetNames.size() ? sheetNames[i] : std::u16string()});
    singleDocument_ = false;
}

void XlsExporter::exportTo(core::ComPtr<IUnknown>& result, const core::URL& url)
{
    result.reset();
    if (sheets_.empty())
        throw TabraException(TabraException::kExportError, loadResourceString("IDS_TABRAEXCEPTION_EXPORT_NODATA"));
    // Every table is checked before the first sheet is planned, so one oversized document stops
    // the export before a file is created.
    for (const Sheet& sheet : sheets_) checkTableSize(*sheet.document);
    // Without a file path the export is in stream mode; with no stream to write to, making its
    // storage fails.
    const std::u16string path = url.empty() ? std::u16string() : url.fullPathName();

    XlsWorkbookState state;
    state.beginExport(path.empty());
    state.singleDocument = singleDocument_;
    XlsDrawingGroup drawingGroup;
    std::vector<XlsSheetPlan> plans;
    plans.reserve(sheets_.size());
    // Sheets added one by one all take the same name: cleaned together, they become unique.
    std::vector<std::u16string> names;
    for (const Sheet& sheet : sheets_) names.push_back(sheet.name);
    std::vector<std::u16string> cleaned;
    sanitizeSheetName(names, cleaned);
    for (size_t i = 0; i < sheets_.size(); ++i) {
        const Sheet& sheet = sheets_[i];
        // Planning runs in sheet order against the same state and drawing group, so the style and
        // text numbers in each plan refer to tables shared by the whole workbook. Nothing is
        // written until the last sheet is planned.
        plans.push_back(planSheet(state, drawingGroup, *sheet.document, *sheet.layouter, *sheet.secondLayouter, std::move(cleaned[i])));
    }
    writeWorkbookFile(path, state, drawingGroup, plans);
}

}  // namespace tabra

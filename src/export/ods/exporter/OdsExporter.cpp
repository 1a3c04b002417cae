/*
 * Collects the documents to export as a list of SheetData and hands that list to the package
 * writer, for a file or a stream. The list is filled either by setSheets, which replaces it and
 * cleans the given names, or by addSheet, which appends a sheet with a fixed name. Sheets must be
 * set before a stream export, which throws on an empty list.
 */
#include "export/ods/exporter/OdsExporter.h"

#include <string>
#include <utility>

#include "core/Exception.h"
#include "core/Narrow.h"
#include "export/ods/package/OdsPackage.h"
#include "model/area/SheetNames.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"

namespace tabra::ods {

namespace {

constexpr char16_t kSingleSheetName[] = u"Sheet1";

// Throws an illegal argument exception that names the refused operation; it never returns, so
// callers use it as a guard without an else.
[[noreturn]] void refuse(std::u16string_view operation, std::u16string text)
{
    throw core::IllegalArgumentException(u"documents", u"tabra", std::u16string(operation), std::move(text));
}

}  // namespace

HRESULT OdsExporter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<OdsExporter>(outer, iid, out);
}

void OdsExporter::setSheets(const ExportDocumentList& documents, const ExportSheetNames& sheetNames,
                            const ExportLayouterList& layouters)
{
    // The arguments are checked before any member changes, so a refused call leaves the earlier
    // sheets in place.
    if (layouters.size() != documents.size()) refuse(u"setSheets", u"the ODS export needs one layouter for each document");
    for (size_t i = 0; i < documents.size(); ++i)
        if (!documents[i] || !layouters[i]) refuse(u"setSheets", u"the ODS export was given no document or no layouter");
    singleSheet_ = false;
    layouters_.assign(layouters.begin(), layouters.end());
    std::vector<std::u16string> names(documents.size());
    // Names are matched by position: with three documents and two names, the third goes into the
    // cleaning empty; surplus names are ignored.
    for (size_t i = 0; i < documents.size() && i < sheetNames.size(); ++i) names[i] = sheetNames[i];
    std::vector<std::u16string> cleaned;
    sanitizeSheetName(names, cleaned);
    std::vector<SheetData> sheets(documents.size());
    for (size_t i = 0; i < documents.size(); ++i) {
        SheetData& sheet = sheets[i];
        sheet.document = core::ComPtr<ITabraDocument>(documents[i]);
        // Sheet numbers count from 1, in the order of the documents.
        sheet.sheetNumber = core::narrow<int32_t>(i + 1);
        sheet.name = i < cleaned.size() ? std::move(cleaned[i]) : std::u16string();
        sheet.attachLayouter(layouters[i]);
        sheet.singleSheet = singleSheet_;
    }
    // The new list replaces the old one only once every sheet in it is complete.
    sheets_ = std::move(sheets);
}

void OdsExporter::addSheet(ITabraDocument* document, ITabraLayouter* layouter)
{
    if (!document || !layouter) refuse(u"addSheet", u"the ODS export was given no document or no layouter");
    singleSheet_ = true;
    layouters_.emplace_back(layouter);
    SheetData sheet;
    sheet.document = core::ComPtr<ITabraDocument>(document);
    sheet.sheetNumber = 1;
    sheet.name = kSingleSheetName;
    sheet.attachLayouter(layouter);
    sheet.singleSheet = singleSheet_;
    sheets_.push_back(std::move(sheet));
}

void OdsExporter::exportToFile(const std::u16string& fileName)
{
    writeOdsPackageToFile(sheets_, manifest_, fileName);
}

void OdsExporter::exportToStream(core::IFile* stream)
{
    // An empty list is reported before a null stream, so a call with both faults gets the export
    // error.
    if (sheets_.empty())
        throw TabraException(TabraException::kExportError, loadResourceString("IDS_TABRAEXCEPTION_EXPORT_NODATA"));
    if (!stream) refuse(u"exportToStream", u"the ODS export needs a stream");
    writeOdsPackageToStream(sheets_, manifest_, *stream);
}

}  // namespace tabra::ods

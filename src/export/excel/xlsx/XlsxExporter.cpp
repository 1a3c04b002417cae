/*
 * Gathers documents with their layouters as sheets and writes them as one zipped workbook. Both
 * export methods check the sheet list, build the complete package in makePackage(), and only then
 * write it to the file or stream. makePackage() plans and writes sheet by sheet while a common
 * style sheet, the picture counter, the workbook relationships and the defined names build up. The
 * parts that depend on these totals follow after the loop, and the content types come last.
 */
#include "export/excel/xlsx/XlsxExporter.h"

#include "core/Exception.h"
#include "core/String.h"
#include "export/excel/workbook/XlsSheetLimits.h"
#include "export/excel/workbook/XlsSheetPlanner.h"
#include "export/excel/writer/XlsSizeError.h"
#include "export/excel/xlsx/XlsxDefinedNames.h"
#include "export/excel/xlsx/XlsxPackageParts.h"
#include "export/excel/xlsx/XlsxSheetDrawing.h"
#include "export/excel/xlsx/XlsxStyleSheet.h"
#include "export/excel/xlsx/XlsxWorkbookPart.h"
#include "export/excel/xlsx/XlsxWorksheetPart.h"
#include "model/area/SheetNames.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/export/ZipPackage.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

constexpr uint32_t kRightToLeft = 1;
constexpr int32_t kDeflateLevel = 1;

[[noreturn]] void refuse(std::u16string_view operation, std::u16string text)
{
    throw core::IllegalArgumentException(u"documents", u"tabra", std::u16string(operation), std::move(text));
}

// A package that cannot be written: the file stays as it was.
template <typename Write>
void writePackage(const std::u16string& target, Write&& write)
{
    // File exceptions pass through with their own details; other core exceptions become a write
    // failure naming the target. Exceptions of other types are not caught here.
    try {
        write();
    } catch (const core::FileException&) {
        throw;
    } catch (const core::Exception& failure) {
        throw core::FileException(core::FileException::kWriteFailed, u"XlsxExporter.cpp", __LINE__, target,
                                  u"the XLSX package could not be written: " + failure.message());
    }
}

// The sheet's drawing part with its pictures and relationships, and the sheet's relationship to
// it; nothing for a sheet without pictures.
std::u16string addDrawing(ZipPackage& package, const std::u16string& sheetNumber, size_t& mediaCount,
                          std::vector<xlsx::XlsxPicture> pictures)
{
    // The empty id returned here ends up in the worksheet options as the absence of a drawing.
    if (pictures.empty()) return {};
    xlsx::XlsxRelationships drawingRelationships;
    std::vector<std::u16string> ids;
    for (xlsx::XlsxPicture& picture : pictures) {
        // The counter runs on across sheets because all pictures share one media folder: after
        // image1 and image2 on the first sheet, the next sheet begins with image3.
        const std::u16string media = u"image" + core::string_ito(static_cast<int64_t>(++mediaCount)) + u".png";
        // The ids are kept in the order of the pictures, so both lists match by position in
        // writeDrawingPart(). The PNG bytes are moved into the package next, so the drawing part
        // has to be written without them.
        ids.push_back(drawingRelationships.add(xlsx::kImageRelationship, u"../media/" + media));
        package.add(u"xl/media/" + media, std::move(picture.png));
    }
    const std::u16string drawing = u"drawing" + sheetNumber + u".xml";
    package.add(u"xl/drawings/" + drawing, xlsx::writeDrawingPart(pictures, ids));
    package.add(u"xl/drawings/_rels/" + drawing + u".rels", drawingRelationships.part());
    // The drawing and the sheet each have their own relationship list, and an id has meaning only
    // within its list. The returned id belongs to the sheet's list. Targets are relative to the
    // folder of the part that refers to them.
    xlsx::XlsxRelationships sheetRelationships;
    const std::u16string id = sheetRelationships.add(xlsx::kDrawingRelationship, u"../drawings/" + drawing);
    package.add(u"xl/worksheets/_rels/sheet" + sheetNumber + u".xml.rels", sheetRelationships.part());
    return id;
}

}  // namespace

HRESULT XlsxExporter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<XlsxExporter>(outer, iid, out);
}

void XlsxExporter::addDocument(ITabraDocument* document, ITabraLayouter* layouter, ITabraLayouter* secondLayouter)
{
    if (!document || !layouter || !secondLayouter) refuse(u"addDocument", u"the XLSX export was given no document or no layouter");
    // Appends to the sheets already present; setDocuments() replaces them instead.
    sheets_.push_back({document, layouter, secondLayouter, std::u16string(kUnnamedDocumentSheetName)});
}

void XlsxExporter::setDocuments(const ExportDocumentList& documents, const ExportSheetNames& sheetNames,
                                const ExportLayouterList& layouters, const ExportLayouterList& secondLayouters)
{
    if (layouters.size() != documents.size() || secondLayouters.size() != documents.size())
        refuse(u"setDocuments", u"the XLSX export needs two layouters for each document");
    // All entries are checked before the old list is cleared, so a refused call leaves the
    // previous sheets in place.
    for (size_t i = 0; i < documents.size(); ++i)
        if (!documents[i] || !layouters[i] || !secondLayouters[i])
            refuse(u"setDocuments", u"the XLSX export was given no document or no layouter");
    sheets_.clear();
    // The name list may be shorter than the document list. With three documents and two names, the
    // third sheet gets an empty name, which makePackage() passes to the name cleaning with the
    // others.
    for (size_t i = 0; i < documents.size(); ++i)
        sheets_.push_back({documents[i], layouters[i], secondLayouters[i], i < sheetNames.size() ? sheetNames[i] : std::u16string()});
}

void XlsxExporter::checkSheets() const
{
    if (sheets_.empty())
        throw TabraException(TabraException::kExportError, loadResourceString("IDS_TABRAEXCEPTION_EXPORT_NODATA"));
    for (const Sheet& sheet : sheets_) {
        const auto [columns, rows] = sheet.document->getTableSize();
        // The limits themselves are allowed: a table with exactly kMaxXlsxRows rows passes, one
        // more row raises the size error.
        if (static_cast<int64_t>(columns) > int64_t{kMaxXlsxColumns} || static_cast<int64_t>(rows) < 0 ||
            static_cast<int64_t>(rows) > int64_t{kMaxXlsxRows})
            throwXlsSizeError();
    }
}

ZipPackage XlsxExporter::makePackage()
{
    // Sheets added one by one all take the same name: cleaned together, they become unique.
    std::vector<std::u16string> names;
    for (const Sheet& sheet : sheets_) names.push_back(sheet.name);
    std::vector<std::u16string> cleaned;
    sanitizeSheetName(names, cleaned);
    // From here on names[i] belongs to sheets_[i]. The worksheet plan, the defined names and the
    // workbook part all have to use this cleaned name, or references would point to a sheet that
    // does not exist.
    names = std::move(cleaned);

    ZipPackage package;
    // Deflating the sheets takes most of the export at the default level; the fastest level is
    // several times faster for a package about a third larger. The sheets and shared strings are
    // deflated as they are written, beside their writing, and never held whole.
    package.setDeflateLevel(kDeflateLevel);
    // One style sheet serves all sheets, so the cell formats and strings they use are numbered
    // together. It is written only after the loop, when the last sheet has made its additions.
    xlsx::XlsxStyleSheet styles;
    size_t mediaCount = 0;
    xlsx::XlsxRelationships workbookRelationships;
    std::vector<xlsx::XlsxWorkbookSheet> workbookSheets;
    std::vector<xlsx::XlsxDefinedName> definedNames;
    for (size_t i = 0; i < sheets_.size(); ++i) {
        ITabraDocument& document = *sheets_[i].document;
        const std::unique_ptr<SheetPlanStyles> sheetStyles = styles.sheetStyles(document);
        const SheetPlanSource source{document,
                                     *sheets_[i].layouter,
                                     *sheets_[i].secondLayouter,
                                     kXlsxSheetLimits,
                                     false,
                                     styles.defaultCellFormat(document),
                                     true};
        XlsSheetPlan plan = planSheetCells(*sheetStyles, source, names[i]);
        const auto sheet = static_cast<uint32_t>(i);
        // Part names count from 1 while the sheet index in the defined names counts from 0: the
        // first sheet is sheet1.xml with index 0.
        const std::u16string number = core::string_ito(static_cast<int64_t>(i + 1));
        for (xlsx::XlsxDefinedName& name : xlsx::sheetDefinedNames(document, *plan.grid, plan.print, sheet, names[i]))
            definedNames.push_back(std::move(name));
        xlsx::XlsxWorksheetOptions options;
        options.selected = i == 0;
        options.rightToLeft = document.getTextDirection() == kRightToLeft;
        // Must come before the worksheet part is written, because that part takes the drawing's
        // relationship id from the options.
        options.drawingRelationship = addDrawing(package, number, mediaCount,
                                                 xlsx::sheetPictures(document, *sheets_[i].layouter, *sheets_[i].secondLayouter, plan));
        // Relative to the xl folder: the relationship target uses it as it stands, the package
        // path puts "xl/" in front.
        const std::u16string part = u"worksheets/sheet" + number + u".xml";
        package.add(u"xl/" + part, xlsx::writeWorksheetPart(plan, options, kDeflateLevel));
        workbookSheets.push_back({names[i], workbookRelationships.add(xlsx::kWorksheetRelationship, part)});
    }
    package.add(u"xl/workbook.xml", xlsx::writeWorkbookPart(workbookSheets, definedNames));
    // The sheets' relationships were added in the loop; the remaining ones must be added before
    // workbook.xml.rels is produced below.
    workbookRelationships.add(xlsx::kStylesRelationship, u"styles.xml");
    package.add(u"xl/styles.xml", xlsx::writeStylesPart(styles));
    // Without shared strings both the part and its relationship are left out, so the workbook does
    // not refer to a missing part.
    if (styles.sharedStrings().size() > 0) {
        workbookRelationships.add(xlsx::kSharedStringsRelationship, u"sharedStrings.xml");
        package.add(u"xl/sharedStrings.xml", xlsx::writeSharedStringsPart(styles, kDeflateLevel));
    }
    package.add(u"xl/_rels/workbook.xml.rels", workbookRelationships.part());
    // These relationships belong to the package itself and lead a reader to the workbook. The
    // content types are made from the package afterwards, so a new part has to be added before
    // that step.
    xlsx::XlsxRelationships packageRelationships;
    packageRelationships.add(xlsx::kOfficeDocumentRelationship, u"xl/workbook.xml");
    package.add(u"_rels/.rels", packageRelationships.part());
    package.add(u"[Content_Types].xml", xlsx::contentTypesPart(package));
    return package;
}

void XlsxExporter::exportToFile(core::ComPtr<IUnknown>& result, const core::URL& url)
{
    // Cleared first and not set later, so the caller finds it null after success and after an
    // exception alike.
    result.reset();
    checkSheets();
    const std::u16string path = url.fullPathName();
    if (path.empty()) refuse(u"exportToFile", u"the XLSX export needs a file path");
    // Built before the target is touched, so a failure while planning or laying out sheets leaves
    // an existing file alone. It also lies outside writePackage(), so such an exception keeps its
    // own type.
    const ZipPackage package = makePackage();
    writePackage(path, [&] { package.writeToFile(path); });
}

void XlsxExporter::exportToStream(core::ComPtr<IUnknown>& result, core::IFile* stream)
{
    result.reset();
    if (!stream) refuse(u"exportToStream", u"the XLSX export needs a stream");
    checkSheets();
    const ZipPackage package = makePackage();
    // A stream has no path, so a write failure is reported with an empty target.
    writePackage(std::u16string(), [&] { package.writeToStream(*stream); });
}

}  // namespace tabra

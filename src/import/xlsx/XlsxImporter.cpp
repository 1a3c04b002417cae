/*
 * Reads one opened package into a document in a fixed order: relationships, shared strings, theme,
 * styles, the workbook's sheet list, then the sheets themselves. What the earlier parts yield is
 * kept in the importer's members and handed to each WorksheetReader through one WorkbookContext of
 * pointers, so members and package must outlive the sheet loop. Sheets are stacked by a running
 * row number that moves on only past sheets with content. Failures of the archive, XML or format
 * leave importPackage as one kind of FileException that names the stream.
 */
#include "import/xlsx/XlsxImporter.h"

#include <algorithm>

#include "core/Allocator.h"
#include "core/Exception.h"
#include "core/LocalWString.h"
#include "core/String.h"
#include "core/Utf.h"
#include "ext/Zip.h"
#include "import/xlsx/SharedStrings.h"
#include "import/xlsx/WorksheetReader.h"
#include "import/xlsx/XlsxErrors.h"
#include "import/xlsx/XlsxLimits.h"
#include "import/xlsx/XlsxPackage.h"
#include "model/area/AreaRef.h"
#include "model/area/ImportedAreaNames.h"
#include "model/area/NamedAreas.h"
#include "model/common/ResourceText.h"
#include "model/excel/BooleanAttribute.h"
#include "model/excel/ExcelFonts.h"
#include "model/excel/FrozenPane.h"
#include "model/excel/OutlineGroups.h"
#include "model/excel/PackagePartNames.h"
#include "model/excel/XmlPartReader.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ComponentServices.h"
#include "model/sheet/ColumnSet.h"
#include "xml2/XmlException.h"

namespace tabra::xlsx {

namespace {

// Relationship types come in a transitional and a strict namespace; a package may use either, so
// isOfType tries both.
constexpr std::u16string_view kRelationshipTypeBase = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr std::u16string_view kStrictRelationshipTypeBase = u"http://purl.oclc.org/ooxml/officeDocument/relationships/";
// addNamedArea: a taken name is made unique with a numeric suffix.
constexpr int32_t kUniqueName = 2;

// Equal length, matching start and matching end together mean the type is exactly base plus name,
// without building the joined string. The length test keeps a longer type that merely begins and
// ends alike from matching.
bool isOfType(const ooxml::Relationship& relationship, std::u16string_view type)
{
    for (std::u16string_view base : {kRelationshipTypeBase, kStrictRelationshipTypeBase})
        if (relationship.Type.size() == base.size() + type.size() && relationship.Type.starts_with(base) &&
            relationship.Type.ends_with(type))
            return true;
    return false;
}

// The part of the first relationship of the type, or the fallback.
std::u16string partOfType(const XlsxPackage& package, std::u16string_view source,
                          const std::vector<ooxml::Relationship>& relationships, std::u16string_view type,
                          std::u16string_view fallback)
{
    // A relationship of the right type that is External or leaves the package is passed over and
    // the next one tried. The part returned need not exist in the package, so callers still test
    // for it.
    for (const ooxml::Relationship& relationship : relationships)
        if (isOfType(relationship, type))
            if (auto part = relationshipPart(package, source, relationship)) return *part;
    return std::u16string(fallback);
}

// Empty when the stream does not offer IFileEx; the error text then leaves out the bracketed URL.
std::u16string streamUrl(core::IByteStream& stream)
{
    core::ComPtr<core::IFileEx> file = core::query<core::IFileEx>(&stream);
    return file ? file->url() : std::u16string();
}

// Builds "text (url): cause", dropping the URL or the cause when it is empty. The line argument
// only marks which kind of failure it was.
[[noreturn]] void raiseWrongFormatOf(core::IByteStream& stream, int line, const core::Exception& cause)
{
    // The text names the package and, when known, what was wrong with it.
    const std::u16string url = streamUrl(stream);
    std::u16string text = loadResourceString("IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT");
    if (!url.empty()) text += u" (" + url + u")";
    if (!cause.message().empty()) text += u": " + cause.message();
    throw core::FileException(core::FileException::kWrongFormat, u"ImportXlsX", line, url, text);
}

}  // namespace

std::optional<excel::XmlPartReader> openPart(const XlsxPackage& package, std::u16string_view name)
{
    core::ComPtr<core::IByteStream> stream = package.openPart(name);
    if (!stream) return std::nullopt;
    // The reader is built in place inside the optional and takes over the stream.
    return std::optional<excel::XmlPartReader>(std::in_place, std::move(stream), std::u16string(name));
}

std::vector<ooxml::Relationship> relationshipsOf(const XlsxPackage& package, std::u16string_view part)
{
    // A missing relationships part and one that lists nothing both give an empty vector;
    // importWorkbook therefore tests for the workbook's own with hasPart.
    std::optional<excel::XmlPartReader> reader = openPart(package, excel::relationshipsPartOf(part));
    if (!reader) return {};
    std::vector<ooxml::Relationship> relationships = readRelationships(*reader);
    reader->finish();
    return relationships;
}

std::u16string relationshipIdOf(excel::XmlPartReader& part)
{
    xml2::IXmlReader& reader = part.reader();
    for (uint32_t i = 0, count = reader.attributeCount(); i < count; ++i) {
        const std::u16string_view name = reader.attributeName(i);
        // The size test asks for at least one character before ":id", so "r:id" matches while
        // ":id" does not. "xmlns:id" would declare a prefix rather than carry an id and is passed
        // over. The first match wins.
        if (name.size() > 3 && name.ends_with(u":id") && !name.starts_with(u"xmlns")) return std::u16string(reader.attributeValue(i));
    }
    return {};
}

std::optional<std::u16string> relationshipPart(const XlsxPackage& package, std::u16string_view sourcePart,
                                               const ooxml::Relationship& relationship)
{
    if (relationship.TargetMode == u"External") return std::nullopt;
    std::optional<std::u16string> part = excel::resolvePartTarget(sourcePart, relationship.Target);
    // The name as written has precedence: "/worksheets/sheet1.xml" becomes
    // "/xl/worksheets/sheet1.xml" only when the first is absent and the second present. When
    // neither exists the first is returned, so a result does not prove that the part is there.
    if (part && !package.hasPart(*part) && !part->starts_with(u"/xl/") && package.hasPart(u"/xl" + *part)) return u"/xl" + *part;
    return part;
}

XlsxImporter::XlsxImporter(uint64_t options) : options_(options)
{
    // Without a component environment the pointer stays null unless setPresetTableStyles supplies
    // the styles.
    if (IComponentServices* environment = getTabraEnvironment()) presetTableStyles_ = environment->getPresetTableStyles();
}

void XlsxImporter::importPackage(core::IByteStream& stream, ITabraDocument& document)
{
    try {
        {
            // The inner block ends the package's life before the free memory is released, so what
            // the package held can be given back too.
            const XlsxPackage package(stream);
            importWorkbook(package, document);
        }
        // The sheet readers' pieces and rows were made and freed on worker threads; what their
        // pools keep free would otherwise stay resident beside the document.
        mallox_release_free_memory();
    } catch (const ext::ZIP64Exception& e) {
        raiseWrongFormatOf(stream, kLineZipError, e);
    } catch (const core::FileException& e) {
        // Format errors raised deeper down, such as clashing part names, also arrive here and are
        // thrown anew with the URL added and their message kept as the cause.
        raiseWrongFormatOf(stream, kLineFileError, e);
    } catch (const xml2::XMLException& e) {
        // A part whose bytes fail to inflate while it is read fails as the archive does.
        if (const auto* zip = dynamic_cast<const ext::ZIP64Exception*>(e.inner())) raiseWrongFormatOf(stream, kLineZipError, *zip);
        raiseWrongFormatOf(stream, kLineFileError, e);
    } catch (const core::IOException& e) {
        raiseWrongFormatOf(stream, kLineFileError, e);
    }
}

// Appends to sheets_ without clearing it, so one importer serves one package. Hidden sheets are
// recorded as well and left out later by visibleSheetParts.
void XlsxImporter::readWorkbook(const XlsxPackage& package, const std::u16string& workbookPart)
{
    std::optional<excel::XmlPartReader> part = openPart(package, workbookPart);
    if (!part) raiseWrongFormat(kLineNoWorkbook);
    // The first node read must be the workbook element; anything else is refused rather than
    // searched through.
    if (!part->next() || !part->isStart(u"workbook")) raiseWrongFormat(kLineWorkbookRoot);
    while (part->next() && !part->isEnd(u"workbook")) {
        if (part->isStart(u"workbookPr")) {
            date1904_ = excel::parseBool(part->attribute(u"date1904"));
            part->skip();
        } else if (part->isStart(u"sheets")) {
            while (part->next() && !part->isEnd(u"sheets")) {
                if (!part->isStart()) continue;
                if (part->isStart(u"sheet")) {
                    // Tested before the push: 4096 sheets are accepted and the next one raises.
                    // Hidden sheets count towards the bound.
                    if (sheets_.size() >= kMaxSheets) raiseTooMany(*part, u"sheet", kMaxSheets);
                    // The attributes are taken here because the skip below leaves the element.
                    sheets_.push_back({part->attribute(u"name"), relationshipIdOf(*part), part->attribute(u"state") == u"hidden"});
                }
                part->skip();
            }
        } else if (part->isStart()) {
            part->skip();
        }
    }
    part->finish();
}

// A quick look ahead that stops at the first row, merge list or table list, so a large sheet is
// not read through twice. A sheet with none of these still counts if it has a relationships part.
// A part that is missing or has another root counts as empty.
bool XlsxImporter::sheetHasContent(const XlsxPackage& package, const std::u16string& sheetPart) const
{
    std::optional<excel::XmlPartReader> part = openPart(package, sheetPart);
    if (!part || !part->next() || !part->isStart(u"worksheet")) return false;
    while (part->next() && !part->isEnd(u"worksheet")) {
        if (part->isStart(u"mergeCells") || part->isStart(u"tableParts")) return true;
        if (part->isStart(u"sheetData")) {
            // sheetData is walked instead of skipped, because only a row inside it counts; an
            // empty one lets the search go on behind it.
            while (part->next() && !part->isEnd(u"sheetData"))
                if (part->isStart(u"row")) return true;
        } else if (part->isStart()) {
            part->skip();
        }
    }
    return package.hasPart(excel::relationshipsPartOf(sheetPart));
}

void XlsxImporter::importWorkbook(const XlsxPackage& package, ITabraDocument& document)
{
    // Added before any style is converted, so the default format and line precede those the sheets
    // bring.
    document.addFormat(CellFormat());
    document.addLine(core::Y4Line(0, 1, core::kDefaultLineStyleClass));

    const std::vector<ooxml::Relationship> packageRelationships = relationshipsOf(package, u"/");
    const std::u16string workbookPart = partOfType(package, u"/", packageRelationships, u"officeDocument", u"/xl/workbook.xml");
    if (!package.hasPart(workbookPart)) raiseWrongFormat(kLineNoWorkbook);
    // Required explicitly, since relationshipsOf would turn its absence into an empty list and the
    // sheets would then be dropped silently.
    if (!package.hasPart(excel::relationshipsPartOf(workbookPart))) raiseWrongFormat(kLineNoWorkbookRelationships);
    const std::vector<ooxml::Relationship> relationships = relationshipsOf(package, workbookPart);
    // Has to come before the steps below: it fills sheets_, styles_, sharedStrings_ and date1904_,
    // which they read.
    readWorkbookParts(package, workbookPart, relationships, document);

    const std::vector<SheetPart> parts = visibleSheetParts(package, workbookPart, relationships);
    // Counted ahead of the import because importSheets must know at the very first sheet whether
    // others follow, to decide on page breaks.
    int32_t contentSheetCount = 0;
    for (const SheetPart& part : parts)
        if (sheetHasContent(package, part.part)) ++contentSheetCount;

    // None when the styles part has no fonts; the document then keeps its own default font. The
    // same value goes into the column width measurement below.
    const std::optional<int32_t> font = styles_.defaultFont(document);
    if (font) excel::setDefaultFont(document, *font);

    WorkbookContext workbook;
    workbook.document = &document;
    workbook.styles = &styles_;
    workbook.sharedStrings = &sharedStrings_;
    // The cast keeps the low 32 bits: options 0x100000000 gives false, 0x100000001 gives true.
    workbook.valueMode = static_cast<uint32_t>(options_) != 0;
    workbook.date1904 = date1904_;
    workbook.columnWidthUnit = excel::measureColumnWidthUnit(document, font);
    workbook.contentSheetCount = contentSheetCount;
    workbook.rowGroups = &rowGroups_;
    workbook.columnGroups = &columnGroups_;
    workbook.package = &package;
    workbook.presetTableStyles = presetTableStyles_;
    importSheets(package, parts, workbook);

    // The context lends these two lists to every sheet reader, so they are set on the document
    // once, after the last sheet.
    excel::setDocumentGroups(document, rowGroups_, columnGroups_);
}

void XlsxImporter::readWorkbookParts(const XlsxPackage& package, const std::u16string& workbookPart,
                                     const std::vector<ooxml::Relationship>& relationships, ITabraDocument& document)
{
    // Each of these parts is optional; without it the matching member keeps its initial state.
    // Part names are compared without case, so the lower-case fallback also finds
    // "/xl/sharedStrings.xml".
    if (auto part = openPart(package, partOfType(package, workbookPart, relationships, u"sharedStrings", u"/xl/sharedstrings.xml"))) {
        sharedStrings_ = SharedStringCells(readSharedStrings(*part), core::query<IDocumentText>(&document).get());
        part->finish();
    }
    // Theme colours must be in place before a cell format or font is converted, as colours are
    // resolved at that moment.
    if (auto part = openPart(package, partOfType(package, workbookPart, relationships, u"theme", u"/xl/theme/theme1.xml"))) {
        styles_.colors().readTheme(*part);
        part->finish();
    }
    if (auto part = openPart(package, partOfType(package, workbookPart, relationships, u"styles", u"/xl/styles.xml"))) {
        styles_.read(*part);
        part->finish();
    }
    readWorkbook(package, workbookPart);
}

std::vector<XlsxImporter::SheetPart> XlsxImporter::visibleSheetParts(const XlsxPackage& package, const std::u16string& workbookPart,
                                                                     const std::vector<ooxml::Relationship>& relationships) const
{
    std::vector<SheetPart> parts;
    for (const WorkbookSheet& sheet : sheets_) {
        if (sheet.hidden) continue;
        const auto relationship = std::find_if(relationships.begin(), relationships.end(),
                                               [&](const ooxml::Relationship& r) { return r.Id == sheet.relationshipId; });
        // A sheet whose id matches no relationship, or whose target is External or outside the
        // package, is left out without an error. Only a target inside the package that is absent
        // raises.
        if (relationship == relationships.end()) continue;
        const std::optional<std::u16string> part = relationshipPart(package, workbookPart, *relationship);
        if (!part) continue;
        // A sheet the workbook lists is read from its part, which the package must hold.
        if (!package.hasPart(*part))
            raiseWrongFormat(kLineSheetPart, u"the sheet \"" + sheet.name + u"\" is the part " + *part + u", which the package lacks");
        // Both sides are lowered because hasPart ignores case: "/xl/Workbook.xml" would pass the
        // test above and still be the workbook.
        if (core::to_lower(*part) == core::to_lower(workbookPart))
            raiseWrongFormat(kLineSheetPart, u"the sheet \"" + sheet.name + u"\" names the workbook part " + *part + u" as its own");
        parts.push_back({sheet.name, *part});
    }
    return parts;
}

// The sheets one below the other, each (with content) a named area over its rows and, with more
// than one such sheet, followed by a page break.
void XlsxImporter::importSheets(const XlsxPackage& package, const std::vector<SheetPart>& parts, const WorkbookContext& workbook)
{
    ITabraDocument& document = *workbook.document;
    int32_t nextRow = 0;
    int32_t sheetIndex = 0;
    // Set by the first sheet with content and kept for the whole document, which has one text
    // direction.
    std::optional<bool> rightToLeft;
    for (const SheetPart& part : parts) {
        std::optional<excel::XmlPartReader> reader = openPart(package, part.part);
        if (!reader) continue;
        // Leaves room for a full sheet before reading it: 4194304 - 1048576 = 3145728 is the
        // highest start row accepted, so even a sheet of the greatest height ends within the
        // bound.
        if (nextRow > kMaxDocumentRows - int32_t(kMaxSheetRows))
            raiseWrongFormat(kLineTooManyRecords, part.part + u": the sheets before it take " + core::utf8_to_utf16(std::to_string(nextRow)) +
                                                      u" rows, and one document holds at most " +
                                                      core::utf8_to_utf16(std::to_string(kMaxDocumentRows)));
        WorksheetReader sheet(workbook, nextRow, part.part);
        const SheetOutcome outcome = sheet.read(*reader);
        reader->finish();
        // An empty sheet takes no rows, name or index; the next sheet starts at the same row.
        if (outcome.empty) continue;
        // Only the first sheet with content can set the frozen pane.
        if (sheetIndex == 0) excel::fixFrozenPane(document, outcome.frozenRows, outcome.frozenColumns, nextRow);
        core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(nextRow);
        // The cast goes through IColumnSet to settle on one IUnknown base; a direct cast is
        // ambiguous for a class with several interface bases.
        const AreaOwner owner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set.get())));
        // lastRow counts from the sheet's own first row and is inclusive. With nextRow 10 and
        // lastRow 4 the area is rows 10 to 14, nextRow becomes 15, and the page break goes below
        // row 14.
        NamedAreaRef area(AreaRef(nextRow, nextRow + outcome.lastRow, owner));
        std::u16string areaName(part.name);
        // Works on a copy, as the name is changed in place; two sheets that end up with the same
        // name are told apart by kUniqueName below.
        makeValidAreaName(areaName, uint32_t(sheetIndex));
        document.addNamedArea(areaName, area, kUniqueName, nullptr);
        if (!rightToLeft) rightToLeft = outcome.rightToLeft;
        nextRow += outcome.lastRow + 1;
        // The last sheet gets its break too.
        if (workbook.contentSheetCount > 1) document.setPageBottom(AreaRef(nextRow - 1, nextRow - 1, owner), true);
        ++sheetIndex;
    }
    // Without any sheet that has content the document's direction is left alone.
    if (rightToLeft) document.setTextDirection(*rightToLeft ? 1 : 0);
}

}  // namespace tabra::xlsx

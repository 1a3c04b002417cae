/*
 * Makes the parts of the package as a list and then hands them to a ZIP packer. makeParts lays out
 * the sheets, writes content.xml, and only then writes styles.xml and collects the pictures,
 * because the shape writer gathers both while the tables are written. Each part added through
 * addPart also enters the manifest list, which is written out last. Both public functions finish
 * makeParts before they open their target, so a refused export has not touched the file or the
 * stream.
 */
#include "export/ods/package/OdsPackage.h"

#include <algorithm>
#include <utility>

#include "core/Exception.h"
#include "export/ods/content/OdsAxisStyles.h"
#include "export/ods/content/OdsCellStyles.h"
#include "export/ods/content/OdsDataStyles.h"
#include "export/ods/content/OdsPrintRanges.h"
#include "export/ods/content/OdsShapeWriter.h"
#include "export/ods/content/OdsTableWriter.h"
#include "export/ods/exporter/XmlElementScope.h"
#include "export/ods/package/OdsSettingsPart.h"
#include "export/ods/package/OdsStylesPart.h"
#include "export/ods/package/OdsXmlPart.h"
#include "export/ods/package/RootNamespaces.h"
#include "export/ods/sheet/SheetData.h"
#include "export/ods/sheet/SheetGeometry.h"
#include "ext/Zip.h"
#include "ext/ZipEntryDeflater.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/export/PicturePng.h"
#include "model/services/ServiceAccess.h"

namespace tabra::ods {

namespace {

// Kept as narrow characters because the mimetype part stores these very bytes; the manifest widens
// them.
constexpr char kMediaType[] = "application/vnd.oasis.opendocument.spreadsheet";
constexpr char16_t kXmlMediaType[] = u"text/xml";
constexpr char16_t kPngMediaType[] = u"image/png";
// The fastest deflate level: a sheet's markup repeats itself and packs well at any level, and the
// time goes into deflating it.
constexpr int32_t kDeflateLevel = 1;

struct Part {
    std::u16string name;
    std::vector<uint8_t> bytes;
    ext::ZipMethod method = ext::ZipMethod::Deflated;
    ext::ZipDeflatedEntry deflated;  // the part's entry instead of its bytes when it has data
};

// Adds to the manifest and to the parts in one step, so that the two agree. The name is copied
// into the manifest entry first, since the part then takes the string itself.
void addPart(std::vector<Part>& parts, std::vector<ManifestEntry>& manifest, std::u16string name, std::u16string mediaType,
             std::vector<uint8_t> bytes, ext::ZipDeflatedEntry deflated = {})
{
    ManifestEntry entry{std::move(mediaType), name};
    appendManifestEntry(manifest, entry);
    parts.push_back({std::move(name), std::move(bytes), ext::ZipMethod::Deflated, std::move(deflated)});
}

// Marked noreturn: callers go on after it as if the limits hold.
[[noreturn]] void refuseSize()
{
    throw TabraException(TabraException::kExportError, loadResourceString("IDS_TABRAEXCEPTION_EXPORT_ODS_MAXSIZE"));
}

// The sheet's grid is laid out over every column of every used row: a used area past the limits
// is refused before that walk.
void checkUsedArea(ITabraDocument& document)
{
    // A negative row count is taken as an empty sheet.
    const int64_t rows = std::max(document.getUsedRowCount(), 0);
    int64_t widest = 0;
    for (int32_t row = 0; row < rows; ++row) widest = std::max<int64_t>(widest, document.getColumnCountOfRow(row));
    // The row and column limits are tested first, so the product is at most 2^34 and cannot
    // overflow. 1,048,576 rows of 64 columns are exactly 67,108,864 cells and pass; with 65
    // columns they are refused.
    if (rows > kMaxOdsRows || widest > kMaxOdsColumns || rows * widest > kMaxOdsCells) refuseSize();
}

// Checks and lays out the sheets in order. The drawing number that one sheet's layout ends with is
// the next sheet's start, so the numbering runs on through the package instead of restarting per
// sheet.
void prepareSheets(std::vector<SheetData>& sheets)
{
    int64_t drawingNumber = 0;
    for (SheetData& sheet : sheets) {
        checkUsedArea(*sheet.document);
        sheet.drawingNumber = drawingNumber;
        prepareSheetGeometry(sheet);
        drawingNumber = sheet.drawingNumber;
        // The laid-out table is measured on its own, after the check of the used area, because its
        // column and row counts come from the finished geometry.
        if (tableColumnCount(sheet) > kMaxOdsColumns || tableRowCount(sheet) > kMaxOdsRows) refuseSize();
    }
}

// The body of content.xml: its tables and named ranges, as a fragment spooled to a private file.
core::ComPtr<core::IByteStream> writeContentBody(std::vector<SheetData>& sheets, OdsTableStyles& styles, OdsShapeWriter& shapes)
{
    // The inner block ends both element scopes before finishStream takes the writer away from the
    // slot.
    OdsXmlPart body(OdsXmlPart::Kind::Fragment);
    {
        // The fragment is written apart from the root element that will enclose it, so its
        // outermost element declares the namespaces itself.
        XmlElementScope element(body.slot(), u"office:body");
        writeNamespaceDeclarations(element);
        XmlElementScope spreadsheet(body.slot(), u"office:spreadsheet");
        for (size_t i = 0; i < sheets.size(); ++i) {
            // The slot belongs to the local body part, so the sheet's pointer to it is set only
            // for the time its table is written.
            sheets[i].contentWriter = &body.slot();
            writeSheetTable(sheets[i], body.slot(), styles, shapes, masterPageName(i));
            sheets[i].contentWriter = nullptr;
        }
        writeNamedRanges(body.slot(), sheets);
        spreadsheet.end();
        element.end();
    }
    return body.finishStream();
}

// content.xml: its automatic styles are known once the body is written, so the body is written
// first, apart, and taken in after them as the part is deflated into its entry.
ext::ZipDeflatedEntry writeContentPart(std::vector<SheetData>& sheets, OdsShapeWriter& shapes)
{
    // These three collect the styles that the tables ask for during writeContentBody and are
    // written out further down. Writing the head before the body would leave the automatic styles
    // without them.
    OdsAxisStyles axes;
    OdsCellStyles cells;
    OdsDataStyles data;
    OdsTableStyles styles{axes, cells, data};
    const core::ComPtr<core::IByteStream> body = writeContentBody(sheets, styles, shapes);

    OdsXmlPart head;
    XmlWriterSlot& slot = head.slot();
    XmlElementScope root(slot, u"office:document-content");
    writeNamespaces(root);
    XmlElementScope automatic(slot, u"office:automatic-styles");
    axes.write(slot);
    data.write(slot);
    cells.write(slot);
    shapes.writeStyles(slot);
    automatic.end();
    // The root is ended here although the body is still to come: the head must be a complete
    // document for the XML writer. finishOpen then cuts the end tag off again, and closing puts it
    // back after the body.
    root.end();
    const std::vector<uint8_t> opening = head.finishOpen(u"office:document-content");
    const std::vector<uint8_t> closing = OdsXmlPart::closingTag(u"office:document-content");

    const core::ComPtr<ext::IZipEntryDeflater> content = ext::create_zip_entry_deflater(kDeflateLevel);
    content->write(opening.data(), opening.size());
    // The body is copied from its stream straight into the deflater, so it need not be read into a
    // byte vector first.
    core::copy_file(*content, *body);
    content->write(closing.data(), closing.size());
    return content->finishEntry();
}

// The generator element is ended by writeTextAndEnd, so only the two elements around it are ended
// by hand, the inner one first.
std::vector<uint8_t> writeMetaPart()
{
    OdsXmlPart part;
    XmlElementScope root(part.slot(), u"office:document-meta");
    root.writeAttribute(u"xmlns:office", u"urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    root.writeAttribute(u"xmlns:meta", u"urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
    root.writeAttribute(u"office:version", u"1.2");
    XmlElementScope meta(part.slot(), u"office:meta");
    XmlElementScope generator(part.slot(), u"meta:generator");
    generator.writeTextAndEnd(u"tabra");
    meta.end();
    root.end();
    return part.finish();
}

// Lists what the manifest holds at the time of the call, after one entry "/" that gives the media
// type of the package as a whole.
std::vector<uint8_t> writeManifestPart(const std::vector<ManifestEntry>& manifest)
{
    OdsXmlPart part;
    XmlWriterSlot& slot = part.slot();
    XmlElementScope root(slot, u"manifest:manifest");
    root.writeAttribute(u"xmlns:manifest", u"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
    root.writeAttribute(u"manifest:version", u"1.2");
    {
        XmlElementScope entry(slot, u"manifest:file-entry");
        entry.writeAttribute(u"manifest:full-path", u"/");
        entry.writeAttribute(u"manifest:version", u"1.2");
        // The array's size counts its terminating zero, which must not get into the attribute;
        // hence the minus one.
        entry.writeAttribute(u"manifest:media-type", std::u16string(kMediaType, kMediaType + sizeof kMediaType - 1));
        entry.end();
    }
    for (const ManifestEntry& item : manifest) {
        XmlElementScope entry(slot, u"manifest:file-entry");
        entry.writeAttribute(u"manifest:full-path", item.fullPath);
        entry.writeAttribute(u"manifest:media-type", item.mediaType);
        entry.end();
    }
    root.end();
    return part.finish();
}

// The order of the steps matters: geometry before any table, content.xml before anything that
// reads the shape writer, the background flags before styles.xml, and the manifest after every
// part it lists. The grids are released only at the end because settings.xml still looks up
// positions in them.
std::vector<Part> makeParts(std::vector<SheetData>& sheets, std::vector<ManifestEntry>& manifest)
{
    // This error and the size errors come before the manifest is cleared, so a refused export
    // leaves the caller's list as it was.
    if (sheets.empty()) throw TabraException(TabraException::kExportError, loadResourceString("IDS_TABRAEXCEPTION_EXPORT_NODATA"));
    prepareSheets(sheets);
    manifest.clear();
    std::vector<Part> parts;
    // OpenDocument wants this entry first and uncompressed, so that a reader can tell the file
    // type from the leading bytes. It goes in directly, not through addPart, which would list it
    // in the manifest.
    parts.push_back({u"mimetype", std::vector<uint8_t>(kMediaType, kMediaType + sizeof kMediaType - 1), ext::ZipMethod::Stored});
    OdsShapeWriter shapes;
    addPart(parts, manifest, u"content.xml", kXmlMediaType, {}, writeContentPart(sheets, shapes));
    // Background pictures, named by the sheet when the sheets were given together.
    std::vector<bool> backgrounds(sheets.size(), false);
    // The shapes' pictures are moved out of the writer, which is used below only for its styles.
    // The backgrounds join the same list, so one loop stores both.
    std::vector<std::pair<std::u16string, std::vector<uint8_t>>> pictures = std::move(shapes.pictures());
    for (size_t i = 0; i < sheets.size(); ++i) {
        std::vector<uint8_t> png = pngOfPicture(sheets[i].document->getBackgroundPicture());
        // A sheet without PNG bytes keeps its flag false, and styles.xml then gets no fill image
        // naming a picture that the package lacks.
        if (png.empty()) continue;
        backgrounds[i] = true;
        std::u16string name = u"Pictures/bg";
        if (!sheets[i].singleSheet) name += core::string_ito(int64_t{sheets[i].sheetNumber});
        pictures.emplace_back(std::move(name), std::move(png));
    }
    // Reads the flags set in the loop above and the styles that the shape writer gathered for
    // content.xml.
    addPart(parts, manifest, u"styles.xml", kXmlMediaType, writeStylesPart(sheets, backgrounds, shapes));
    addPart(parts, manifest, u"meta.xml", kXmlMediaType, writeMetaPart());
    // An empty result means that no sheet has frozen panes; neither the part nor its manifest
    // entry is then made.
    if (std::vector<uint8_t> settings = writeSettingsPart(sheets); !settings.empty())
        addPart(parts, manifest, u"settings.xml", kXmlMediaType, std::move(settings));
    for (auto& [name, bytes] : pictures) addPart(parts, manifest, std::move(name), kPngMediaType, std::move(bytes));
    // Comes after the last addPart and is not listed in itself.
    parts.push_back({u"META-INF/manifest.xml", writeManifestPart(manifest)});
    // The grids are as large as the sheets; the package is written without them.
    for (SheetData& sheet : sheets) releaseSheetGeometry(sheet);
    return parts;
}

// Asks the created packer for the IZipPacker interface and raises an exception when it is not
// offered, so callers need no null check.
core::ComPtr<ext::IZipPacker> newPacker()
{
    core::ComPtr<ext::IZipPacker> packer = core::query<ext::IZipPacker>(createZipPacker().get());
    if (!packer) throw core::Exception(u"the platform gives no ZIP packer for the ODS package");
    return packer;
}

void addParts(ext::IZipPacker& packer, const std::vector<Part>& parts)
{
    for (const Part& part : parts) {
        // content.xml arrives already deflated and is added as it is; the other parts are handed
        // over as plain bytes with their method.
        if (part.deflated.data)
            packer.addDeflatedEntry(part.name, part.deflated);
        else
            packer.addEntry(part.name, part.bytes.data(), part.bytes.size(), part.method);
    }
    // Reached only when every entry was added; an exception before it leaves the archive unclosed.
    packer.closeArchive();
}

}  // namespace

// All parts exist before the path is opened, so an error while making them happens with the file
// untouched.
void writeOdsPackageToFile(std::vector<SheetData>& sheets, std::vector<ManifestEntry>& manifest, const std::u16string& path)
{
    const std::vector<Part> parts = makeParts(sheets, manifest);
    const core::ComPtr<ext::IZipPacker> packer = newPacker();
    packer->openArchiveFile(path, {}, {}, kDeflateLevel, 0, 0, 0);
    addParts(*packer, parts);
}

// Differs from the file version only in how the archive is opened; an error in makeParts comes
// before the stream is given to the packer.
void writeOdsPackageToStream(std::vector<SheetData>& sheets, std::vector<ManifestEntry>& manifest, core::IByteStream& stream)
{
    const std::vector<Part> parts = makeParts(sheets, manifest);
    const core::ComPtr<ext::IZipPacker> packer = newPacker();
    packer->openArchiveOnStream(&stream, {}, {}, kDeflateLevel, 0, 0, 0);
    addParts(*packer, parts);
}

}  // namespace tabra::ods

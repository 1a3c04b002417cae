// The importer's walks over the parts of the package: the pre-scan, the style sections, the body
// and its tables, placed one below the other, then the view settings.
#include <algorithm>

#include "core/Utf.h"
#include "import/ods/OdsColumns.h"
#include "import/ods/OdsErrors.h"
#include "import/ods/OdsFilledTables.h"
#include "import/ods/OdsImporter.h"
#include "import/ods/OdsLimits.h"
#include "import/ods/OdsPackage.h"
#include "import/ods/OdsStyleHooks.h"
#include "import/ods/OdsSupport.h"
#include "import/ods/OdsTableReader.h"
#include "import/ods/OdsViewSettings.h"
#include "import/ods/drawings/OdsCommentBoxes.h"
#include "import/ods/drawings/OdsTableDrawings.h"
#include "model/area/AreaRef.h"
#include "model/area/ImportedAreaNames.h"
#include "model/area/NamedAreas.h"
#include "model/excel/ColumnWidthUnit.h"
#include "model/excel/OutlineGroups.h"
#include "model/excel/XmlPartReader.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/RecordDocument.h"
#include "model/measure/UnitScale.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::ods {

namespace {

// Parts are looked up by exact name, leading slash included; the slash is dropped only in error
// messages.
constexpr std::u16string_view kContentPart = u"/content.xml";
constexpr std::u16string_view kStylesPart = u"/styles.xml";
constexpr std::u16string_view kSettingsPart = u"/settings.xml";
// addNamedArea: a taken name is made unique with a numeric suffix.
constexpr int32_t kUniqueName = 2;

// For parts the import cannot do without: a missing one ends it as the wrong format. The settings
// part is optional and is opened without this check.
excel::XmlPartReader openRequiredPart(const OdsPackage& package, std::u16string_view name)
{
    std::optional<excel::XmlPartReader> part = package.openXmlPart(name);
    if (!part) raiseWrongFormat(kLineNoPart, u"the package holds no " + std::u16string(name.substr(1)));
    return std::move(*part);
}

// Call it on a part just opened: it moves the reader to the first node, and the caller's loop goes
// on inside the root.
void expectRoot(excel::XmlPartReader& part, std::u16string_view root)
{
    if (!part.next() || !part.isStart(root))
        raiseWrongFormat(kLineWrongRoot, part.name().substr(1) + u" does not begin with " + std::u16string(root));
}

// The default column width in eighths of a character: 22.67 mm in pixels of a 96-dpi measuring
// context, converted back as the layouter converts widths.
int32_t defaultColumnWidth(ITabraDocument& document)
{
    const ZoomScale metrics = excel::measureColumnWidthUnit(document, std::nullopt).metrics;
    return std::max(UnitScale::fromDevice(metrics, scaleToDevice(metrics, kDefaultColumnWidthMm)), 0);
}

// Going through IColumnSet fixes which IUnknown pointer is taken, so areas of one column set name
// the same owner.
AreaOwner ownerOf(ColumnSet* set) { return AreaOwner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set))); }

}  // namespace

void OdsImporter::importPackage(const OdsPackage& package, ITabraDocument& document)
{
    context_.document = &document;
    core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document);
    // The context gets the plain pointer; the local texts holds the reference until the import
    // returns.
    context_.texts = texts.get();
    context_.records = dynamic_cast<RecordDocument*>(&document);
    context_.package = &package;
    {
        // content.xml is read twice. This first pass only counts the filled tables, because
        // placeTable must know while placing the first table whether others follow; readContentXml
        // then opens the part anew.
        excel::XmlPartReader part = openRequiredPart(package, kContentPart);
        context_.tablesWithContent = countFilledTables(part);
        part.finish();
    }
    // A package whose tables hold nothing imports as an empty document.
    if (context_.tablesWithContent == 0) return;
    context_.defaultColumnWidth = defaultColumnWidth(document);
    // The common styles go into styles_ before content.xml adds its automatic styles and its
    // tables look styles up by name.
    readStylesXml(package, document);
    readContentXml(package, document);
    if (context_.pasteMode) return;
    if (std::optional<excel::XmlPartReader> settings = package.openXmlPart(kSettingsPart)) {
        readSettingsXml(*settings, document);
        settings->finish();
    }
}

void OdsImporter::readStylesXml(const OdsPackage& package, ITabraDocument& document)
{
    excel::XmlPartReader part = openRequiredPart(package, kStylesPart);
    expectRoot(part, u"document-styles");
    while (part.next() && !part.isEnd(u"document-styles")) {
        // Only this section of styles.xml is taken; its other sections are skipped whole.
        if (part.isStart(u"styles"))
            readCommonStyles(part, styles_, document);
        else if (part.isStart())
            part.skip();
    }
    part.finish();
}

void OdsImporter::readContentXml(const OdsPackage& package, ITabraDocument& document)
{
    excel::XmlPartReader part = openRequiredPart(package, kContentPart);
    expectRoot(part, u"document-content");
    while (part.next() && !part.isEnd(u"document-content")) {
        if (part.isStart(u"automatic-styles")) {
            // Formats kept for cells of a body before these styles no longer hold.
            context_.cellFormats.clear();
            readAutomaticStyles(part, styles_, document);
        } else if (part.isStart(u"body")) {
            readBody(part, document);
        } else if (part.isStart()) {
            part.skip();
        }
    }
    part.finish();
}

void OdsImporter::readBody(excel::XmlPartReader& part, ITabraDocument& document)
{
    while (part.next() && !part.isEnd(u"body")) {
        if (part.isStart(u"spreadsheet"))
            readSpreadsheet(part, document);
        else if (part.isStart())
            part.skip();
    }
}

void OdsImporter::readSpreadsheet(excel::XmlPartReader& part, ITabraDocument& document)
{
    filledTables_ = 0;
    while (part.next() && !part.isEnd(u"spreadsheet")) {
        if (part.isStart(u"table"))
            readTableElement(part, document);
        else if (part.isStart())
            part.skip();
    }
    finishSpreadsheet(document);
}

void OdsImporter::readTableElement(excel::XmlPartReader& part, ITabraDocument& document)
{
    const OdsTableStyle style = tableStyleOf(styles_, part.attribute(u"table:style-name"));
    // A hidden table takes no rows and does not raise tablesBuilt_, so the next visible table is
    // placed as if this one were not there.
    if (style.hidden) return part.skip();
    // Checked before reading, when the table's size is still unknown: room for a table of the
    // largest size guarantees that each of its rows fits in the document.
    if (nextRow_ > kMaxDocumentRows - kMaxTableRows)
        raiseWrongFormat(kLineTooManyRows, u"the tables before it take " + core::utf8_to_utf16(std::to_string(nextRow_)) + u" rows");
    auto table = std::make_unique<OdsTableState>(context_);
    table->tableName = part.attribute(u"table:name");
    table->tableIndex = tablesBuilt_;
    // Added to a row of the table it gives the document row: after a table of 10 rows the offset
    // is 10, and row 3 of the next table is document row 13. A paste starts at 0.
    table->rowOffset = context_.pasteMode ? 0 : nextRow_;
    // Taken before placeTable raises tablesBuilt_. Only placed tables raise it, so a table that
    // follows nothing but empty ones still counts as the first.
    const bool first = tablesBuilt_ == 0;
    readTable(*table, part);
    if (!first) buildTableShapes(*table);
    if (!table->isEmpty && !context_.pasteMode) {
        // The document has one text direction: once a placed table has set it, later tables leave
        // it alone.
        if (!rightToLeft_) rightToLeft_ = style.rightToLeft;
        placeTable(*table, document);
    }
    // Kept alive until finishSpreadsheet, which builds its shapes and writes the document's
    // columns from it. The shapes of later tables are built at once, above.
    if (first) firstTable_ = std::move(table);
}

void OdsImporter::placeTable(const OdsTableState& table, ITabraDocument& document)
{
    // A table can be non-empty and still use no rows, as with a row group that holds none. It then
    // gets no area and moves nothing, but is counted below.
    if (table.usedRowCount > 0) {
        const core::ComPtr<ColumnSet> set = document.getColumnSetOfRow(nextRow_);
        const AreaOwner owner = ownerOf(set.get());
        std::u16string name = table.tableName;
        makeValidAreaName(name, tablesBuilt_);
        // The last row is inclusive: with nextRow_ 10 and 5 used rows the area covers rows 10 to
        // 14, nextRow_ becomes 15 and the page bottom falls on row 14. The area must be made
        // before nextRow_ moves.
        document.addNamedArea(name, NamedAreaRef(AreaRef(nextRow_, nextRow_ + table.usedRowCount - 1, owner)), kUniqueName, nullptr);
        nextRow_ += table.usedRowCount;
        // With several filled tables each one that uses rows closes its page, the last included; a
        // single table gets no page bottom.
        if (context_.tablesWithContent > 1) document.setPageBottom(AreaRef(nextRow_ - 1, nextRow_ - 1, owner), true);
    }
    ++tablesBuilt_;
    ++filledTables_;
}

void OdsImporter::finishSpreadsheet(ITabraDocument& document)
{
    if (firstTable_) buildTableShapes(*firstTable_);
    if (!context_.pasteMode) {
        if (firstTable_ && !firstTable_->isEmpty) writeColumns(*firstTable_);
        // Without a direction from any placed table the document keeps its own.
        if (rightToLeft_) document.setTextDirection(*rightToLeft_ ? 1 : 0);
        excel::setDocumentGroups(document, rowGroups_, columnGroups_);
    }
    // The comment boxes are measured on the finished tables.
    placeCommentBoxes(document, context_.commentBoxes);
    // Emptied so that a further spreadsheet element does not place the same boxes again.
    context_.commentBoxes.clear();
}

}  // namespace tabra::ods

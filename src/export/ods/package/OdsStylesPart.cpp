/*
 * Writes styles.xml in three sections: the common styles, the automatic styles with one page
 * layout per sheet, and the master pages. The sheet's index ties them together: a master page
 * names its layout through layoutName, and content.xml names the master page through
 * masterPageName. The shapes' named styles come from the writer that has already written
 * content.xml, so this part must follow that one. Page settings and header and footer texts are
 * read from each sheet's document as they are needed.
 */
#include "export/ods/package/OdsStylesPart.h"

#include <algorithm>
#include <optional>

#include "core/LocalWString.h"
#include "core/String.h"
#include "core/Value.h"
#include "export/ods/content/OdsShapeWriter.h"
#include "export/ods/exporter/XmlElementScope.h"
#include "export/ods/package/BackgroundFillImage.h"
#include "export/ods/package/OdsLengths.h"
#include "export/ods/package/OdsXmlPart.h"
#include "export/ods/package/RootNamespaces.h"
#include "export/ods/sheet/SheetData.h"
#include "model/export/HeaderFooterFieldCodes.h"
#include "model/export/HeaderFooterView.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IHeaderFooter.h"
#include "model/interface/ITabraDocument.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/settings/PrintSettingValues.h"

namespace tabra::ods {

namespace {

// The document gives paper sizes in tenths of a millimetre: 2100 is 210 mm.
constexpr double kTenthsPerMillimetre = 10;
// The limits of the print scale, in percent.
constexpr int32_t kMinScale = 10;
constexpr int32_t kMaxScale = 400;
// A4 when the document names no paper size.
constexpr double kDefaultPaperWidth = 210;
constexpr double kDefaultPaperHeight = 297;

// Counts from 1, so index 0 gives "pm1". The page layout and the master page that refers to it
// both take the name from here; they must stay the same.
std::u16string layoutName(size_t index) { return u"pm" + core::string_ito(static_cast<int64_t>(index + 1)); }

// The zero margin is set on the side that faces the sheet: below a header, above a footer. A
// negative height is written as 0.
void writeHeaderFooterStyle(XmlWriterSlot& slot, const char16_t* element, double height, bool header)
{
    XmlElementScope style(slot, element);
    XmlElementScope properties(slot, u"style:header-footer-properties");
    properties.writeAttribute(u"fo:min-height", millimetresText(std::max(height, 0.0)));
    properties.writeAttribute(header ? u"fo:margin-bottom" : u"fo:margin-top", u"0mm");
    properties.end();
    style.end();
}

// Settles the paper, orientation, margins and scale of one sheet's page, then adds the header and
// footer heights, which belong inside the layout but after its properties element.
void writePageLayout(XmlWriterSlot& slot, ITabraDocument& document, size_t index)
{
    XmlElementScope layout(slot, u"style:page-layout");
    layout.writeAttribute(u"style:name", layoutName(index));
    XmlElementScope properties(slot, u"style:page-layout-properties");
    int32_t paper = 0;
    int32_t width = 0;
    int32_t height = 0;
    document.getPaperSize(paper, width, height);
    // Width and height fall back to A4 separately, each when it is zero or negative.
    double paperWidth = width > 0 ? width / kTenthsPerMillimetre : kDefaultPaperWidth;
    double paperHeight = height > 0 ? height / kTenthsPerMillimetre : kDefaultPaperHeight;
    const std::optional<double> orientation = numberPrintSetting(document, kPrintPageOrientation);
    // Without an orientation setting the page is portrait; a setting other than
    // kPortraitOrientation makes it landscape.
    const bool landscape = orientation && *orientation != kPortraitOrientation;
    // Swaps the sides when they contradict the orientation. Landscape on 210 x 297 compares true
    // with true and becomes 297 x 210; portrait on 210 x 297 compares false with true and stays.
    if (landscape == (paperWidth < paperHeight)) std::swap(paperWidth, paperHeight);
    properties.writeAttribute(u"fo:page-width", millimetresText(paperWidth));
    properties.writeAttribute(u"fo:page-height", millimetresText(paperHeight));
    properties.writeAttribute(u"style:print-orientation", landscape ? u"landscape" : u"portrait");
    const std::pair<int32_t, const char16_t*> margins[] = {{kPageSideTop, u"fo:margin-top"},
                                                           {kPageSideBottom, u"fo:margin-bottom"},
                                                           {kPageSideLeft, u"fo:margin-left"},
                                                           {kPageSideRight, u"fo:margin-right"}};
    // Negative margins are written as 0.
    for (const auto& [side, attribute] : margins)
        properties.writeAttribute(attribute, millimetresText(std::max(document.getEffectiveMarginFromSettings(side), 0.0)));
    // Fitting to a page takes precedence over a scale, so at most one of the two attributes is
    // written, and none when the document sets neither.
    if (booleanPrintSetting(document, kPrintFitToPage)) {
        properties.writeAttribute(u"style:scale-to-pages", u"1");
    } else if (const std::optional<double> scale = numberPrintSetting(document, kPrintScale)) {
        // Clamped as a number: a setting beyond the integers would not convert.
        const auto percent = static_cast<int32_t>(std::clamp<double>(*scale, kMinScale, kMaxScale));
        // The fraction is cut off, not rounded: 87.6 gives "87%", while 5 is raised to "10%" and
        // 1000 lowered to "400%".
        properties.writeAttribute(u"style:scale-to", core::string_ito(percent) + u"%");
    }
    properties.end();
    writeHeaderFooterStyle(slot, u"style:header-style", document.getEffectiveHeaderFooterSizeFromSettings(kPageHeader), true);
    writeHeaderFooterStyle(slot, u"style:footer-style", document.getEffectiveHeaderFooterSizeFromSettings(kPageFooter), false);
    layout.end();
}

// One line of a header or footer section: its fields as text fields, the rest as text.
void writeFieldLine(XmlWriterSlot& slot, std::u16string_view line)
{
    // An empty line still gives a paragraph, which keeps blank lines in the header or footer.
    XmlElementScope paragraph(slot, u"text:p");
    for (const std::u16string& part : splitHeaderFooterFields(line)) {
        const std::u16string code = headerFooterFieldCode(part);
        const char16_t* field = code == u"&P" ? u"text:page-number"
                                : code == u"&N" ? u"text:page-count"
                                : code == u"&D" ? u"text:date"
                                : code == u"&T" ? u"text:time"
                                                : nullptr;
        // Parts with no matching field, plain text and other codes alike, are written as they
        // stand.
        if (!field) {
            paragraph.writeText(part);
            continue;
        }
        XmlElementScope element(slot, field);
        // The field is left without content; the program that opens the file works out the page
        // number, count, date or time.
        element.end();
    }
    paragraph.end();
}

// Gets the text through the document's IDocumentText and writes one paragraph per line. If the
// document does not offer that interface, the text stays empty and the region holds a single empty
// paragraph.
void writeSection(XmlWriterSlot& slot, const char16_t* region, ITabraDocument& document, const core::LocalWString& text)
{
    std::u16string shown;
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document)) texts->getLocalText(shown, text);
    XmlElementScope element(slot, region);
    size_t start = 0;
    // The loop ends after the piece that has no line feed behind it, so it runs at least once.
    // "a\r\nb" gives "a" and "b"; "a\n" gives "a" and an empty line.
    while (true) {
        const size_t end = shown.find(u'\n', start);
        std::u16string_view line = std::u16string_view(shown).substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
        if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
        writeFieldLine(slot, line);
        if (end == std::u16string::npos) break;
        start = end + 1;
    }
    element.end();
}

// Writes the header or the footer of a master page. The three regions are independent: one whose
// getter answers false is left out.
void writeHeaderFooter(XmlWriterSlot& slot, ITabraDocument& document, bool header)
{
    const core::ComPtr<IHeaderFooter> view = makeHeaderFooterView(document, header);
    XmlElementScope element(slot, header ? u"style:header" : u"style:footer");
    // A missing or disabled header is written as an element with display turned off, not omitted.
    if (!view || !view->isEnabled()) {
        element.writeAttribute(u"style:display", u"false");
        element.end();
        return;
    }
    core::LocalWString text;
    if (view->getLeftText(text)) writeSection(slot, u"style:region-left", document, text);
    if (core::LocalWString centre; view->getCenterText(centre)) writeSection(slot, u"style:region-center", document, centre);
    if (core::LocalWString right; view->getRightText(right)) writeSection(slot, u"style:region-right", document, right);
    element.end();
}

// The named style "Default" sets no properties of its own, so cells that use it get those of the
// default style for the table-cell family.
void writeDefaultStyles(XmlWriterSlot& slot)
{
    XmlElementScope defaults(slot, u"style:default-style");
    defaults.writeAttribute(u"style:family", u"table-cell");
    XmlElementScope paragraph(slot, u"style:paragraph-properties");
    paragraph.writeAttribute(u"style:tab-stop-distance", u"12.5mm");
    paragraph.end();
    defaults.end();
    XmlElementScope named(slot, u"style:style");
    named.writeAttribute(u"style:name", u"Default");
    named.writeAttribute(u"style:family", u"table-cell");
    named.end();
}

}  // namespace

// Counts from 1 like layoutName. The tables in content.xml get this same name for the same index,
// so a change here reaches both parts.
std::u16string masterPageName(size_t index) { return u"mp" + core::string_ito(static_cast<int64_t>(index + 1)); }

std::vector<uint8_t> writeStylesPart(std::vector<SheetData>& sheets, const std::vector<bool>& hasBackground, const OdsShapeWriter& shapes)
{
    OdsXmlPart part;
    XmlWriterSlot& slot = part.slot();
    XmlElementScope root(slot, u"office:document-styles");
    writeNamespaces(root);
    XmlElementScope styles(slot, u"office:styles");
    writeDefaultStyles(slot);
    for (size_t i = 0; i < sheets.size(); ++i) {
        // A flag list shorter than the sheets counts as no background for the rest.
        if (i >= hasBackground.size() || !hasBackground[i]) continue;
        // The slot lives only as long as this function's part, so the sheet's pointer to it is
        // cleared right after use.
        sheets[i].stylesWriter = &slot;
        writeBackgroundFillImage(sheets[i]);
        sheets[i].stylesWriter = nullptr;
    }
    shapes.writeNamedStyles(slot);
    styles.end();
    XmlElementScope automatic(slot, u"office:automatic-styles");
    // The layouts are written for all sheets, under the names that the master pages below refer
    // to.
    for (size_t i = 0; i < sheets.size(); ++i) writePageLayout(slot, *sheets[i].document, i);
    automatic.end();
    XmlElementScope masters(slot, u"office:master-styles");
    for (size_t i = 0; i < sheets.size(); ++i) {
        XmlElementScope master(slot, u"style:master-page");
        master.writeAttribute(u"style:name", masterPageName(i));
        master.writeAttribute(u"style:page-layout-name", layoutName(i));
        writeHeaderFooter(slot, *sheets[i].document, true);
        writeHeaderFooter(slot, *sheets[i].document, false);
        master.end();
    }
    masters.end();
    root.end();
    return part.finish();
}

}  // namespace tabra::ods

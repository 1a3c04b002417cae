#include "import/xlsx/DifferentialFormats.h"

#include "core/Exception.h"
#include "core/Font.h"
#include "import/xlsx/XlsxErrors.h"
#include "import/xlsx/XlsxLimits.h"
#include "import/xlsx/XlsxStyles.h"
#include "model/excel/ExcelFonts.h"
#include "model/excel/ExcelStyleReading.h"
#include "model/excel/WorkbookColors.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::xlsx {

namespace {

constexpr uint32_t kSolidPattern = 0;
constexpr uint32_t kNoFillPattern = 18;
constexpr uint32_t kUnknownPattern = 255;

void setColor(CellFormat& format, int property, int32_t color)
{
    if (color >= 0) format.setProperty(property, static_cast<uint32_t>(color));
}

void convertFont(const excel::DifferentialFont& font, CellFormat& format, const excel::WorkbookColors& colors, ITabraDocument& document)
{
    format.setProperty(kPropFont, static_cast<uint32_t>(document.addFont(core::Font(excel::logFontOf(font)))));
    setColor(format, kPropTextColor, colors.resolve(document, font.color));
}

void convertBorder(const excel::DifferentialBorder& border, InnerLines inner, CellFormat& format, const excel::WorkbookColors& colors,
                   ITabraDocument& document)
{
    struct Edge {
        int property;
        std::u16string_view side;
    };
    const Edge edges[] = {{kPropLeftBorder, u"left"},
                          {kPropTopBorder, u"top"},
                          {kPropRightBorder, inner.vertical ? u"vertical" : u"right"},
                          {kPropBottomBorder, inner.horizontal ? u"horizontal" : u"bottom"}};
    int32_t borderColor = excel::kNoColor;
    for (const Edge& edge : edges) {
        const auto found = border.find(edge.side);
        const core::Y4Line line = lineOfStyle(found == border.end() ? std::u16string_view() : std::u16string_view(found->second.style));
        const int32_t index = document.addLine(line);
        if (index >= 0 && index <= 0xFF) format.setProperty(edge.property, static_cast<uint32_t>(index));
        // The first visible line gives the colour of all four.
        if (line.type != 0 && borderColor < 0) borderColor = colors.resolve(document, found->second.color);
    }
    setColor(format, kPropBorderColor, borderColor);
}

void convertFill(const excel::DifferentialFill& fill, CellFormat& format, const excel::WorkbookColors& colors, ITabraDocument& document)
{
    const uint32_t pattern = fill.patternType.empty() ? kSolidPattern : patternOfName(fill.patternType);
    if (pattern == kNoFillPattern || pattern == kUnknownPattern) return;
    if (pattern == kSolidPattern) {
        const std::optional<excel::StyleColor>& color = fill.background ? fill.background : fill.foreground ? fill.foreground : fill.gradientStart;
        setColor(format, kPropBackColor, colors.resolve(document, color));
    } else {
        setColor(format, kPropPatternColor, colors.resolve(document, fill.foreground));
        setColor(format, kPropBackColor, colors.resolve(document, fill.background));
    }
    format.setProperty(kPropPattern, pattern);
}

}  // namespace

void DifferentialFormats::readFormats(excel::XmlPartReader& part)
{
    excel::forEachChild(part.reader(), [&](const std::u16string& name) {
        if (name != u"dxf") return part.skip();
        if (formats_.size() >= kMaxStyleRecords) raiseWrongFormat(kLineTooManyRecords);
        formats_.push_back(excel::readDifferentialFormat(part.reader()));
    });
}

void DifferentialFormats::readTableStyles(excel::XmlPartReader& part)
{
    excel::forEachChild(part.reader(), [&](const std::u16string& name) {
        if (name != u"tableStyle") return part.skip();
        if (tableStyles_.size() >= kMaxStyleRecords) raiseWrongFormat(kLineTooManyRecords);
        excel::TableStyle style;
        try {
            excel::readTableStyle(part.reader(), style, u"");
        } catch (const core::IllegalArgumentException&) {
            raiseWrongFormat(kLineTooManyRecords);
        }
        elementCount_ += style.elements.size();
        if (elementCount_ > kMaxStyleRecords) raiseWrongFormat(kLineTooManyRecords);
        std::u16string key = style.name;
        tableStyles_.insert_or_assign(std::move(key), std::move(style));
    });
}

const excel::TableStyle* DifferentialFormats::tableStyle(std::u16string_view name) const
{
    const auto found = tableStyles_.find(name);
    return found == tableStyles_.end() ? nullptr : &found->second;
}

CellFormat differentialCellFormat(const excel::DifferentialFormat& format, InnerLines inner, const excel::WorkbookColors& colors,
                                  ITabraDocument& document)
{
    CellFormat result;
    if (format.font) convertFont(*format.font, result, colors, document);
    if (format.border) convertBorder(*format.border, inner, result, colors, document);
    if (format.fill) convertFill(*format.fill, result, colors, document);
    return result;
}

}  // namespace tabra::xlsx

#include "import/xls/WorkbookTableStyles.h"

#include <algorithm>
#include <array>

#include "core/Numeric.h"
#include "import/xls/BiffReader.h"
#include "import/xls/BiffStyleCodes.h"

namespace tabra::xls {

namespace {

constexpr size_t kFrtHeaderSize = 12;
constexpr size_t kPropertyHeader = 4;
// The properties of a DXF record that table styles take.
enum DxfProperty : uint16_t {
    kFillPattern = 0,
    kForeground = 1,
    kBackground = 2,
    kTextColor = 5,
    kTopBorder = 6,
    kBottomBorder = 7,
    kLeftBorder = 8,
    kRightBorder = 9,
    kVerticalBorder = 11,
    kHorizontalBorder = 12,
    kFontName = 24,
    kFontWeight = 25,
    kUnderline = 26,
    kCharacterSet = 34,
    kFontHeight = 36,
    kNumberCode = 38,
    kNumberId = 41,
};
enum ColorKind : uint8_t { kIndexed = 1, kRgb = 2, kTheme = 3 };
constexpr uint8_t kRgbValid = 0x01;
constexpr uint16_t kBoldWeight = 600;
constexpr uint16_t kDoubleUnderline = 2, kDoubleAccountingUnderline = 0x22;
constexpr size_t kColorSize = 8;

// The elements of a table style by their TABLESTYLEELEMENT type.
constexpr std::array<std::u16string_view, 13> kElementTypes = {
    u"wholeTable",        u"headerRow",          u"totalRow",        u"firstColumn",    u"lastColumn",
    u"firstRowStripe",    u"secondRowStripe",    u"firstColumnStripe", u"secondColumnStripe", u"firstHeaderCell",
    u"lastHeaderCell",    u"firstTotalCell",     u"lastTotalCell"};

// A colour of a DXF property: the kind in bits 1-7 of its flags, an index or an RGB value (red in
// the low byte); the tint is not applied. None for a kind not known or an RGB value not valid.
std::optional<excel::StyleColor> colorOf(std::span<const uint8_t> data)
{
    const uint8_t flags = data[0], index = data[1];
    const uint32_t rgb = uint32_t{data[4]} | uint32_t{data[5]} << 8 | uint32_t{data[6]} << 16;
    switch (flags >> 1) {
    case kIndexed: return excel::StyleColor{excel::StyleColor::Kind::Indexed, index};
    case kRgb:
        if (!(flags & kRgbValid)) return std::nullopt;
        return excel::StyleColor{excel::StyleColor::Kind::Argb, 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16)};
    case kTheme: return excel::StyleColor{excel::StyleColor::Kind::Theme, index};
    default: return std::nullopt;
    }
}

uint32_t number(std::span<const uint8_t> data, size_t width)
{
    uint32_t value = 0;
    for (size_t i = std::min(width, data.size()); i > 0; --i) value = value << 8 | data[i - 1];
    return value;
}

// A count of 16-bit characters and the characters, as far as the data holds them.
std::u16string wideText(std::span<const uint8_t> data)
{
    std::u16string text;
    const size_t count = std::min<size_t>(number(data, 2), data.size() >= 2 ? (data.size() - 2) / 2 : 0);
    for (size_t i = 0; i < count; ++i) text.push_back(char16_t(data[2 + 2 * i] | data[3 + 2 * i] << 8));
    return text;
}

void setBorder(excel::DifferentialFormat& format, std::u16string side, std::span<const uint8_t> data)
{
    if (data.size() < kColorSize + 2) return;
    excel::BorderEdge& edge = (*(format.border ? format.border : format.border.emplace()))[std::move(side)];
    edge.color = colorOf(data);
    edge.style = std::u16string(biffLineStyle(number(data.subspan(kColorSize), 2)));
}

void applyProperty(excel::DifferentialFormat& format, uint16_t type, std::span<const uint8_t> data)
{
    const auto font = [&]() -> excel::DifferentialFont& { return format.font ? *format.font : format.font.emplace(); };
    const auto fill = [&]() -> excel::DifferentialFill& { return format.fill ? *format.fill : format.fill.emplace(); };
    const auto numberFormat = [&]() -> excel::DifferentialNumberFormat& {
        return format.numberFormat ? *format.numberFormat : format.numberFormat.emplace();
    };
    if (data.empty()) return;
    switch (type) {
    case kFillPattern: fill().patternType = std::u16string(biffFillPattern(data[0])); break;
    case kForeground: if (data.size() >= kColorSize) fill().foreground = colorOf(data); break;
    case kBackground: if (data.size() >= kColorSize) fill().background = colorOf(data); break;
    case kTextColor: if (data.size() >= kColorSize) font().color = colorOf(data); break;
    case kTopBorder: setBorder(format, u"top", data); break;
    case kBottomBorder: setBorder(format, u"bottom", data); break;
    case kLeftBorder: setBorder(format, u"left", data); break;
    case kRightBorder: setBorder(format, u"right", data); break;
    case kVerticalBorder: setBorder(format, u"vertical", data); break;
    case kHorizontalBorder: setBorder(format, u"horizontal", data); break;
    case kFontName: font().name = wideText(data); break;
    case kFontWeight: font().bold = number(data, 2) >= kBoldWeight; break;
    case kUnderline: {
        const uint32_t underline = number(data, 2);
        font().underline = underline == 0 ? u"" : underline == kDoubleUnderline || underline == kDoubleAccountingUnderline ? u"double" : u"single";
        break;
    }
    case kCharacterSet: font().charset = data[0]; break;
    case kFontHeight: if (data.size() >= 4) font().size = number(data, 4) / 20.0; break;
    case kNumberCode: numberFormat().code = wideText(data); break;
    case kNumberId: numberFormat().id = core::Numeric(number(data, 2)).toString(); break;
    default: break;
    }
}

}  // namespace

void readDifferentialFormat(BiffReader& reader, WorkbookTableStyles& styles)
{
    reader.skip(kFrtHeaderSize);
    reader.u16();
    reader.u16();
    const uint16_t count = reader.u16();
    excel::DifferentialFormat format;
    for (uint16_t i = 0; i < count && reader.left() >= kPropertyHeader; ++i) {
        const uint16_t type = reader.u16();
        const uint16_t size = reader.u16();
        if (size < kPropertyHeader || size - kPropertyHeader > reader.left()) break;
        applyProperty(format, type, reader.bytes(size - kPropertyHeader));
    }
    styles.formats.push_back(std::move(format));
}

void readTableStyle(BiffReader& reader, WorkbookTableStyles& styles)
{
    reader.skip(kFrtHeaderSize);
    reader.u16();
    reader.u32();
    const size_t count = std::min<size_t>(reader.u16(), reader.left() / 2);
    std::u16string name;
    const std::span<const uint8_t> characters = reader.bytes(count * 2);
    for (size_t i = 0; i < count; ++i) name.push_back(char16_t(characters[2 * i] | characters[2 * i + 1] << 8));
    excel::TableStyle& style = styles.styles[name];
    style = excel::TableStyle();
    style.name = name;
    styles.current = std::move(name);
}

void readTableStyleElement(BiffReader& reader, WorkbookTableStyles& styles)
{
    reader.skip(kFrtHeaderSize);
    const uint32_t type = reader.u32();
    const uint32_t size = reader.u32();
    const uint32_t index = reader.u32();
    excel::TableStyle& style = styles.styles[styles.current];
    if (style.elements.size() >= excel::kMaxPresetStyleParts) return;
    // Types past the table's are kept so that their format is checked; they paint nothing.
    style.elements.push_back({type < kElementTypes.size() ? std::u16string(kElementTypes[type]) : std::u16string(), index,
                              std::max<uint32_t>(size, 1)});
}

}  // namespace tabra::xls

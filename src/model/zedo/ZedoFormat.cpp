// One format record as a "format" element: each present property as its element, in a fixed
// order, with the encoding of its kind. The four borders go as one "border" element when they
// are present and equal; a type pattern goes as the pattern of a type description. Control types
// have no form here yet: a format that holds one refuses to be written rather than lose it.
#include <array>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/ListStream.h"
#include "core/LocalWString.h"
#include "core/TypeDomain.h"
#include "core/TypeIds.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/AlignmentCodes.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "model/zedo/ZedoElements.h"
#include "model/zedo/ZedoEnumNames.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoSerializer.h"

namespace tabra::zedo {

namespace {

// How the 32-bit value stored for a property appears in the form. A new kind needs a case in both
// writeProperty and readProperty, and the two must undo each other or a format changes when it is
// written and read back.
enum class Encoding {
    Number,
    Font,       // the font's number in the write
    Boolean,
    InvertedBoolean,  // written true for a stored 0
    Enumeration,
    // Alignments are stored with codes other than those of the name tables, so they are converted
    // on the way out and back on the way in.
    HorizontalAlignment,
    VerticalAlignment,
    Color,
    // For format and mask strings, colors and type patterns the stored value is only a reference
    // into the document; the form carries the content itself.
    FormatString,
    MaskString,
    Picture,    // the picture's number in the write, 0 for a picture the pool does not hold
    TypePattern,
    // Writing such a property throws, and readFormat does not recognize its element.
    Unwritten,
};

// Ties a property to its element name and encoding. The table is held as a function and called at
// use, so building this array does not depend on the name tables being initialized first. It must
// be set for the enumeration and both alignment encodings, which call it without a null check.
struct PropertyElement {
    int property;
    std::u16string_view element;
    Encoding encoding;
    const EnumNameTable& (*table)() = nullptr;
};

// In write order; the four borders are handled before the rest.
const std::array<PropertyElement, 37> kPropertyElements = {{
    {kPropFont, u"font", Encoding::Font},
    {kPropHeight, u"height", Encoding::Number},
    {kPropBorderColor, u"borderColor", Encoding::Color},
    {kPropWidth, u"width", Encoding::Number},
    {kPropAutoWidthCalculation, u"autoWidthCalculation", Encoding::Boolean},
    {kPropWidthWeightFactor, u"widthWeightFactor", Encoding::Number},
    {kPropHorizontalAlignment, u"horizontalAlignment", Encoding::HorizontalAlignment, horizontalAlignments},
    {kPropVerticalAlignment, u"verticalAlignment", Encoding::VerticalAlignment, verticalAlignments},
    {kPropTextColor, u"textColor", Encoding::Color},
    {kPropBackColor, u"backColor", Encoding::Color},
    {kPropPatternColor, u"patternColor", Encoding::Color},
    {kPropPattern, u"pattern", Encoding::Enumeration, patterns},
    {kPropTextPlacement, u"textPlacement", Encoding::Enumeration, textPlacements},
    {kPropFillType, u"fillType", Encoding::Enumeration, fillTypes},
    {kPropProtection, u"protection", Encoding::InvertedBoolean},
    {kPropHidden, u"hidden", Encoding::Boolean},
    {kPropTextOrientation, u"textOrientation", Encoding::Number},
    {kPropDetailsUse, u"detailsUse", Encoding::Enumeration, detailUses},
    {kPropBySelectedColumns, u"bySelectedColumns", Encoding::Boolean},
    {kPropMarkNegatives, u"markNegatives", Encoding::Boolean},
    {kPropContainsValue, u"containsValue", Encoding::Boolean},
    {kPropValueType, u"valueType", Encoding::TypePattern},
    {kPropFormat, u"format", Encoding::FormatString},
    {kPropControlType, u"controlType", Encoding::Unwritten},
    {kPropHyperLink, u"hyperLink", Encoding::Boolean},
    {kPropQuickDrag, u"quickDrag", Encoding::Boolean},
    {kPropAutoMarkIncomplete, u"autoMarkIncomplete", Encoding::Boolean},
    {kPropMarkIncomplete, u"markIncomplete", Encoding::Boolean},
    {kPropIndent, u"indent", Encoding::Number},
    {kPropAutoIndent, u"autoIndent", Encoding::Number},
    {kPropEditFormat, u"editFormat", Encoding::FormatString},
    {kPropColumnSizeChange, u"columnSizeChange", Encoding::Enumeration, columnSizeChanges},
    {kPropMask, u"mask", Encoding::MaskString},
    {kPropPicIndex, u"picIndex", Encoding::Picture},
    {kPropPictureSizeMode, u"pictureSizeMode", Encoding::Enumeration, pictureSizes},
    {kPropPicHorizontalAlignment, u"picHorizontalAlignment", Encoding::HorizontalAlignment, horizontalAlignments},
    {kPropPicVerticalAlignment, u"picVerticalAlignment", Encoding::VerticalAlignment, verticalAlignments},
}};
// textPosition closes the list.
const PropertyElement kTextPosition = {kPropTextPosition, u"textPosition", Encoding::Enumeration, textPositions};

// Runs parallel to kBorderElements: the same index must mean the same side in both, as writeFormat
// and readFormat pair them by position.
constexpr int kBorders[] = {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder};
constexpr std::u16string_view kBorderElements[] = {u"leftBorder", u"topBorder", u"rightBorder", u"bottomBorder"};

// Writes one present property as its element. The caller has already checked that the property is
// set, so a value of 0 is a real value here and is written like any other.
void writeProperty(const WriteTarget& target, const PropertyElement& entry, uint32_t value)
{
    xml2::IXmlWriter& writer = target.writer;
    switch (entry.encoding) {
    case Encoding::Number:
        // The cast to signed makes a value with the top bit set appear negative: 0xFFFFFFFF is
        // written as -1, and readProperty turns -1 back into 0xFFFFFFFF.
        writeNumberElement(writer, entry.element, core::Numeric(static_cast<int32_t>(value)));
        break;
    case Encoding::Font:
        // The stored font value is meaningful only inside the document, so the number that the
        // pool numbering of this write gives it is written instead.
        writeNumberElement(writer, entry.element, core::Numeric(target.pools.font(value)));
        break;
    case Encoding::Boolean:
        writeBooleanElement(writer, entry.element, value != 0);
        break;
    case Encoding::InvertedBoolean:
        writeBooleanElement(writer, entry.element, value == 0);
        break;
    case Encoding::Enumeration:
        writeEnumElement(writer, entry.element, entry.table(), static_cast<int32_t>(value));
        break;
    case Encoding::HorizontalAlignment:
        writeEnumElement(writer, entry.element, entry.table(), int32_t(horizontalAlignmentCode(value)));
        break;
    case Encoding::VerticalAlignment:
        writeEnumElement(writer, entry.element, entry.table(), int32_t(verticalAlignmentCode(value)));
        break;
    // The color is looked up in the document, streamed to a list and written as a record of the
    // color type. readProperty must use the same type id and stream order to get it back.
    case Encoding::Color: {
        core::ListOutStream out;
        core::to_stream(out, target.document.getColor(static_cast<int32_t>(value)));
        target.serializer.writeRecord(writer, ::zedo::kSpreadsheetNamespace, entry.element, core::kColorTypeId,
                                      out.take());
        break;
    }
    // Both kinds share the multilingual form but come from separate lists of the document, so the
    // same number can mean different texts in each.
    case Encoding::FormatString:
    case Encoding::MaskString: {
        core::LocalWString text;
        if (entry.encoding == Encoding::FormatString)
            target.document.getFormatString(text, value);
        else
            target.document.getMaskString(text, value);
        target.serializer.writeMultilingual(writer, ::zedo::kSpreadsheetNamespace, entry.element, text);
        break;
    }
    case Encoding::Picture: {
        // The picture is looked up first so that numberOf is asked only about pictures the
        // document holds.
        const bool held = target.document.getPicture(value) != nullptr;
        writeNumberElement(writer, entry.element, core::Numeric(held ? target.pictures.numberOf(value) : 0));
        break;
    }
    case Encoding::TypePattern: {
        core::ListOutStream out;
        target.document.getTypePattern(static_cast<int32_t>(value)).serialize(out);
        target.serializer.writeRecord(writer, ::zedo::kSpreadsheetNamespace, entry.element, core::kTypeDescriptionTypeId,
                                      out.take());
        break;
    }
    case Encoding::Unwritten:
        throwNotImplemented(u"writeZEDO format " + std::u16string(entry.element));
    }
}

// Reverses writeProperty and returns the value to store in the format. Colors, strings and type
// patterns are added to the document as they are read, and the returned value is what the document
// answers for them. Font and picture numbers are returned just as the form gives them.
uint32_t readProperty(const ReadSource& source, const PropertyElement& entry)
{
    xml2::IXmlReader& reader = source.reader;
    switch (entry.encoding) {
    case Encoding::Number:
    case Encoding::Font: return static_cast<uint32_t>(readInt32(reader));
    case Encoding::Boolean: return readBoolean(reader) ? 1 : 0;
    // The element states the opposite of the stored value: "true" is stored as 0 and "false" as 1.
    case Encoding::InvertedBoolean: return readBoolean(reader) ? 0 : 1;
    case Encoding::Enumeration: return static_cast<uint32_t>(readEnumElement(reader, entry.table()));
    case Encoding::HorizontalAlignment:
        return storedHorizontalAlignment(static_cast<uint32_t>(readEnumElement(reader, entry.table())));
    case Encoding::VerticalAlignment: return storedVerticalAlignment(static_cast<uint32_t>(readEnumElement(reader, entry.table())));
    case Encoding::Color: {
        core::ListInStream in(source.serializer.readRecord(reader, core::kColorTypeId));
        core::Color color;
        core::from_stream(in, color);
        return static_cast<uint32_t>(source.document.addColor(color));
    }
    case Encoding::FormatString:
        return static_cast<uint32_t>(source.document.addFormatString(source.serializer.readMultilingual(reader)));
    case Encoding::MaskString:
        return static_cast<uint32_t>(source.document.addMaskString(source.serializer.readMultilingual(reader)));
    case Encoding::Picture: return static_cast<uint32_t>(readInt32(reader));
    case Encoding::TypePattern: {
        core::ListInStream in(source.serializer.readRecord(reader, core::kTypeDescriptionTypeId));
        core::TypeDomainPattern pattern;
        pattern.deserialize(in);
        return static_cast<uint32_t>(source.document.addTypePattern(pattern));
    }
    case Encoding::Unwritten: break;
    }
    // Reached only for an encoding that has no form. readFormat filters that encoding out before
    // it calls here.
    throw makeMissingElementError(entry.element);
}

// Stores a value from the form only after checking that the property can hold it, so an
// out-of-range number raises an error naming the element instead of entering the format. Values
// are checked as unsigned: a -1 in the form arrives here as 4294967295.
void setRead(CellFormat& format, int property, uint32_t value, std::u16string_view element)
{
    if (!CellFormat::fitsProperty(property, value)) throw makeInvalidValueError(element, core::Numeric(value).toString());
    format.setProperty(property, value);
}

}  // namespace

// Passes the lines and the font of a format to the numbering of the write. The returned numbers
// are dropped here; writeFormat asks the same two methods for the numbers it puts in the elements.
// The borders go left, top, right, bottom, and the font comes last.
void registerFormatPools(PoolNumbering& pools, const CellFormat& format)
{
    uint32_t value = 0;
    for (int border : kBorders)
        if (format.getProperty(border, value)) pools.line(value);
    if (format.getProperty(kPropFont, value)) pools.font(value);
}

// Writes the properties in a fixed order: font, borders, the rest of kPropertyElements, then the
// text position. A property that is not set gets no element, which is how readFormat can tell it
// from one set to 0.
void writeFormat(const WriteTarget& target, const CellFormat& format)
{
    startElement(target.writer, u"format");
    uint32_t value = 0;
    // Relies on the font being entry 0 of kPropertyElements. The loop further down starts at 1 for
    // the same reason, so moving the font within the array would write another property here and
    // the font twice or out of place.
    if (format.getProperty(kPropFont, value)) writeProperty(target, kPropertyElements[0], value);
    std::array<uint32_t, 4> borders{};
    bool allBorders = true;
    // getProperty stands to the left of && so that it runs for each side, even after one was found
    // missing.
    for (size_t i = 0; i < 4; ++i) allBorders = format.getProperty(kBorders[i], borders[i]) && allBorders;
    if (allBorders && borders[0] == borders[1] && borders[0] == borders[2] && borders[0] == borders[3]) {
        writeNumberElement(target.writer, u"border", core::Numeric(target.pools.line(borders[0])));
    } else {
        for (size_t i = 0; i < 4; ++i)
            if (format.getProperty(kBorders[i], value))
                writeNumberElement(target.writer, kBorderElements[i], core::Numeric(target.pools.line(value)));
    }
    for (size_t i = 1; i < kPropertyElements.size(); ++i)
        if (format.getProperty(kPropertyElements[i].property, value)) writeProperty(target, kPropertyElements[i], value);
    if (format.getProperty(kTextPosition.property, value)) writeProperty(target, kTextPosition, value);
    target.writer.endElement();
}

// Rebuilds a format from its element. It is cleared first, so whatever the form does not mention
// ends up unset rather than keeping an earlier value. Elements are matched by name and may come in
// any order; if one is repeated, the later value replaces the earlier.
void readFormat(const ReadSource& source, CellFormat& format)
{
    format.clear();
    readChildren(source.reader, [&](std::u16string_view name) {
        // One number sets all four sides. A side element that follows overrides just its own side,
        // while a "border" that follows side elements replaces them all.
        if (name == u"border") {
            const uint32_t line = static_cast<uint32_t>(readInt32(source.reader));
            for (int border : kBorders) setRead(format, border, line, name);
            return true;
        }
        for (size_t i = 0; i < 4; ++i) {
            if (name == kBorderElements[i]) {
                setRead(format, kBorders[i], static_cast<uint32_t>(readInt32(source.reader)), name);
                return true;
            }
        }
        // The value is read and converted in full before setRead checks it, so a color or string
        // has already been added to the document by the time the check runs.
        const auto read = [&](const PropertyElement& entry) {
            setRead(format, entry.property, readProperty(source, entry), name);
            return true;
        };
        // Entries without a form are passed over, so a "controlType" element falls through to the
        // final false, as an unknown name does.
        for (const PropertyElement& entry : kPropertyElements)
            if (name == entry.element && entry.encoding != Encoding::Unwritten) return read(entry);
        if (name == kTextPosition.element) return read(kTextPosition);
        return false;
    });
}

}  // namespace tabra::zedo

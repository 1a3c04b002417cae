// The getters and setters of the SpreadsheetDocumentRange property rows. Most rows bridge to the
// range's own area format operations; the size, page-flag and position rows ask the document.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "component/enums/EnumerationIds.h"
#include "component/range/RangePropertyIndex.h"
#include "component/range/RangeTables.h"
#include "component/range/SpreadsheetDocumentRange.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/PlatformValueTypes.h"
#include "component/scripting/ProcessObjects.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/ColorValue.h"
#include "core/LineValue.h"
#include "core/LocalWString.h"
#include "core/PictureValue.h"
#include "core/Settings.h"
#include "core/TypeDescription.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingObjectMaker.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/settings/LanguageCodeVersion.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

namespace property = range_property;

// The fill type whose cells show a parameter's name.
constexpr uint32_t kParameterFill = 1;
// Up to this compatibility version a border that differs over the area reads as the first cell's.
constexpr int32_t kLastVersionReadingMixedBorders = 80304;
// Text orientation is stored in tenths of a degree, row heights in quarter points and column
// widths in eighths.
constexpr int64_t kOrientationScale = 10;
// A row height of 12.75 points is stored as 51.
constexpr int64_t kRowHeightScale = 4;
// A width of 10.5 is stored as 84; 10.55 scales to 84.4 and is also stored as 84, since scaledSize
// truncates.
constexpr int64_t kColumnWidthScale = 8;

using Format = IAreaFormat;

// One row ties a property index to its pair of enumeration identifiers and to the format
// operations behind it, so that readEnumeration and writeEnumeration serve every property in the
// table without a switch.
struct EnumerationRow {
    int row;
    EnumerationTypes types;
    bool (Format::*get)(uint32_t&);
    void (Format::*set)(uint32_t);
    void (Format::*reset)();  // null: Undefined is refused
};

constexpr EnumerationTypes of(const enums::EnumerationIds& ids) { return {ids.valueType, ids.manager}; }

// The picture alignments share their enumerations with the text alignments and differ from them in
// the operations called. FillType is the row without a reset, so writeEnumeration must test the
// pointer before calling it.
const EnumerationRow kEnumerationRows[] = {
    {property::DetailsUse, of(enums::kSpreadsheetDocumentDetailUseIds), &Format::getDetailsUse, &Format::setDetailsUse,
     &Format::resetDetailsUse},
    {property::VerticalAlign, kVerticalAlign, &Format::getVerticalAlignment, &Format::setVerticalAlignment,
     &Format::resetVerticalAlignment},
    {property::HorizontalAlign, kHorizontalAlign, &Format::getHorizontalAlignment, &Format::setHorizontalAlignment,
     &Format::resetHorizontalAlignment},
    {property::TextPlacement, of(enums::kSpreadsheetDocumentTextPlacementTypeIds), &Format::getTextPlacement,
     &Format::setTextPlacement, &Format::resetTextPlacement},
    {property::Pattern, of(enums::kSpreadsheetDocumentPatternTypeIds), &Format::getPattern, &Format::setPattern,
     &Format::resetPattern},
    {property::FillType, of(enums::kSpreadsheetDocumentAreaFillTypeIds), &Format::getFillType, &Format::setFillType,
     nullptr},
    {property::ColumnSizeChangeMode, kColumnSizeChangeMode, &Format::getColumnSizeChange, &Format::setColumnSizeChange,
     &Format::resetColumnSizeChange},
    {property::PictureSize, kPictureSize, &Format::getPictureSizeMode, &Format::setPictureSizeMode,
     &Format::resetPictureSizeMode},
    {property::PictureHorizontalAlign, kHorizontalAlign, &Format::getPicHorizontalAlignment,
     &Format::setPicHorizontalAlignment, &Format::resetPicHorizontalAlignment},
    {property::PictureVerticalAlign, kVerticalAlign, &Format::getPicVerticalAlignment, &Format::setPicVerticalAlignment,
     &Format::resetPicVerticalAlignment},
    {property::TextPositionRelativeToPicture, kTextPositionToPicture, &Format::getTextPosition,
     &Format::setTextPosition, &Format::resetTextPosition},
};

// Unlike in EnumerationRow, reset must be set in every row, because writeBoolean calls it without
// a test.
struct BooleanRow {
    int row;
    bool (Format::*get)(bool&);
    void (Format::*set)(bool);
    void (Format::*reset)();
};

const BooleanRow kBooleanRows[] = {
    {property::BySelectedColumns, &Format::getBySelectedColumns, &Format::setBySelectedColumns,
     &Format::resetBySelectedColumns},
    {property::MarkNegatives, &Format::getMarkNegatives, &Format::setMarkNegatives, &Format::resetMarkNegatives},
    {property::Protection, &Format::getProtection, &Format::setProtection, &Format::resetProtection},
    {property::Visible, &Format::getVisible, &Format::setVisible, &Format::resetVisible},
    {property::ContainsValue, &Format::getContainsValue, &Format::setContainsValue, &Format::resetContainsValue},
    {property::Hyperlink, &Format::getHyperlink, &Format::setHyperlink, &Format::resetHyperlink},
    {property::AutoMarkIncomplete, &Format::getAutoMarkIncomplete, &Format::setAutoMarkIncomplete,
     &Format::resetAutoMarkIncomplete},
    {property::MarkIncomplete, &Format::getMarkIncomplete, &Format::setMarkIncomplete, &Format::resetMarkIncomplete},
};

struct CountRow {
    int row;
    bool (Format::*get)(uint32_t&);
    void (Format::*set)(uint32_t);
    void (Format::*reset)();
};

const CountRow kCountRows[] = {
    {property::Indent, &Format::getIndent, &Format::setIndent, &Format::resetIndent},
    {property::AutoIndent, &Format::getAutoIndent, &Format::setAutoIndent, &Format::resetAutoIndent},
};

struct StringRow {
    int row;
    bool (Format::*get)(std::u16string&);
    void (Format::*set)(std::u16string_view);
};

const StringRow kStringRows[] = {
    {property::Parameter, &Format::getTextString, &Format::setTextString},
    {property::DetailsParameter, &Format::getDetailParameter, &Format::setDetailParameter},
    {property::PictureParameter, &Format::getPictureParameter, &Format::setPictureParameter},
};

struct FormatRow {
    int row;
    bool (Format::*get)(core::LocalWString&);
    void (Format::*set)(const core::LocalWString&);
    void (Format::*reset)();
};

const FormatRow kFormatRows[] = {
    {property::Format, &Format::getFormat, &Format::setFormat, &Format::resetFormat},
    {property::EditFormat, &Format::getEditFormat, &Format::setEditFormat, &Format::resetEditFormat},
    {property::Mask, &Format::getMask, &Format::setMask, &Format::resetMask},
};

// propIndex must have a row in the table: the search result is used without comparing it with the
// end. A property routed to one of the table-driven methods therefore needs its row here as well.
template <class Row, size_t N>
const Row& rowOf(const Row (&rows)[N], int propIndex)
{
    return *std::find_if(std::begin(rows), std::end(rows), [propIndex](const Row& row) { return row.row == propIndex; });
}

core::Numeric number(int64_t value) { return core::Numeric(value); }

// The integer of a Number value within minimum..maximum, truncated toward zero; any other value
// is refused as a value of the wrong type, before the model sees it.
int64_t integerIn(const core::GenericValue& value, int64_t minimum, int64_t maximum)
{
    if (!value.isNumber()) core::property_type_mismatch();
    const core::Numeric n = value.getNumeric();
    // The bounds are widened by one and excluded, so that fractions which truncate into the range
    // pass. For 0..4294967295, -0.5 becomes 0 and 4294967295.9 becomes 4294967295, while -1 and
    // 4294967296 are refused. The test precedes toInt64, so the conversion gets a number it can
    // hold.
    if (n <= number(minimum) - number(1) || n >= number(maximum) + number(1)) core::property_type_mismatch();
    return n.toInt64();
}

// A Number scaled into the model's unit and truncated, which must fit its unsigned field.
uint32_t scaledSize(const core::GenericValue& value, int64_t scale)
{
    if (!value.isNumber()) core::property_type_mismatch();
    const core::Numeric scaled = value.getNumeric() * number(scale);
    // The limit applies to the scaled number, before truncation. With scale 4, 1073741823.75 gives
    // 4294967295 and passes, and 1073741824 gives 4294967296 and is refused. A small negative such
    // as -0.1 is refused too, although integerIn would have truncated it to 0.
    if (scaled.sign() < 0 || scaled >= number(int64_t{std::numeric_limits<uint32_t>::max()} + 1))
        core::property_value_mismatch();
    return static_cast<uint32_t>(scaled.toInt64());
}

bool requireBoolean(const core::GenericValue& value)
{
    if (!value.isBoolean()) core::property_type_mismatch();
    return value.getBoolean();
}

void enumerationValue(const GUID& managerId, uint32_t code, core::GenericValue& out)
{
    // Without a manager for the enumeration the result is cleared and the caller's read still
    // succeeds.
    const core::ComPtr<core::IEnumValueManager> manager = createEnumValueManager(managerId);
    if (!manager) {
        out.clear();
        return;
    }
    core::Value value;
    manager->valueFromCode(value, static_cast<int32_t>(code));
    out.assign(value);
}

uint32_t enumerationCode(const core::GenericValue& value, const GUID& valueType)
{
    // getTypedArgumentCode works on argument lists, so the value is copied into a local and passed
    // as a list of one. Its failure is raised here as a property error, not as a parameter error
    // with a position.
    core::GenericValue argument(value);
    int32_t code = 0;
    if (!getTypedArgumentCode(core::ArgumentList{&argument}, 0, valueType, code)) core::property_type_mismatch();
    return static_cast<uint32_t>(code);
}

struct ColorRow {
    int row;
    bool (Format::*get)(core::Color&);
    void (Format::*set)(const core::Color&);
};

const ColorRow kColorRows[] = {
    {property::BackColor, &Format::getBackColor, &Format::setBackColor},
    {property::BorderColor, &Format::getBorderColor, &Format::setBorderColor},
    {property::TextColor, &Format::getTextColor, &Format::setTextColor},
    {property::PatternColor, &Format::getPatternColor, &Format::setPatternColor},
};

struct BorderRow {
    int row;
    // The format property whose bit in the common-format mask tells readBorder whether the cells
    // agree; the answer of get is not used for that.
    int cellProperty;
    bool (Format::*get)(core::Y4Line&);
    void (Format::*set)(const core::Y4Line&);
};

const BorderRow kBorderRows[] = {
    {property::LeftBorder, kPropLeftBorder, &Format::getLeftBorder, &Format::setLeftBorder},
    {property::TopBorder, kPropTopBorder, &Format::getTopBorder, &Format::setTopBorder},
    {property::RightBorder, kPropRightBorder, &Format::getRightBorder, &Format::setRightBorder},
    {property::BottomBorder, kPropBottomBorder, &Format::getBottomBorder, &Format::setBottomBorder},
};

const ColorRow& colorRow(int propIndex) { return rowOf(kColorRows, propIndex); }
const BorderRow& borderRow(int propIndex) { return rowOf(kBorderRows, propIndex); }

// The value object as the property's value; the read fails when the process could not make it.
bool putValueObject(const core::ComPtr<core::IValue>& object, core::GenericValue& out)
{
    if (!object) return false;
    out.setIValue(object.get());
    return true;
}

// Whether the value holds an object that answers the interface.
bool queryValueInterface(const core::GenericValue& value, const IID& iid)
{
    core::IValue* object = value.getIValue();
    core::ComPtr<IUnknown> found;
    // Success needs an object, a good result code and a non-null pointer. The reference obtained
    // is held by found and dropped on return, so this is a test and not a way to get the
    // interface.
    return object && succeeded(object->QueryInterface(iid, found.putVoid())) && found;
}

std::u16string localText(ITabraDocument& document, const core::LocalWString& text)
{
    // The string stays empty when the document does not offer IDocumentText.
    std::u16string out;
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document)) texts->getLocalText(out, text);
    return out;
}

}  // namespace

// ---- Text, details, value --------------------------------------------------------------------

bool SpreadsheetDocumentRange::readText(int, core::GenericValue& out)
{
    ITabraDocument* document = state_.document;
    if (!document) return false;
    uint32_t fill = 0;
    core::LocalWString text;
    // Parameter cells have no text to show here; readParameter answers for them by the opposite
    // test of the fill type. If the fill type or the text cannot be read for the area, the result
    // is cleared and the read still succeeds.
    if (getFillType(fill) && fill != kParameterFill && getText(text))
        out.setString(localText(*document, text));
    else
        out.clear();
    return true;
}

bool SpreadsheetDocumentRange::writeText(int, const core::GenericValue& value)
{
    ITabraDocument& document = requireDocument();
    refuseInCompactMode();
    refreshArea();
    // Undefined resets the text. Any other value is passed to the document as it is, without being
    // converted to a string here.
    if (value.isUndefined()) {
        resetText();
        return true;
    }
    document.refreshViewsFromRow(rowOrigin());
    document.setAreaValue(state_.area, value);
    return true;
}

bool SpreadsheetDocumentRange::readDetails(int, core::GenericValue& out)
{
    // A false answer is turned into a cleared value, not a failed read; readValue does the same.
    if (!getDetails(out)) out.clear();
    return true;
}

bool SpreadsheetDocumentRange::writeDetails(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    if (value.isUndefined())
        resetDetails();
    else
        setDetails(value);
    return true;
}

bool SpreadsheetDocumentRange::readValue(int, core::GenericValue& out)
{
    if (!getTypedValue(out)) out.clear();
    return true;
}

bool SpreadsheetDocumentRange::writeValue(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    if (value.isUndefined())
        resetTypedValue();
    else
        setTypedValue(value);
    return true;
}

bool SpreadsheetDocumentRange::readParameter(int, core::GenericValue& out)
{
    uint32_t fill = 0;
    std::u16string text;
    // The fill type must be known and be the parameter kind before the stored string counts as a
    // parameter name; for cells with plain text the result is cleared, and readText gives their
    // contents.
    if (getFillType(fill) && fill == kParameterFill && getTextString(text))
        out.setString(std::move(text));
    else
        out.clear();
    return true;
}

// ---- Kinds of rows -------------------------------------------------------------------------

bool SpreadsheetDocumentRange::readEnumeration(int propIndex, core::GenericValue& out)
{
    const EnumerationRow& row = rowOf(kEnumerationRows, propIndex);
    uint32_t code = 0;
    // A getter that answers false leaves no usable code, so the value is cleared instead of being
    // built from the initial 0, which could pass for a real member.
    if ((this->*row.get)(code))
        enumerationValue(row.types.manager, code, out);
    else
        out.clear();
    return true;
}

bool SpreadsheetDocumentRange::writeEnumeration(int propIndex, const core::GenericValue& value)
{
    const EnumerationRow& row = rowOf(kEnumerationRows, propIndex);
    refuseInCompactMode();
    if (value.isUndefined() && row.reset) {
        (this->*row.reset)();
        return true;
    }
    (this->*row.set)(enumerationCode(value, row.types.valueType));
    return true;
}

bool SpreadsheetDocumentRange::readBoolean(int propIndex, core::GenericValue& out)
{
    const BooleanRow& row = rowOf(kBooleanRows, propIndex);
    bool flag = false;
    if ((this->*row.get)(flag))
        out.setBoolean(flag);
    else
        out.clear();
    return true;
}

bool SpreadsheetDocumentRange::writeBoolean(int propIndex, const core::GenericValue& value)
{
    const BooleanRow& row = rowOf(kBooleanRows, propIndex);
    refuseInCompactMode();
    // Anything but a Boolean True is stored as false without an error: the number 1 gives false.
    // Undefined is taken out first because it means reset.
    if (value.isUndefined())
        (this->*row.reset)();
    else
        (this->*row.set)(value.isBoolean() && value.getBoolean());
    return true;
}

bool SpreadsheetDocumentRange::readCount(int propIndex, core::GenericValue& out)
{
    const CountRow& row = rowOf(kCountRows, propIndex);
    uint32_t count = 0;
    if ((this->*row.get)(count))
        out.setNumeric(number(count));
    else
        out.clear();
    return true;
}

bool SpreadsheetDocumentRange::writeCount(int propIndex, const core::GenericValue& value)
{
    const CountRow& row = rowOf(kCountRows, propIndex);
    refuseInCompactMode();
    // Undefined returns early; a Number then passes through integerIn, so 2.9 is stored as 2 and
    // -1 is refused before the setter runs.
    if (value.isUndefined()) {
        (this->*row.reset)();
        return true;
    }
    (this->*row.set)(static_cast<uint32_t>(integerIn(value, 0, std::numeric_limits<uint32_t>::max())));
    return true;
}

bool SpreadsheetDocumentRange::readString(int propIndex, core::GenericValue& out)
{
    const StringRow& row = rowOf(kStringRows, propIndex);
    std::u16string text;
    if ((this->*row.get)(text))
        out.setString(std::move(text));
    else
        out.clear();
    return true;
}

bool SpreadsheetDocumentRange::writeString(int propIndex, const core::GenericValue& value)
{
    const StringRow& row = rowOf(kStringRows, propIndex);
    refuseInCompactMode();
    std::u16string text;
    if (!value.getString(text)) core::property_type_mismatch();
    (this->*row.set)(text);
    return true;
}

bool SpreadsheetDocumentRange::readFormat(int propIndex, core::GenericValue& out)
{
    const FormatRow& row = rowOf(kFormatRows, propIndex);
    ITabraDocument* document = state_.document;
    if (!document) return false;
    core::LocalWString text;
    // Whatever a failed getter left in text is discarded, so the result is then the text of an
    // empty LocalWString. Unlike the other table-driven reads, this one never clears the result.
    if (!(this->*row.get)(text)) text = core::LocalWString();
    out.setString(localText(*document, text));
    return true;
}

bool SpreadsheetDocumentRange::writeFormat(int propIndex, const core::GenericValue& value)
{
    const FormatRow& row = rowOf(kFormatRows, propIndex);
    ITabraDocument& document = requireDocument();
    refuseInCompactMode();
    if (value.isUndefined()) {
        (this->*row.reset)();
        return true;
    }
    if (!value.isString()) core::property_type_mismatch();
    // Stored documents rely on this: above kLanguageCodeVersion a document without a language code
    // keeps only the current language's variant.
    const bool keep =
        core::settings().compatibilityVersion() <= kLanguageCodeVersion || document.hasLanguageCode();
    core::LocalWString text;
    // Loading the present text first lets setLocalText change one variant and leave the rest. When
    // keep is false the text starts empty, so the variants of other languages go once the setter
    // runs. A getter that fails also means an empty start.
    if (keep && !(this->*row.get)(text)) text = core::LocalWString();
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document))
        texts->setLocalText(text, value.getString());
    (this->*row.set)(text);
    return true;
}

// ---- Single rows ---------------------------------------------------------------------------

bool SpreadsheetDocumentRange::readTextOrientation(int, core::GenericValue& out)
{
    uint32_t code = 0;
    // The code is unsigned but carries a signed number: 0xFFFFFC7C is -900 and reads as -90.
    // Division is done on Numeric, so tenths survive and 455 reads as 45.5.
    if (getTextOrientation(code))
        out.setNumeric(number(static_cast<int32_t>(code)) / number(kOrientationScale));
    else
        out.clear();
    return true;
}

bool SpreadsheetDocumentRange::writeTextOrientation(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    if (value.isUndefined()) {
        resetTextOrientation();
        return true;
    }
    // Largest whole number of degrees whose tenfold still fits a signed 32-bit integer: 214748364
    // gives 2147483640.
    constexpr int64_t kLimit = std::numeric_limits<int32_t>::max() / kOrientationScale;
    // Whole degrees are taken before scaling, so 45.5 is stored as 450 and not 455. A value that
    // is not a Number counts as 0 degrees, while a Number outside the limits is refused.
    const int64_t degrees = value.isNumber() ? integerIn(value, -kLimit, kLimit) : 0;
    setTextOrientation(static_cast<uint32_t>(static_cast<int32_t>(degrees * kOrientationScale)));
    return true;
}

bool SpreadsheetDocumentRange::readName(int, core::GenericValue& out)
{
    std::u16string name;
    // The answer of getName is not used: when it puts nothing into name, the property reads as an
    // empty string.
    getName(name);
    out.setString(std::move(name));
    return true;
}

bool SpreadsheetDocumentRange::writeName(int, const core::GenericValue& value)
{
    std::u16string name;
    if (!value.getString(name)) core::property_type_mismatch();
    setName(name);
    return true;
}

bool SpreadsheetDocumentRange::readValueType(int, core::GenericValue& out)
{
    if (!state_.document) return false;
    core::TypeDomainPattern pattern;
    // The type is assigned whether or not the cells agree, and the agreement becomes the return
    // value. A false here can therefore come with a filled result, unlike the early return for a
    // range without a document.
    const bool agrees = getValueType(pattern);
    out.assign(core::create_type_domain_val(pattern));
    return agrees;
}

bool SpreadsheetDocumentRange::writeValueType(int, const core::GenericValue& value)
{
    requireDocument();
    refuseInCompactMode();
    const core::ComPtr<core::ITypeDescription> description = core::query<core::ITypeDescription>(value.getIValue());
    if (!description) core::property_type_mismatch();
    setValueType(description->getTypePattern());
    return true;
}

bool SpreadsheetDocumentRange::readPageFlag(int propIndex, core::GenericValue& out)
{
    ITabraDocument* document = state_.document;
    if (!document) return false;
    refreshArea();
    // Any state other than 1 reads as False, so an area whose lines differ gives False and not a
    // cleared value.
    constexpr uint32_t kEveryLine = 1;
    uint32_t state = 0;
    if (propIndex == property::StayWithNext)
        state = document->getStayWithNext(state_.area);
    else if (propIndex == property::PageTop)
        state = document->getPageTop(state_.area);
    else
        state = document->getPageBottom(state_.area);
    out.setBoolean(state == kEveryLine);
    return true;
}

bool SpreadsheetDocumentRange::writePageFlag(int propIndex, const core::GenericValue& value)
{
    requireDocument();
    refuseInCompactMode();
    refreshArea();
    // The flag is checked before a setter is chosen, so a wrong type changes nothing. Undefined is
    // refused as well, for there is no reset.
    const bool flag = requireBoolean(value);
    // The last branch takes whatever index is left as the page bottom, so the property table may
    // route just these three properties here.
    if (propIndex == property::StayWithNext)
        setStayWithNext(flag);
    else if (propIndex == property::PageTop)
        setPageTop(flag);
    else
        setPageBottom(flag);
    return true;
}

bool SpreadsheetDocumentRange::readSize(int propIndex, core::GenericValue& out)
{
    ITabraDocument* document = state_.document;
    if (!document) return false;
    refreshArea();
    const AreaRef& area = state_.area;
    // The document fills these through references; when it sets mixed, the area has no common size
    // and the numeric sizes read as 0.
    bool automatic = false;
    bool mixed = false;
    switch (propIndex) {
    case property::RowHeight: {
        // A height may come back negative, which AutoRowHeight below takes as automatic; here the
        // sign is dropped, so -51 reads as 12.75. Widening to int64_t before std::abs keeps the
        // lowest 32-bit value from overflowing.
        const int32_t height = document->getAreaRowHeight(area, automatic, mixed);
        out.setNumeric(mixed ? number(0) : number(std::abs(int64_t{height})) / number(kRowHeightScale));
        break;
    }
    case property::AutoRowHeight: {
        const int32_t height = document->getAreaRowHeight(area, automatic, mixed);
        // Either the document says automatic, or the whole area shares a negative height. When the
        // heights differ the sign is ignored and the automatic flag alone decides.
        out.setBoolean(automatic || (!mixed && height < 0));
        break;
    }
    case property::ColumnWidth: {
        const int32_t width = document->getAreaColumnWidth(area, automatic, mixed);
        out.setNumeric(mixed ? number(0) : number(width) / number(kColumnWidthScale));
        break;
    }
    case property::HorizontalStretch:
        out.setBoolean(document->getAreaHorizontalStretch(area));
        break;
    default: {
        const uint32_t factor = document->getAreaWidthWeightFactor(area, mixed);
        out.setNumeric(number(mixed ? 0 : factor));
        break;
    }
    }
    return true;
}

bool SpreadsheetDocumentRange::writeSize(int propIndex, const core::GenericValue& value)
{
    ITabraDocument& document = requireDocument();
    refreshArea();
    const AreaRef& area = state_.area;
    const bool rowRow = propIndex == property::RowHeight || propIndex == property::AutoRowHeight;
    // A row height moves what lies from the area's first row down, while a column change can show
    // in any row, so for columns the refresh starts at 0.
    document.refreshViewsFromRow(rowRow ? rowOrigin() : 0);
    switch (propIndex) {
    case property::RowHeight:
        // A height given by a script switches automatic height off in the same call. scaledSize
        // runs first, so a refused number leaves the model's height unchanged.
        document.setAreaRowHeight(area, false, scaledSize(value, kRowHeightScale), false);
        break;
    case property::AutoRowHeight:
        document.setAreaRowHeight(area, requireBoolean(value), 0, true);
        break;
    case property::ColumnWidth:
        document.setAreaColumnWidth(area, false, scaledSize(value, kColumnWidthScale));
        break;
    case property::HorizontalStretch:
        document.setAreaHorizontalStretch(area, requireBoolean(value));
        break;
    default:
        document.setAreaWidthWeightFactor(area,
                                          static_cast<uint32_t>(integerIn(value, 0, std::numeric_limits<uint32_t>::max())));
        break;
    }
    document.releaseInactiveRecorders();
    document.invalidatePageExtent();
    return true;
}

bool SpreadsheetDocumentRange::readAreaType(int, core::GenericValue& out)
{
    enumerationValue(enums::kSpreadsheetDocumentCellAreaTypeIds.manager, getAreaKind(), out);
    return true;
}

bool SpreadsheetDocumentRange::readPosition(int propIndex, core::GenericValue& out)
{
    if (!state_.document) return false;
    const AreaRef& area = state_.area;
    const AreaKind kind = area.kind();
    // A rectangle has both column and row bounds; a Columns area has no rows and a Rows area no
    // columns. Positions that do not apply stay 0, which no real position can be, as those start
    // at 1.
    const bool columns = kind == AreaKind::Columns || kind == AreaKind::Rectangle;
    const bool rows = kind == AreaKind::Rows || kind == AreaKind::Rectangle;
    int64_t position = 0;
    switch (propIndex) {
    case property::Left:
        // The two edges may be stored in either order, so the smaller is the left. Stored indices
        // count from 0 and the result from 1: edges 4 and 2 give Left 3 and Right 5. The sum is
        // done in int64_t, so the highest index cannot overflow.
        if (columns) position = int64_t{std::min(area.left(), area.right())} + 1;
        break;
    case property::Right:
        if (columns) position = int64_t{std::max(area.left(), area.right())} + 1;
        break;
    case property::Top:
        if (rows) position = int64_t{std::min(area.top(), area.bottom())} + 1;
        break;
    default:
        // For whole columns the bottom is the row answered by rowOfColumnSet. Its result is read
        // as signed, so an all-ones 32-bit value is -1 and gives position 0.
        if (rows)
            position = int64_t{std::max(area.top(), area.bottom())} + 1;
        else if (kind == AreaKind::Columns)
            position = int64_t{static_cast<int32_t>(rowOfColumnSet())} + 1;
        break;
    }
    out.setNumeric(number(position));
    return true;
}

bool SpreadsheetDocumentRange::readControl(int propIndex, core::GenericValue& out)
{
    // The controls of an area are the range extension's; without one there is none to read.
    if (!state_.document || !extensionInterface_) return false;
    return pendingRead(propIndex, out);
}

bool SpreadsheetDocumentRange::readComment(int, core::GenericValue& out)
{
    ITabraDocument* document = state_.document;
    if (!document) return false;
    const AreaRef& area = state_.area;
    const bool rows = area.kind() == AreaKind::Rows || area.kind() == AreaKind::Rectangle;
    const bool columns = area.kind() == AreaKind::Columns || area.kind() == AreaKind::Rectangle;
    // The comment is looked up for one cell, the top left of the area, with 0 for a bound the area
    // lacks. Columns 2 to 4 look at row 0, column 2.
    const int32_t row = rows ? std::min(area.top(), area.bottom()) : 0;
    const int32_t column = columns ? std::min(area.left(), area.right()) : 0;
    const core::ComPtr<DrawingItem> note = DrawingItem::from(document->getCellObject(row, column).get());
    if (!note) return false;
    const core::ComPtr<IUnknown> drawing = newDrawingObject(*document, *note);
    out.setIValue(core::query<core::IValue>(drawing.get()).get());
    return true;
}

bool SpreadsheetDocumentRange::readFont(int, core::GenericValue& out)
{
    core::ComPtr<IUnknown> font;
    if (getFont(font))
        out.setIValue(core::query<core::IValue>(font.get()).get());
    else
        out.clear();
    return true;
}

bool SpreadsheetDocumentRange::writeFont(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    if (value.isUndefined()) {
        resetFont();
        return true;
    }
    if (!queryValueInterface(value, kFontValueIid)) core::property_type_mismatch();
    setFont(value.getIValue());
    return true;
}

bool SpreadsheetDocumentRange::readColor(int propIndex, core::GenericValue& out)
{
    if (!state_.document) return false;
    core::Color color;
    if (!(this->*colorRow(propIndex).get)(color)) {
        out.clear();
        return true;
    }
    return putValueObject(newColorValue(color), out);
}

bool SpreadsheetDocumentRange::writeColor(int propIndex, const core::GenericValue& value)
{
    requireDocument();
    refuseInCompactMode();
    const core::ComPtr<core::IColorValue> color = queryHeldObject<core::IColorValue>(value);
    if (!color) core::property_type_mismatch();
    (this->*colorRow(propIndex).set)(color->getColor());
    return true;
}

bool SpreadsheetDocumentRange::readBorder(int propIndex, core::GenericValue& out)
{
    if (!state_.document) return false;
    const BorderRow& row = borderRow(propIndex);
    // loadCommonFormat answers a mask with a bit for each property, and the border's own bit tells
    // whether it is the same over the area.
    const bool agrees = loadCommonFormat(false) & propertyBit(row.cellProperty);
    // At 80304 and below a differing border goes on to the getter; from 80305 the result is
    // cleared.
    if (!agrees && core::settings().compatibilityVersion() > kLastVersionReadingMixedBorders) {
        out.clear();
        return true;
    }
    core::Y4Line line;  // the default line where the cells have no border
    (this->*row.get)(line);
    return putValueObject(newLineValue(line), out);
}

bool SpreadsheetDocumentRange::writeBorder(int propIndex, const core::GenericValue& value)
{
    requireDocument();
    refuseInCompactMode();
    const core::ComPtr<core::ILineValue> line = queryHeldObject<core::ILineValue>(value);
    if (!line) core::property_type_mismatch();
    (this->*borderRow(propIndex).set)(line->getLine());
    return true;
}

bool SpreadsheetDocumentRange::readPicture(int, core::GenericValue& out)
{
    if (!state_.document) return false;
    core::Y4Picture picture;
    if (getPicture(picture))
        out.setIValue(core::create_picture_value(picture).get());
    else
        out.clear();
    return true;
}

bool SpreadsheetDocumentRange::writePicture(int, const core::GenericValue& value)
{
    ITabraDocument& document = requireDocument();
    refuseInCompactMode();
    refreshArea();
    // A picture value takes the short way through setPicture. Undefined has no such call and is
    // carried out below, step by step, with the undo record, the format change and the page update
    // done here.
    if (!value.isUndefined()) {
        if (!queryValueInterface(value, core::IPictureValue::iid)) core::property_type_mismatch();
        setPicture(value);
        return true;
    }
    // Undefined removes the picture from the area's cells.
    constexpr int32_t kCellsChange = 1;
    document.refreshViewsFromRow(-1);
    if (const core::ComPtr<IChangeLog> recorder = document.getUndoRecorder())
        if (recorder->isRecording()) recorder->record(kCellsChange, state_.area, 0, 0);
    // The cached common format is changed along with the cells. The picture index is reset in it
    // and its agree bit set, because after the call the whole area shares the same absence of a
    // picture.
    state_.commonFormat.format.resetProperty(kPropPicIndex);
    state_.agreeMask |= uint64_t{1} << kPropPicIndex;
    // A mask with this one bit confines the change to the picture index, whatever else
    // commonFormat holds. The 1 is widened to uint64_t before the shift, since the mask has 64
    // bits and a plain int has fewer.
    document.applyFormatToArea(state_.area, state_.commonFormat, uint64_t{1} << kPropPicIndex, false, false);
    document.releaseInactiveRecorders();
    document.invalidatePageExtentAlias();
    return true;
}

bool SpreadsheetDocumentRange::pendingRead(int propIndex, core::GenericValue&)
{
    if (!state_.document) return false;
    // The row is fetched for its name in the current language; an index with no row puts a
    // question mark into the message. raiseScriptError must not return, as the function has no
    // value to give after it.
    const PropertyDescriptor* row = tableRow(std::span<const PropertyDescriptor>(rangeProperties()), propIndex);
    raiseScriptError("IDS_TABRA_PROPERTYNOTIMPLEMENTED",
                     row ? core::term_string(row->name, core::settings().language()) : u"?");
}

}  // namespace tabra

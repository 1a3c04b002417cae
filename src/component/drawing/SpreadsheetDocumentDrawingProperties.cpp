// The getters and setters of the SpreadsheetDocumentDrawing property rows and the bodies of its
// methods: they check and convert scripting values and call the drawing's format operations.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "component/document/PendingOperations.h"
#include "component/drawing/DrawingChangeSteps.h"
#include "component/drawing/DrawingPropertyIndex.h"
#include "component/drawing/DrawingTables.h"
#include "component/drawing/SpreadsheetDocumentDrawing.h"
#include "component/enums/EnumerationIds.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/PlatformValueTypes.h"
#include "component/scripting/ProcessObjects.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/ColorValue.h"
#include "core/LineValue.h"
#include "core/Narrow.h"
#include "core/PictureValue.h"
#include "core/Settings.h"
#include "core/TypeDescription.h"
#include "model/common/Saturate.h"
#include "model/drawing/EmbeddedObjectClasses.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IAreaFormat.h"
#include "model/interface/IDocumentText.h"
#include "model/pool/PictureHolder.h"
#include "model/settings/LanguageCodeVersion.h"

namespace tabra {

namespace {

namespace p = drawing_property;

// Text orientation is stored in tenths of a degree; a written number of degrees times ten must
// fit the stored 32 bits.
constexpr int64_t kTenthsPerDegree = 10;
// The division rounds down to 214748364, and ten times that is 2147483640, which still fits below
// 2147483647.
constexpr int64_t kMaxOrientationDegrees = std::numeric_limits<int32_t>::max() / kTenthsPerDegree;
// The largest indent a drawing stores.
constexpr int64_t kMaxIndent = std::numeric_limits<int32_t>::max();
// What SetControl and the selection methods take of their arguments and of the embedded object.
constexpr GUID kArrayIid = core::IArrayValue::iid;
// An embedded object counts as having a selection when it answers the chart interface.
constexpr GUID kSelectionIid = kChartIid;
// The change kind the picture rows record in the document's change state.
constexpr uint32_t kContentChanged = 1;

// The largest Left, Top, Width or Height a script may write, in millimetres (100 m): positions
// beyond it would send the layouter across the whole sheet for nothing.
constexpr double kMaxGeometryMillimetres = 100'000;

// The enumeration value of a code; false when the process has no manager for it.
bool enumerationValue(const GUID& managerId, int32_t code, core::GenericValue& out)
{
    const core::ComPtr<core::IEnumValueManager> manager = createEnumValueManager(managerId);
    // Without a manager out stays untouched, and the getters pass the false on as a property that
    // cannot be read.
    if (!manager) return false;
    core::Value value;
    manager->valueFromCode(value, code);
    out.assign(value);
    return true;
}

// The code of an enumeration value of exactly the type; otherwise the property type error.
int32_t enumerationCode(const core::GenericValue& value, const GUID& typeId)
{
    // The helper works on an argument list, so the value is copied and passed as the single
    // argument at index 0. A failure is raised as a property error, since the caller is assigning
    // a property and not calling a method.
    core::GenericValue argument(value);
    int32_t code = 0;
    if (!getTypedArgumentCode(core::ArgumentList{&argument}, 0, typeId, code)) core::property_type_mismatch();
    return code;
}

std::u16string requireString(const core::GenericValue& value)
{
    // Strict on purpose of type: a number or a date is refused here, not turned into text.
    // Undefined is refused too, so rows that can be reset must test for it before calling this.
    if (!value.isString()) core::property_type_mismatch();
    return value.getString();
}

bool requireBoolean(const core::GenericValue& value)
{
    // Takes a Boolean only, unlike booleanOr, which lets the platform convert other values.
    if (!value.isBoolean()) core::property_type_mismatch();
    return value.getBoolean();
}

// The platform's Boolean conversion, starting from the given value.
bool booleanOr(const core::GenericValue& value, bool start)
{
    bool on = start;
    // The outcome of the conversion is not checked; whatever it leaves in the variable is the
    // answer. The start value therefore matters: Print starts from true, the other flags from
    // false.
    value.getBoolean(on);
    return on;
}

// The whole number of a number within [low, high]; outside it the property value error.
int64_t wholeNumber(const core::Numeric& number, int64_t low, int64_t high)
{
    // The upper test is against high + 1, so a fraction above the limit still passes: with high
    // 2147483647, 2147483647.5 is accepted and 2147483648 is not. The lower test is exact, so with
    // low 0 even -0.5 is refused. Testing first keeps huge numbers away from the 64-bit
    // conversion.
    if (number < core::Numeric(low) || number >= core::Numeric(high) + core::Numeric(1)) core::property_value_mismatch();
    return number.toInt64();
}

// The platform's conversion of a value to a number, starting from 0.
core::Numeric numberOf(const core::GenericValue& value)
{
    core::Numeric number(0);
    // Does not refuse a value that is no number; a caller that needs a real number has to test
    // isNumber itself, as the Indent row does.
    value.getNumeric(number);
    return number;
}

// A flag read through a format operation.
bool readFlag(DrawingFormat& format, bool (DrawingFormat::*get)(bool&), core::GenericValue& out)
{
    bool flag = false;
    // On failure out is left as it was and the false travels up as the result of the getter.
    if (!(format.*get)(flag)) return false;
    out.setBoolean(flag);
    return true;
}

// Whether the object answers the interface.
bool queryInterfaceOf(IUnknown* object, const IID& iid)
{
    void* found = nullptr;
    if (!object || failed(object->QueryInterface(iid, &found)) || !found) return false;
    // Only the answer matters, so the reference gained by the query is given back at once. A null
    // object counts as not answering.
    static_cast<IUnknown*>(found)->Release();
    return true;
}

// The format operations of the colour rows.
struct ColorAccess {
    // The property index that colorAccess searches for.
    int row;
    bool (DrawingFormat::*get)(core::Color&);
    void (DrawingFormat::*set)(const core::Color&);
};

// LineColor is served by the border colour operations of the format. A property routed to the
// colour getter and setter needs an entry here, otherwise colorAccess throws.
const ColorAccess kColorAccess[] = {
    {p::BackColor, &DrawingFormat::getBackColor, &DrawingFormat::setBackColor},
    {p::TextColor, &DrawingFormat::getTextColor, &DrawingFormat::setTextColor},
    {p::PatternColor, &DrawingFormat::getPatternColor, &DrawingFormat::setPatternColor},
    {p::LineColor, &DrawingFormat::getBorderColor, &DrawingFormat::setBorderColor},
};

const ColorAccess& colorAccess(int row)
{
    for (const ColorAccess& access : kColorAccess)
        if (access.row == row) return access;
    // Reached only when the property table and kColorAccess disagree, which is a programming error
    // and not a bad script value.
    throw std::logic_error("no colour row for the property");
}

// The value holds an object that answers the interface; otherwise the property type error.
void requireObjectOf(const core::GenericValue& value, const IID& iid)
{
    if (!queryInterfaceOf(value.getIValue(), iid)) core::property_type_mismatch();
}

core::ComPtr<IDocumentText> textOf(ITabraDocument& document) { return core::query<IDocumentText>(&document); }

std::u16string localText(ITabraDocument& document, const core::LocalWString& text)
{
    std::u16string out;
    // A document that does not offer the text interface gives an empty string.
    if (const core::ComPtr<IDocumentText> texts = textOf(document)) texts->getLocalText(out, text);
    return out;
}

void putLocalText(ITabraDocument& document, core::LocalWString& target, std::u16string_view text)
{
    // The target is changed in place, so callers choose what it holds beforehand: the stored text
    // to build on, or an empty one to start afresh. Without the text interface it stays as passed.
    if (const core::ComPtr<IDocumentText> texts = textOf(document)) texts->setLocalText(target, text);
}

}  // namespace

// ---- Text ---------------------------------------------------------------------------------------

bool SpreadsheetDocumentDrawing::getTextProperty(int, core::GenericValue& out)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return false;
    const core::ComPtr<DrawingItem> drawing = requireDrawing();
    uint32_t fillType = 0;
    // A drawing filled by a parameter shows no text: the value is cleared and the read still
    // succeeds. The string itself is then available through the Parameter row. If the fill type
    // cannot be read, the code goes on to the text.
    if (getFillType(fillType) && fillType == kFillParameter) {
        out.clear();
        return true;
    }
    out.setString(localText(*document, drawing->getText()));
    return true;
}

bool SpreadsheetDocumentDrawing::setTextProperty(int, const core::GenericValue& value)
{
    const core::ComPtr<ITabraDocument> document = requireChangeableDocument();
    const std::u16string text = requireString(value);
    const core::ComPtr<DrawingItem> drawing = requireDrawing();
    // Starts from the text the drawing already has, so that putLocalText works on the existing
    // language versions instead of an empty set. The value was checked above, so a refused one
    // never gets this far.
    core::LocalWString stored = drawing->getText();
    putLocalText(*document, stored, text);
    setText(stored);
    return true;
}

// ---- Rows through the format operations ---------------------------------------------------------

bool SpreadsheetDocumentDrawing::getProperty(int row, core::GenericValue& out)
{
    // Shared by the rows that read an unsigned number. The enumeration rows join both steps with
    // &&, so a failed format read returns false at once and the starting 0 is never turned into an
    // enumeration value.
    uint32_t number = 0;
    switch (row) {
    case p::Details: return getDetails(out);
    case p::Font: {
        core::ComPtr<IUnknown> font;
        // The font arrives as a plain interface and must also answer the value interface before a
        // script can hold it; if either step fails, the property cannot be read.
        const core::ComPtr<core::IValue> value = getFont(font) ? core::query<core::IValue>(font) : nullptr;
        if (!value) return false;
        out.setIValue(value.get());
        return true;
    }
    case p::VerticalAlign:
        return getVerticalAlignment(number) && enumerationValue(kVerticalAlign.manager, static_cast<int32_t>(number), out);
    case p::HorizontalAlign:
        return getHorizontalAlignment(number) &&
               enumerationValue(kHorizontalAlign.manager, static_cast<int32_t>(number), out);
    case p::Pattern:
        return getPattern(number) &&
               enumerationValue(enums::kSpreadsheetDocumentPatternTypeIds.manager, static_cast<int32_t>(number), out);
    case p::TextPlacement:
        return getTextPlacement(number) &&
               enumerationValue(enums::kSpreadsheetDocumentTextPlacementTypeIds.manager, static_cast<int32_t>(number), out);
    case p::FillType:
        return getFillType(number) &&
               enumerationValue(enums::kSpreadsheetDocumentAreaFillTypeIds.manager, static_cast<int32_t>(number), out);
    case p::Print:
        // getPrint returns the flag itself and has no way to report failure, so the document and
        // the model drawing are tested first.
        if (!getDocument() || !getModelDrawing()) return false;
        out.setBoolean(getPrint());
        return true;
    case p::AutoSize:
        // As with Print, the flag has no failure result; here the model drawing alone is required.
        if (!getModelDrawing()) return false;
        out.setBoolean(getAutoSize());
        return true;
    case p::MarkNegatives: return readFlag(*this, &DrawingFormat::getMarkNegatives, out);
    case p::Protection: return readFlag(*this, &DrawingFormat::getProtection, out);
    case p::HyperLink: return readFlag(*this, &DrawingFormat::getHyperlink, out);
    case p::AutoMarkIncomplete: return readFlag(*this, &DrawingFormat::getAutoMarkIncomplete, out);
    case p::MarkIncomplete: return readFlag(*this, &DrawingFormat::getMarkIncomplete, out);
    case p::TextOrientation: {
        uint32_t tenths = 0;
        if (!getTextOrientation(tenths)) return false;
        // The stored bits are read as signed before dividing, so negative angles survive:
        // 4294966846 is -450 and reads as -45. The division is between integers and drops tenths,
        // so a stored 455 reads as 45.
        out.setNumeric(core::Numeric(static_cast<int32_t>(tenths) / static_cast<int32_t>(kTenthsPerDegree)));
        return true;
    }
    case p::Indent:
        if (!getIndent(number)) return false;
        // Widened to 64 bits so that a large unsigned value is not shown as a negative number.
        out.setNumeric(core::Numeric(static_cast<int64_t>(number)));
        return true;
    case p::Parameter: {
        uint32_t fillType = 0;
        // An unreadable fill type fails the read, but any fill other than the parameter one
        // succeeds with a cleared value. This mirrors the Text getter, which clears its value for
        // the parameter fill.
        if (!getFillType(fillType)) return false;
        std::u16string text;
        if (fillType == kFillParameter && getTextString(text))
            out.setString(std::move(text));
        else
            out.clear();
        return true;
    }
    case p::DetailsParameter: {
        std::u16string name;
        if (!getDetailParameter(name)) return false;
        out.setString(std::move(name));
        return true;
    }
    default: return false;
    }
}

bool SpreadsheetDocumentDrawing::setProperty(int row, const core::GenericValue& value)
{
    // Runs before the row is chosen and before the value is examined, so the compact mode refusal
    // comes ahead of type and range errors. The temporary pointer keeps the document alive until
    // the call returns.
    refuseInCompactMode(getDocument().get());
    // Undefined resets a row only where a reset branch exists. AutoSize, Parameter and
    // DetailsParameter have none and refuse Undefined as a wrong type, while Print hands it to the
    // Boolean conversion with true as the start.
    const bool reset = value.isUndefined();
    switch (row) {
    case p::Details: reset ? resetDetails() : setDetails(value); return true;
    case p::VerticalAlign:
        // The code is worked out before the setter is entered, so a value of another enumeration
        // raises its error without changing the format. The other enumeration rows rely on the
        // same order.
        reset ? resetVerticalAlignment()
              : setVerticalAlignment(static_cast<uint32_t>(enumerationCode(value, kVerticalAlign.valueType)));
        return true;
    case p::HorizontalAlign:
        reset ? resetHorizontalAlignment()
              : setHorizontalAlignment(static_cast<uint32_t>(enumerationCode(value, kHorizontalAlign.valueType)));
        return true;
    case p::Pattern:
        reset ? resetPattern()
              : setPattern(static_cast<uint32_t>(enumerationCode(value, enums::kSpreadsheetDocumentPatternTypeIds.valueType)));
        return true;
    case p::TextPlacement:
        reset ? resetTextPlacement()
              : setTextPlacement(static_cast<uint32_t>(
                    enumerationCode(value, enums::kSpreadsheetDocumentTextPlacementTypeIds.valueType)));
        return true;
    case p::FillType:
        // No reset: Undefined is a value of the wrong type.
        setFillType(static_cast<uint32_t>(enumerationCode(value, enums::kSpreadsheetDocumentAreaFillTypeIds.valueType)));
        return true;
    case p::Print: setPrint(booleanOr(value, true)); return true;
    case p::AutoSize: setAutoSize(requireBoolean(value)); return true;
    case p::MarkNegatives: reset ? resetMarkNegatives() : setMarkNegatives(booleanOr(value, false)); return true;
    case p::Protection: reset ? resetProtection() : setProtection(booleanOr(value, false)); return true;
    case p::HyperLink: reset ? resetHyperlink() : setHyperlink(booleanOr(value, false)); return true;
    case p::AutoMarkIncomplete:
        reset ? resetAutoMarkIncomplete() : setAutoMarkIncomplete(booleanOr(value, false));
        return true;
    case p::MarkIncomplete: reset ? resetMarkIncomplete() : setMarkIncomplete(booleanOr(value, false)); return true;
    case p::TextOrientation:
        if (reset) {
            resetTextOrientation();
        } else {
            // The range check comes before the multiplication, which keeps the product within 32
            // bits. For -45 degrees the product is -450, stored as the unsigned pattern
            // 4294966846, which the getter turns back. The value goes through the platform's
            // conversion, so it need not be a number already.
            const int64_t degrees = wholeNumber(numberOf(value), -kMaxOrientationDegrees, kMaxOrientationDegrees);
            setTextOrientation(static_cast<uint32_t>(static_cast<int32_t>(degrees * kTenthsPerDegree)));
        }
        return true;
    case p::Indent:
        if (reset) {
            resetIndent();
        } else {
            // Stricter than TextOrientation: a value that is not a number is a type error, and a
            // number outside 0 to the largest indent is a value error.
            if (!value.isNumber()) core::property_type_mismatch();
            setIndent(static_cast<uint32_t>(wholeNumber(value.getNumeric(), 0, kMaxIndent)));
        }
        return true;
    case p::Parameter: setTextString(requireString(value)); return true;
    case p::DetailsParameter: setDetailParameter(requireString(value)); return true;
    case p::Font:
        if (reset) {
            resetFont();
        } else {
            // The interface is tested first because setFont receives just the object pointer and
            // not the scripting value.
            requireObjectOf(value, kFontValueIid);
            setFont(value.getIValue());
        }
        return true;
    // Tells the caller that the row is not handled here; nothing has been changed.
    default: return false;
    }
}

// ---- Rows of the format record ------------------------------------------------------------------

bool SpreadsheetDocumentDrawing::getColorProperty(int row, core::GenericValue& out)
{
    if (!getDocument()) return false;
    // Called for its check alone; the drawing it returns is not needed because the format
    // operations work on this object.
    requireDrawing();
    // The result of the getter is not looked at: if it fills in nothing, the script receives the
    // colour as constructed here.
    core::Color color;
    (this->*colorAccess(row).get)(color);
    const core::ComPtr<core::IValue> object = newColorValue(color);
    if (!object) return false;
    out.setIValue(object.get());
    return true;
}

bool SpreadsheetDocumentDrawing::setColorProperty(int row, const core::GenericValue& value)
{
    requireChangeableDocument();
    requireDrawing();
    // Undefined has no special meaning for colours: it holds no colour object, so it ends in the
    // type error below instead of a reset.
    const core::ComPtr<core::IColorValue> color = queryHeldObject<core::IColorValue>(value);
    if (!color) core::property_type_mismatch();
    (this->*colorAccess(row).set)(color->getColor());
    return true;
}

bool SpreadsheetDocumentDrawing::getLineProperty(int, core::GenericValue& out)
{
    if (!getDocument()) return false;
    requireDrawing();
    // Preset with the default so that a drawing without a line of its own still reads as a
    // complete line object.
    core::Y4Line line = defaultDrawingLine();
    getLine(line);
    const core::ComPtr<core::IValue> object = newLineValue(line);
    if (!object) return false;
    out.setIValue(object.get());
    return true;
}

bool SpreadsheetDocumentDrawing::setLineProperty(int, const core::GenericValue& value)
{
    const core::ComPtr<ITabraDocument> document = requireChangeableDocument();
    document->refreshViewsFromRow(kNoRow);
    requireDrawing();
    // The value is checked before any undo step is recorded: a refused line leaves no step.
    const core::ComPtr<core::ILineValue> held = queryHeldObject<core::ILineValue>(value);
    if (!held) core::property_type_mismatch();
    const core::Y4Line line = held->getLine();
    // Being a line value is not enough: its style must belong to the drawing class, and a line of
    // another class is refused with the same type error as a value that is no line.
    if (line.styleClass != core::kDrawingLineStyleClass) core::property_type_mismatch();
    setLine(line);
    return true;
}

bool SpreadsheetDocumentDrawing::getBorderProperty(int row, core::GenericValue& out)
{
    if (!getDocument()) return false;
    requireDrawing();
    switch (row) {
    case p::LeftBorder: out.setBoolean(getLeftBorder()); break;
    case p::TopBorder: out.setBoolean(getTopBorder()); break;
    case p::RightBorder: out.setBoolean(getRightBorder()); break;
    // Every row other than the left, top and right ones is taken as the bottom border, so the
    // property table must route just the four border rows here.
    default: out.setBoolean(getBottomBorder()); break;
    }
    return true;
}

bool SpreadsheetDocumentDrawing::setBorderProperty(int row, const core::GenericValue& value)
{
    requireChangeableDocument();
    requireDrawing();
    // Borders take a strict Boolean and have no reset, so Undefined is refused.
    const bool on = requireBoolean(value);
    switch (row) {
    case p::LeftBorder: setLeftBorder(on); break;
    case p::TopBorder: setTopBorder(on); break;
    case p::RightBorder: setRightBorder(on); break;
    default: setBottomBorder(on); break;
    }
    return true;
}

// ---- Rows of the model drawing ------------------------------------------------------------------

bool SpreadsheetDocumentDrawing::getDrawingTypeProperty(int, core::GenericValue& out)
{
    const core::ComPtr<DrawingItem> drawing = requireDrawing();
    return enumerationValue(enums::kSpreadsheetDocumentDrawingTypeIds.manager,
                            static_cast<int32_t>(drawing->getScriptDrawingType()), out);
}

bool SpreadsheetDocumentDrawing::getObjectProperty(int, core::GenericValue& out)
{
    requireDrawing();
    const core::ComPtr<core::IValue> object = core::query<core::IValue>(getObject());
    // An embedded object that does not answer the value interface reads as a cleared value; the
    // read itself does not fail.
    if (object)
        out.setIValue(object.get());
    else
        out.clear();
    return true;
}

bool SpreadsheetDocumentDrawing::getPictureProperty(int, core::GenericValue& out)
{
    if (!getDocument()) return false;
    // For drawings of another kind the property cannot be read at all, which differs from a
    // picture drawing whose picture is not found.
    if (requireDrawing()->getDrawingType() != kPictureDrawing) return false;
    core::Y4Picture picture;
    // If the document has no picture under the id, the empty picture declared above is returned
    // and the read succeeds.
    if (const core::ComPtr<PictureHolder> holder = getDocument()->getPicture(requireDrawing()->getPictureId()))
        picture = *holder->picture();
    out.setIValue(core::create_picture_value(picture).get());
    return true;
}

bool SpreadsheetDocumentDrawing::setPictureProperty(int, const core::GenericValue& value)
{
    const core::ComPtr<ITabraDocument> document = requireChangeableDocument();
    const core::ComPtr<DrawingItem> drawing = requireDrawing();
    // The kind is tested before the value, so assigning to a drawing that is no picture returns
    // false even when the value has the wrong type.
    if (drawing->getDrawingType() != kPictureDrawing) return false;
    requireObjectOf(value, core::IPictureValue::iid);
    // The document takes in the picture and returns an id, and the drawing keeps only that id. The
    // value check must come first, otherwise a wrong value would reach the document.
    drawing->setPictureId(document->addPictureFromValue(value));
    document->recordChangeKind(kContentChanged);
    return true;
}

bool SpreadsheetDocumentDrawing::getPictureSizeProperty(int, core::GenericValue& out)
{
    const core::ComPtr<DrawingItem> drawing = requireDrawing();
    if (drawing->getDrawingType() != kPictureDrawing) return false;
    return enumerationValue(kPictureSize.manager, static_cast<int32_t>(getPictureSize()), out);
}

bool SpreadsheetDocumentDrawing::setPictureSizeProperty(int, const core::GenericValue& value)
{
    // The drawing is fetched first because the compact mode check asks the drawing for its
    // document.
    const core::ComPtr<DrawingItem> drawing = requireDrawing();
    // The drawing's own document decides, whatever kind the drawing is.
    refuseInCompactMode(drawing->getDocument());
    if (drawing->getDrawingType() != kPictureDrawing) return false;
    const int32_t mode = enumerationCode(value, kPictureSize.valueType);
    setPictureSize(static_cast<uint32_t>(mode));
    // The size is already set at this point; the change is recorded only when the object still
    // reaches its document.
    if (const core::ComPtr<ITabraDocument> document = getDocument()) document->recordChangeKind(kContentChanged);
    return true;
}

bool SpreadsheetDocumentDrawing::getNameProperty(int, core::GenericValue& out)
{
    std::u16string name;
    // The result is ignored, so when no name is filled in the script sees an empty string, not a
    // failed read.
    getName(name);
    out.setString(std::move(name));
    return true;
}

bool SpreadsheetDocumentDrawing::setNameProperty(int, const core::GenericValue& value)
{
    requireChangeableDocument();
    const std::u16string name = requireString(value);
    requireDrawing();
    // A name that is an address, no identifier or another area's name is refused, not dropped.
    setName(name);
    return true;
}

bool SpreadsheetDocumentDrawing::getValueProperty(int, core::GenericValue& out) { return getTypedValue(out); }

bool SpreadsheetDocumentDrawing::setValueProperty(int, const core::GenericValue& value)
{
    refuseInCompactMode(getDocument().get());
    // Undefined goes back to no typed value; anything else is handed on unchecked here, and
    // setTypedValue has to deal with its type.
    value.isUndefined() ? resetTypedValue() : setTypedValue(value);
    return true;
}

bool SpreadsheetDocumentDrawing::getContainsValueProperty(int, core::GenericValue& out)
{
    return readFlag(*this, &DrawingFormat::getContainsValue, out);
}

bool SpreadsheetDocumentDrawing::setContainsValueProperty(int, const core::GenericValue& value)
{
    refuseInCompactMode(getDocument().get());
    // There is no reset for this flag: Undefined simply means false, and the test comes first so
    // that it never reaches the conversion.
    setContainsValue(!value.isUndefined() && booleanOr(value, false));
    return true;
}

bool SpreadsheetDocumentDrawing::getControlProperty(int, core::GenericValue& out)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    // The property exists only for a bound object that has the drawing extension. With both
    // present, a drawing without a control reads as a cleared value.
    if (!document || !extension_.extension()) return false;
    const core::ComPtr<DrawingItem> drawing = requireDrawing();
    const core::ComPtr<core::IValue> control =
        core::query<core::IValue>(document->getDrawingControl(core::narrow<int32_t>(drawing->getId())));
    if (control)
        out.setIValue(control.get());
    else
        out.clear();
    return true;
}

bool SpreadsheetDocumentDrawing::getValueTypeProperty(int, core::GenericValue& out)
{
    core::TypeDomainPattern pattern;
    if (!getValueType(pattern)) return false;
    out.assign(core::create_type_domain_val(pattern));
    return true;
}

bool SpreadsheetDocumentDrawing::setValueTypeProperty(int, const core::GenericValue& value)
{
    refuseInCompactMode(getDocument().get());
    const core::ComPtr<core::ITypeDescription> description = core::query<core::ITypeDescription>(value.getIValue());
    // The value must be a type description object; this row has no reset branch.
    if (!description) core::property_type_mismatch();
    setValueType(description->getTypePattern());
    return true;
}

bool SpreadsheetDocumentDrawing::getFormatTextProperty(int row, core::GenericValue& out)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return false;
    core::LocalWString text;
    // Any row other than Format and EditFormat is treated as the mask, here and in the setter, so
    // the table must route just these three rows to the pair.
    const bool found = row == p::Format ? getFormat(text) : row == p::EditFormat ? getEditFormat(text) : getMask(text);
    if (!found) return false;
    out.setString(localText(*document, text));
    return true;
}

bool SpreadsheetDocumentDrawing::setFormatTextProperty(int row, const core::GenericValue& value)
{
    const core::ComPtr<ITabraDocument> document = requireChangeableDocument();
    if (value.isUndefined()) {
        row == p::Format ? resetFormat() : row == p::EditFormat ? resetEditFormat() : resetMask();
        return true;
    }
    // The type is checked before the stored text is read, so a refused value changes nothing.
    const std::u16string text = requireString(value);
    // Kept as it always was: from this version on, a document without a language code keeps only
    // the current language's text (stored documents rely on it).
    core::LocalWString stored;
    const bool startEmpty =
        core::settings().compatibilityVersion() > kLanguageCodeVersion && !document->hasLanguageCode();
    // Reading the present text first lets putLocalText build on its other languages. With
    // startEmpty the read is skipped and the written text replaces them all.
    if (!startEmpty) row == p::Format ? getFormat(stored) : row == p::EditFormat ? getEditFormat(stored) : getMask(stored);
    putLocalText(*document, stored, text);
    row == p::Format ? setFormat(stored) : row == p::EditFormat ? setEditFormat(stored) : setMask(stored);
    return true;
}

// The drawing's edges in millimetres: a comment's from the rectangle the document reports for it,
// every other drawing's from its two cell corners.
SpreadsheetDocumentDrawing::MillimetreEdges SpreadsheetDocumentDrawing::edgesOf(IDocumentOperations& operations,
                                                                                 const CellArea& area,
                                                                                 const core::Rect* commentRect)
{
    // Both sources give document units, and the return converts the two corners to millimetres.
    // The first corner is left and top, the second right and bottom, an order the geometry getter
    // and setter depend on.
    core::Point first{};
    core::Point second{};
    if (commentRect) {
        first = {commentRect->left, commentRect->top};
        second = {commentRect->right, commentRect->bottom};
    } else {
        operations.cellToDocumentPoint(first, area.first);
        operations.cellToDocumentPoint(second, area.second);
    }
    return {operations.documentPointToMillimetres(first), operations.documentPointToMillimetres(second)};
}

core::ComPtr<IDocumentOperations> SpreadsheetDocumentDrawing::documentOperations()
{
    // Asked of the handle on each call. The geometry rows test the result for null and treat that
    // as an object with nothing to place.
    return core::query<IDocumentOperations>(handle_.get());
}

std::optional<core::Rect> SpreadsheetDocumentDrawing::commentRect(const DrawingItem& drawing)
{
    // An empty result means the drawing is no comment, and callers then use the cell corners. A
    // comment gives a rectangle even when no document is at hand.
    if (drawing.getDrawingType() != kCommentDrawing) return std::nullopt;
    const core::ComPtr<ITabraDocument> document = getDocument();
    core::Rect rect;
    // The lookup uses the bound drawing and not the argument, so callers must pass that same
    // drawing, as both geometry methods do.
    if (document) document->getObjectViewRect(rect, static_cast<IDrawingItem*>(drawing_.get()));
    return rect;
}

bool SpreadsheetDocumentDrawing::getGeometryProperty(int row, core::GenericValue& out)
{
    // Set before anything can be missing: an unbound object reads 0 for all four rows and the read
    // succeeds. That is why drawing_ is used directly here and not requireDrawing.
    out.setNumeric(core::Numeric(0));
    const core::ComPtr<IDocumentOperations> operations = documentOperations();
    const core::ComPtr<DrawingItem> drawing = drawing_;
    if (!operations || !drawing) return true;
    CellArea area;
    getArea(area);
    const std::optional<core::Rect> comment = commentRect(*drawing);
    const MillimetreEdges edges = edgesOf(*operations, area, comment ? &*comment : nullptr);
    // Width and Height are differences of the edges: with a left edge at 20 and a right edge at
    // 65, Left gives 20 and Width gives 45.
    const double millimetres = row == p::Left    ? edges.first.x
                               : row == p::Top   ? edges.first.y
                               : row == p::Width ? edges.second.x - edges.first.x
                                                 : edges.second.y - edges.first.y;
    out.setNumeric(core::Numeric::fromDouble(millimetres));
    return true;
}

bool SpreadsheetDocumentDrawing::setGeometryProperty(int row, const core::GenericValue& value)
{
    requireChangeableDocument();
    if (!value.isNumber()) core::property_type_mismatch();
    const double given = value.getNumeric().toDouble();
    // Written as a negated comparison so that a value that is not a number fails too, since
    // comparing it gives false. The limit applies to the magnitude: 100000 and -100000 pass,
    // 100000.5 is refused.
    if (!(std::abs(given) <= kMaxGeometryMillimetres)) core::property_value_mismatch();
    const core::ComPtr<IDocumentOperations> operations = documentOperations();
    const core::ComPtr<DrawingItem> drawing = drawing_;
    // Without operations or a drawing the assignment is accepted and does nothing, but only after
    // the value has passed its checks.
    if (!operations || !drawing) return true;
    CellArea area;
    getArea(area);
    const std::optional<core::Rect> comment = commentRect(*drawing);
    MillimetreEdges edges = edgesOf(*operations, area, comment ? &*comment : nullptr);
    switch (row) {
    case p::Left: {
        // Moving shifts both edges by the same amount, so the width is kept: with edges 20 and 65,
        // writing 30 gives a shift of 10 and edges 30 and 75. Top does the same vertically.
        const double shift = given - edges.first.x;
        edges.first.x += shift;
        edges.second.x += shift;
        break;
    }
    case p::Top: {
        const double shift = given - edges.first.y;
        edges.first.y += shift;
        edges.second.y += shift;
        break;
    }
    case p::Width:
        // Resizing keeps the left edge and moves the right one: with the left edge at 20, a width
        // of 50 puts the right edge at 70. Height works the same way from the top edge.
        edges.second.x = edges.first.x + given;
        break;
    default:
        edges.second.y = edges.first.y + given;
        break;
    }
    const core::Point first = operations->millimetresToDocumentPoint(edges.first);
    const core::Point second = operations->millimetresToDocumentPoint(edges.second);
    // Starts as a copy because the comment branch overwrites only the four offsets and relies on
    // the rows and columns staying as they were.
    CellArea placed = area;
    if (comment) {
        // A comment keeps its cells; its sub-positions hold its place against the reported
        // rectangle and its size.
        placed.first.columnOffset = saturatingAdd(first.x, -int64_t{comment->right});
        placed.first.rowOffset = saturatingAdd(first.y, -int64_t{comment->top});
        // For a comment the second pair of offsets is its size: corners at x 300 and 500 give 200.
        // The subtraction is made in 64 bits so that negating a coordinate cannot overflow.
        placed.second.columnOffset = saturatingAdd(second.x, -int64_t{first.x});
        placed.second.rowOffset = saturatingAdd(second.y, -int64_t{first.y});
    } else {
        // Other drawings are anchored again from the new corners, so a move can change the cells
        // they start and end in.
        operations->documentPointToCell(placed.first, first);
        operations->documentPointToCell(placed.second, second);
    }
    // The one write of the method: both corners go in together, so no half-moved area is ever
    // stored.
    setArea(placed);
    return true;
}

// ---- Methods ------------------------------------------------------------------------------------

bool SpreadsheetDocumentDrawing::placeMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    requireChangeableDocument();
    // The argument must answer the area format interface; a missing or different one is a type
    // error raised before anything is moved.
    const core::ComPtr<IUnknown> area = queryArgumentInterface(arguments, 0, IAreaFormat::iid);
    if (!area) core::property_type_mismatch();
    place(area.get());
    return true;
}

bool SpreadsheetDocumentDrawing::setControlMethod(int methodIndex, core::GenericValue*, const core::ArgumentList& arguments)
{
    requireChangeableDocument();
    // The argument is checked before the extension, so a wrong type is an error even where the
    // call would otherwise do nothing.
    if (!queryArgumentInterface(arguments, 0, kControlTypeIid)) core::property_type_mismatch();
    // Without the drawing extension there is nothing to turn the control type into.
    if (!extension_.extension()) return true;
    raiseMethodNotImplemented(tableRow(drawingTables().methods, methodIndex)->name);
}

bool SpreadsheetDocumentDrawing::getSelectedItemsMethod(int methodIndex, core::GenericValue* result,
                                                        const core::ArgumentList&)
{
    // A caller that does not want the result gets success without the embedded object being looked
    // at.
    if (!result) return true;
    // The selection of an embedded object is the object's own.
    if (queryInterfaceOf(getObject().get(), kSelectionIid))
        raiseMethodNotImplemented(tableRow(drawingTables().methods, methodIndex)->name);
    // A drawing without a selection of its own gives a new empty array, so scripts can walk the
    // result without testing it first.
    const core::ComPtr<core::IArrayValue> items = createValueArray();
    if (!items) return false;
    result->setIValue(core::query<core::IValue>(items.get()).get());
    return true;
}

bool SpreadsheetDocumentDrawing::setSelectedItemsMethod(int methodIndex, core::GenericValue*,
                                                        const core::ArgumentList& arguments)
{
    requireChangeableDocument();
    // Reported as an error of parameter 0, and checked before the embedded object, so a wrong
    // argument is refused even for drawings that would ignore the items.
    if (!queryArgumentInterface(arguments, 0, kArrayIid)) core::parameter_type_mismatch(0);
    // Only an embedded object with a selection takes the items.
    if (!queryInterfaceOf(getObject().get(), kSelectionIid)) return true;
    raiseMethodNotImplemented(tableRow(drawingTables().methods, methodIndex)->name);
}

}  // namespace tabra

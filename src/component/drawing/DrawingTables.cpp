// The property and method rows of SpreadsheetDocumentDrawing: names, flags, value types and the
// operations of the drawing object behind them.
#include "component/drawing/DrawingTables.h"

#include "component/drawing/DrawingPropertyIndex.h"
#include "component/drawing/SpreadsheetDocumentDrawing.h"
#include "component/enums/EnumerationIds.h"
#include "component/scripting/PlatformValueTypes.h"
#include "core/TypeIds.h"

namespace tabra {

namespace {

namespace p = drawing_property;
using D = SpreadsheetDocumentDrawing;
using Row = PropertyDescriptor;

// A default-made pattern, used by rows that name no single value type, such as Details, Value and
// Object, and by methods without a result.
core::TypeDomainPattern any() { return {}; }
// A pattern made from one type identifier, for rows whose values have a single type.
core::TypeDomainPattern typed(const GUID& typeId) { return core::TypeDomainPattern(typeId); }

// A row joins its index, its English and Russian names, a getter, a setter where there is one, and
// the value type. DrawingType, Object and Control are given without a setter. Rows that share a
// handler are told apart by the row number the handler receives: the four borders all use
// getBorderProperty, which gets 23 for LeftBorder and 26 for BottomBorder. Rows flagged
// kContextFromValue are the ones for which getPropContextDef reads the value to find the context.
// Which kinds of drawing offer a row is not decided here but in the property rules.
const Row kProperties[] = {
    {p::Text, {u"Text", u"Текст"}, &D::getTextProperty, &D::setTextProperty, typed(core::kStringTypeId)},
    {p::Details, {u"Details", u"Расшифровка"}, &D::getProperty, &D::setProperty, any()},
    {p::VerticalAlign, {u"VerticalAlign", u"ВертикальноеПоложение"}, &D::getProperty, &D::setProperty,
     typed(kVerticalAlign.valueType)},
    {p::HorizontalAlign, {u"HorizontalAlign", u"ГоризонтальноеПоложение"}, &D::getProperty, &D::setProperty,
     typed(kHorizontalAlign.valueType)},
    {p::Print, {u"Print", u"ВыводитьНаПечать"}, &D::getProperty, &D::setProperty, typed(core::kBooleanTypeId)},
    {p::BackColor, {u"BackColor", u"ЦветФона"}, &D::getColorProperty, &D::setColorProperty, typed(core::kColorTypeId)},
    {p::TextColor, {u"TextColor", u"ЦветТекста"}, &D::getColorProperty, &D::setColorProperty, typed(core::kColorTypeId)},
    {p::Pattern, {u"Pattern", u"Узор"}, &D::getProperty, &D::setProperty,
     typed(enums::kSpreadsheetDocumentPatternTypeIds.valueType)},
    {p::PatternColor, {u"PatternColor", u"ЦветУзора"}, &D::getColorProperty, &D::setColorProperty,
     typed(core::kColorTypeId)},
    {p::Line, {u"Line", u"Линия"}, &D::getLineProperty, &D::setLineProperty, typed(core::kLineTypeId)},
    {p::LineColor, {u"LineColor", u"ЦветЛинии"}, &D::getColorProperty, &D::setColorProperty, typed(core::kColorTypeId)},
    {p::Font, {u"Font", u"Шрифт"}, &D::getProperty, &D::setProperty, typed(core::kFontTypeId)},
    {p::DrawingType, {u"DrawingType", u"ТипРисунка"}, &D::getDrawingTypeProperty,
     typed(enums::kSpreadsheetDocumentDrawingTypeIds.valueType)},
    {p::TextPlacement, {u"TextPlacement", u"РазмещениеТекста"}, &D::getProperty, &D::setProperty,
     typed(enums::kSpreadsheetDocumentTextPlacementTypeIds.valueType)},
    {p::MarkNegatives, {u"MarkNegatives", u"ВыделятьОтрицательные"}, &D::getProperty, &D::setProperty,
     typed(core::kBooleanTypeId)},
    {p::TextOrientation, {u"TextOrientation", u"ОриентацияТекста"}, &D::getProperty, &D::setProperty,
     typed(core::kNumberTypeId)},
    {p::AutoSize, {u"AutoSize", u"АвтоРазмер"}, &D::getProperty, &D::setProperty, typed(core::kBooleanTypeId)},
    {p::Protection, {u"Protection", u"Защита"}, &D::getProperty, &D::setProperty, typed(core::kBooleanTypeId)},
    {p::Object, {u"Object", u"Объект"}, &D::getObjectProperty, any(), kContextFromValue},
    {p::HyperLink, {u"HyperLink", u"ГиперСсылка"}, &D::getProperty, &D::setProperty, typed(core::kBooleanTypeId)},
    {p::Picture, {u"Picture", u"Картинка"}, &D::getPictureProperty, &D::setPictureProperty,
     typed(core::kPictureTypeId)},
    {p::PictureSize, {u"PictureSize", u"РазмерКартинки"}, &D::getPictureSizeProperty, &D::setPictureSizeProperty,
     typed(kPictureSize.valueType)},
    {p::Name, {u"Name", u"Имя"}, &D::getNameProperty, &D::setNameProperty, typed(core::kStringTypeId)},
    {p::LeftBorder, {u"LeftBorder", u"ГраницаСлева"}, &D::getBorderProperty, &D::setBorderProperty,
     typed(core::kBooleanTypeId)},
    {p::TopBorder, {u"TopBorder", u"ГраницаСверху"}, &D::getBorderProperty, &D::setBorderProperty,
     typed(core::kBooleanTypeId)},
    {p::RightBorder, {u"RightBorder", u"ГраницаСправа"}, &D::getBorderProperty, &D::setBorderProperty,
     typed(core::kBooleanTypeId)},
    {p::BottomBorder, {u"BottomBorder", u"ГраницаСнизу"}, &D::getBorderProperty, &D::setBorderProperty,
     typed(core::kBooleanTypeId)},
    {p::Value, {u"Value", u"Значение"}, &D::getValueProperty, &D::setValueProperty, any()},
    {p::ContainsValue, {u"ContainsValue", u"СодержитЗначение"}, &D::getContainsValueProperty,
     &D::setContainsValueProperty, typed(core::kBooleanTypeId)},
    {p::Control, {u"Control", u"ЭлементУправления"}, &D::getControlProperty, any(), kNotOnClient},
    {p::ValueType, {u"ValueType", u"ТипЗначения"}, &D::getValueTypeProperty, &D::setValueTypeProperty,
     typed(core::kTypeDescriptionTypeId)},
    {p::Format, {u"Format", u"Формат"}, &D::getFormatTextProperty, &D::setFormatTextProperty,
     typed(core::kStringTypeId)},
    {p::Left, {u"Left", u"Лево"}, &D::getGeometryProperty, &D::setGeometryProperty, typed(core::kNumberTypeId),
     kContextFromValue},
    {p::Top, {u"Top", u"Верх"}, &D::getGeometryProperty, &D::setGeometryProperty, typed(core::kNumberTypeId),
     kContextFromValue},
    {p::Width, {u"Width", u"Ширина"}, &D::getGeometryProperty, &D::setGeometryProperty, typed(core::kNumberTypeId),
     kContextFromValue},
    {p::Height, {u"Height", u"Высота"}, &D::getGeometryProperty, &D::setGeometryProperty, typed(core::kNumberTypeId),
     kContextFromValue},
    {p::AutoMarkIncomplete, {u"AutoMarkIncomplete", u"АвтоОтметкаНезаполненного"}, &D::getProperty, &D::setProperty,
     typed(core::kBooleanTypeId)},
    {p::MarkIncomplete, {u"MarkIncomplete", u"ОтметкаНезаполненного"}, &D::getProperty, &D::setProperty,
     typed(core::kBooleanTypeId)},
    {p::Indent, {u"Indent", u"Отступ"}, &D::getProperty, &D::setProperty, typed(core::kNumberTypeId)},
    {p::FillType, {u"FillType", u"Заполнение"}, &D::getProperty, &D::setProperty,
     typed(enums::kSpreadsheetDocumentAreaFillTypeIds.valueType)},
    {p::Parameter, {u"Parameter", u"Параметр"}, &D::getProperty, &D::setProperty, typed(core::kStringTypeId)},
    {p::DetailsParameter, {u"DetailsParameter", u"ПараметрРасшифровки"}, &D::getProperty, &D::setProperty,
     typed(core::kStringTypeId)},
    {p::EditFormat, {u"EditFormat", u"ФорматРедактирования"}, &D::getFormatTextProperty, &D::setFormatTextProperty,
     typed(core::kStringTypeId)},
    {p::Mask, {u"Mask", u"Маска"}, &D::getFormatTextProperty, &D::setFormatTextProperty, typed(core::kStringTypeId)},
};
// Catches a row added to the enum but not to the table, or the reverse. It compares lengths alone,
// so two rows swapped or one index used twice would still compile; keep the table in the order of
// the enum.
static_assert(std::size(kProperties) == p::kCount);

// The method names as pairs of English and Russian; the table rows below refer to them by these
// constants.
constexpr core::Term kPlaceTerm{u"Place", u"Расположить"};
constexpr core::Term kSetControlTerm{u"SetControl", u"УстановитьЭлементУправления"};
constexpr core::Term kGetSelectedItemsTerm{u"GetSelectedItems", u"ПолучитьВыделенныеЭлементы"};
constexpr core::Term kSetSelectedItemsTerm{u"SetSelectedItems", u"УстановитьВыделенныеЭлементы"};
// Names for the plain bool that tells whether a method gives a value back, so that a table row can
// be read without knowing the order of its fields.
constexpr bool kResult = true;
constexpr bool kNoResult = false;
// The row flag of Place and SetControl.
constexpr bool kRefusedOnClient = true;
// The value for the two selected-items methods; it is the counterpart of the flag above.
constexpr bool kAllowedOnClient = false;

// GetSelectedItems is the one method with a result, and its row names an array as the type. The
// other three are marked as giving nothing and carry the open pattern. A new method needs an enum
// value, a changed kCount, a row here and a member function with the same signature as the present
// four: the method index, a result pointer and the argument list.
const MethodDescriptor kMethods[] = {
    {drawing_method::Place, kPlaceTerm, &D::placeMethod, kNoResult, any(), kRefusedOnClient, 1},
    {drawing_method::SetControl, kSetControlTerm, &D::setControlMethod, kNoResult, any(), kRefusedOnClient, 1},
    {drawing_method::GetSelectedItems, kGetSelectedItemsTerm, &D::getSelectedItemsMethod, kResult,
     typed(core::kArrayTypeId), kAllowedOnClient, 0},
    {drawing_method::SetSelectedItems, kSetSelectedItemsTerm, &D::setSelectedItemsMethod, kNoResult, any(),
     kAllowedOnClient, 1},
};
// As with the properties, this compares the number of rows and not their order or their indexes.
static_assert(std::size(kMethods) == drawing_method::kCount);

}  // namespace

// Both arrays have static storage, so a table that refers to them stays valid for as long as the
// program runs. The property rows call functions that are not constexpr and may therefore be
// filled at start-up; a static initialiser in another source file must not count on their contents
// being ready. The drawing's constructor hands these tables to its base class, and
// getPropContextDef asks for them again to look up a row's flags.
TypeTables drawingTables() { return {kProperties, kMethods}; }

}  // namespace tabra

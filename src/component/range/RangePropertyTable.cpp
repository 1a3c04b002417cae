// The 58 property rows of SpreadsheetDocumentRange: name, access, declared value type, and the
// getter and setter of the range class.
#include "component/enums/EnumerationIds.h"
#include "component/range/RangePropertyIndex.h"
#include "component/range/RangeTables.h"
#include "component/range/SpreadsheetDocumentRange.h"
#include "component/scripting/PlatformValueTypes.h"
#include "core/TypeIds.h"

namespace tabra {

namespace {

namespace p = range_property;
using R = SpreadsheetDocumentRange;
using Row = PropertyDescriptor;

core::TypeDomainPattern typed(const GUID& typeId) { return core::TypeDomainPattern(typeId); }

const core::TypeDomainPattern kAnyType;
const core::TypeDomainPattern kNumber = typed(core::kNumberTypeId);
const core::TypeDomainPattern kBoolean = typed(core::kBooleanTypeId);
const core::TypeDomainPattern kString = typed(core::kStringTypeId);

const Row kProperties[kRangePropertyCount] = {
    {p::Text, {u"Text", u"Текст"}, &R::readText, &R::writeText, kString},
    {p::Details, {u"Details", u"Расшифровка"}, &R::readDetails, &R::writeDetails, kAnyType},
    {p::DetailsUse, {u"DetailsUse", u"ИспользованиеРасшифровки"}, &R::readEnumeration, &R::writeEnumeration, typed(enums::kSpreadsheetDocumentDetailUseIds.valueType)},
    {p::Font, {u"Font", u"Шрифт"}, &R::readFont, &R::writeFont, typed(core::kFontTypeId)},
    {p::VerticalAlign, {u"VerticalAlign", u"ВертикальноеПоложение"}, &R::readEnumeration, &R::writeEnumeration, typed(kVerticalAlign.valueType)},
    {p::HorizontalAlign, {u"HorizontalAlign", u"ГоризонтальноеПоложение"}, &R::readEnumeration, &R::writeEnumeration, typed(kHorizontalAlign.valueType)},
    {p::BySelectedColumns, {u"BySelectedColumns", u"ПоВыделеннымКолонкам"}, &R::readBoolean, &R::writeBoolean, kBoolean},
    {p::TextPlacement, {u"TextPlacement", u"РазмещениеТекста"}, &R::readEnumeration, &R::writeEnumeration, typed(enums::kSpreadsheetDocumentTextPlacementTypeIds.valueType)},
    {p::MarkNegatives, {u"MarkNegatives", u"ВыделятьОтрицательные"}, &R::readBoolean, &R::writeBoolean, kBoolean},
    {p::BackColor, {u"BackColor", u"ЦветФона"}, &R::readColor, &R::writeColor, typed(core::kColorTypeId)},
    {p::BorderColor, {u"BorderColor", u"ЦветРамки"}, &R::readColor, &R::writeColor, typed(core::kColorTypeId)},
    {p::TextColor, {u"TextColor", u"ЦветТекста"}, &R::readColor, &R::writeColor, typed(core::kColorTypeId)},
    {p::RowHeight, {u"RowHeight", u"ВысотаСтроки"}, &R::readSize, &R::writeSize, kNumber},
    {p::AutoRowHeight, {u"AutoRowHeight", u"АвтоВысотаСтроки"}, &R::readSize, &R::writeSize, kBoolean},
    {p::ColumnWidth, {u"ColumnWidth", u"ШиринаКолонки"}, &R::readSize, &R::writeSize, kNumber},
    {p::Protection, {u"Protection", u"Защита"}, &R::readBoolean, &R::writeBoolean, kBoolean},
    {p::TextOrientation, {u"TextOrientation", u"ОриентацияТекста"}, &R::readTextOrientation, &R::writeTextOrientation, kNumber},
    {p::Pattern, {u"Pattern", u"Узор"}, &R::readEnumeration, &R::writeEnumeration, typed(enums::kSpreadsheetDocumentPatternTypeIds.valueType)},
    {p::PatternColor, {u"PatternColor", u"ЦветУзора"}, &R::readColor, &R::writeColor, typed(core::kColorTypeId)},
    {p::Visible, {u"Visible", u"Видимость"}, &R::readBoolean, &R::writeBoolean, kBoolean},
    {p::Comment, {u"Comment", u"Примечание"}, &R::readComment, typed(kSpreadsheetDocumentDrawingType.typeId)},
    {p::Name, {u"Name", u"Имя"}, &R::readName, &R::writeName, kString},
    {p::Value, {u"Value", u"Значение"}, &R::readValue, &R::writeValue, kAnyType},
    {p::ContainsValue, {u"ContainsValue", u"СодержитЗначение"}, &R::readBoolean, &R::writeBoolean, kBoolean},
    {p::Control, {u"Control", u"ЭлементУправления"}, &R::readControl, kAnyType},
    {p::ValueType, {u"ValueType", u"ТипЗначения"}, &R::readValueType, &R::writeValueType, typed(core::kTypeDescriptionTypeId)},
    {p::StayWithNext, {u"StayWithNext", u"ВместеСоСледующим"}, &R::readPageFlag, &R::writePageFlag, kBoolean},
    {p::PageTop, {u"PageTop", u"НачалоСтраницы"}, &R::readPageFlag, &R::writePageFlag, kBoolean},
    {p::PageBottom, {u"PageBottom", u"КонецСтраницы"}, &R::readPageFlag, &R::writePageFlag, kBoolean},
    {p::Format, {u"Format", u"Формат"}, &R::readFormat, &R::writeFormat, kString},
    {p::LeftBorder, {u"LeftBorder", u"ГраницаСлева"}, &R::readBorder, &R::writeBorder, typed(core::kLineTypeId)},
    {p::TopBorder, {u"TopBorder", u"ГраницаСверху"}, &R::readBorder, &R::writeBorder, typed(core::kLineTypeId)},
    {p::RightBorder, {u"RightBorder", u"ГраницаСправа"}, &R::readBorder, &R::writeBorder, typed(core::kLineTypeId)},
    {p::BottomBorder, {u"BottomBorder", u"ГраницаСнизу"}, &R::readBorder, &R::writeBorder, typed(core::kLineTypeId)},
    {p::Hyperlink, {u"Hyperlink", u"Гиперссылка"}, &R::readBoolean, &R::writeBoolean, kBoolean},
    {p::AreaType, {u"AreaType", u"ТипОбласти"}, &R::readAreaType, typed(enums::kSpreadsheetDocumentCellAreaTypeIds.valueType)},
    {p::Left, {u"Left", u"Лево"}, &R::readPosition, kNumber},
    {p::Right, {u"Right", u"Право"}, &R::readPosition, kNumber},
    {p::Top, {u"Top", u"Верх"}, &R::readPosition, kNumber},
    {p::Bottom, {u"Bottom", u"Низ"}, &R::readPosition, kNumber},
    {p::AutoMarkIncomplete, {u"AutoMarkIncomplete", u"АвтоОтметкаНезаполненного"}, &R::readBoolean, &R::writeBoolean, kBoolean},
    {p::MarkIncomplete, {u"MarkIncomplete", u"ОтметкаНезаполненного"}, &R::readBoolean, &R::writeBoolean, kBoolean},
    {p::Indent, {u"Indent", u"Отступ"}, &R::readCount, &R::writeCount, kNumber},
    {p::AutoIndent, {u"AutoIndent", u"АвтоОтступ"}, &R::readCount, &R::writeCount, kNumber},
    {p::FillType, {u"FillType", u"Заполнение"}, &R::readEnumeration, &R::writeEnumeration, typed(enums::kSpreadsheetDocumentAreaFillTypeIds.valueType)},
    {p::Parameter, {u"Parameter", u"Параметр"}, &R::readParameter, &R::writeString, kString},
    {p::DetailsParameter, {u"DetailsParameter", u"ПараметрРасшифровки"}, &R::readString, &R::writeString, kString},
    {p::PictureParameter, {u"PictureParameter", u"ПараметрКартинки"}, &R::readString, &R::writeString, kString},
    {p::EditFormat, {u"EditFormat", u"ФорматРедактирования"}, &R::readFormat, &R::writeFormat, kString},
    {p::ColumnSizeChangeMode, {u"ColumnSizeChangeMode", u"РежимИзмененияРазмераКолонки"}, &R::readEnumeration, &R::writeEnumeration, typed(kColumnSizeChangeMode.valueType)},
    {p::Mask, {u"Mask", u"Маска"}, &R::readFormat, &R::writeFormat, kString},
    {p::Picture, {u"Picture", u"Картинка"}, &R::readPicture, &R::writePicture, typed(core::kPictureTypeId)},
    {p::PictureSize, {u"PictureSize", u"РазмерКартинки"}, &R::readEnumeration, &R::writeEnumeration, typed(kPictureSize.valueType)},
    {p::PictureHorizontalAlign, {u"PictureHorizontalAlign", u"ГоризонтальноеПоложениеКартинки"}, &R::readEnumeration, &R::writeEnumeration, typed(kHorizontalAlign.valueType)},
    {p::PictureVerticalAlign, {u"PictureVerticalAlign", u"ВертикальноеПоложениеКартинки"}, &R::readEnumeration, &R::writeEnumeration, typed(kVerticalAlign.valueType)},
    {p::TextPositionRelativeToPicture, {u"TextPositionRelativeToPicture", u"ПоложениеТекстаОтносительноКартинки"}, &R::readEnumeration, &R::writeEnumeration, typed(kTextPositionToPicture.valueType)},
    {p::HorizontalStretch, {u"HorizontalStretch", u"РастягиватьПоГоризонтали"}, &R::readSize, &R::writeSize, kBoolean},
    {p::WidthWeightFactor, {u"WidthWeightFactor", u"ВесовойКоэффициентШирины"}, &R::readSize, &R::writeSize, kNumber},
};

}  // namespace

std::span<const PropertyDescriptor, kRangePropertyCount> rangeProperties() noexcept { return kProperties; }

}  // namespace tabra

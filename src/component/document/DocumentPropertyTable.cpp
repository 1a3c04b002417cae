// The 61 property rows of SpreadsheetDocument: name (and the one alias), access, value type,
// flags, and the getter and setter of the document class.
#include "component/document/DocumentPropertyIndex.h"
#include "component/document/DocumentTables.h"
#include "component/document/DocumentValueTypes.h"
#include "component/document/DocumentScriptObject.h"
#include "component/enums/EnumerationIds.h"
#include "core/TypeIds.h"

namespace tabra {

namespace {

namespace p = document_property;
using C = DocumentScriptObject;
using Row = PropertyDescriptor;

core::TypeDomainPattern typed(const GUID& typeId) { return core::TypeDomainPattern(typeId); }

const core::TypeDomainPattern kNumber = typed(core::kNumberTypeId);
const core::TypeDomainPattern kBoolean = typed(core::kBooleanTypeId);
const core::TypeDomainPattern kString = typed(core::kStringTypeId);
const core::TypeDomainPattern kColor = typed(core::kColorTypeId);
const core::TypeDomainPattern kRange = typed(kSpreadsheetDocumentRangeType.typeId);

constexpr unsigned kObject = kContextFromValue;
constexpr unsigned kServerObject = kContextFromValue | kNotOnClient;

const Row kProperties[kDocumentPropertyCount] = {
    {p::TableWidth, {u"TableWidth", u"ШиринаТаблицы"}, &C::readTableWidth, kNumber},
    {p::TableHeight, {u"TableHeight", u"ВысотаТаблицы"}, &C::readTableHeight, kNumber},
    {p::ReadOnly, {u"ReadOnly", u"ТолькоПросмотр"}, &C::readReadOnly, &C::writeReadOnly, kBoolean},
    {p::Protection, {u"Protection", u"Защита"}, &C::readProtection, &C::writeProtection, kBoolean},
    {p::CurrentArea, {u"CurrentArea", u"ТекущаяОбласть"}, &C::readCurrentArea, &C::writeCurrentArea, kRange},
    {p::ShowGrid, {u"ShowGrid", u"ОтображатьСетку"}, &C::getViewProperty, &C::setViewProperty, kBoolean},
    {p::ShowHeaders, {u"ShowHeaders", u"ОтображатьЗаголовки"}, &C::getViewProperty, &C::setViewProperty, kBoolean},
    {p::FixedTop, {u"FixedTop", u"ФиксацияСверху"}, &C::getViewProperty, &C::setViewProperty, kNumber},
    {p::FixedLeft, {u"FixedLeft", u"ФиксацияСлева"}, &C::getViewProperty, &C::setViewProperty, kNumber},
    {p::PrintParametersKey, {u"PrintParametersKey", u"КлючПараметровПечати"}, &C::readPrintParametersKey,
     &C::writePrintParametersKey, kString},
    {p::PrintParametersName, {u"PrintParametersName", u"ИмяПараметровПечати"}, &C::readPrintParametersKey,
     &C::writePrintParametersKey, kString},
    {p::WindowOptionsKey, {u"WindowOptionsKey", u"КлючСохраненияПоложенияОкна"}, &C::readWindowOptionsKey,
     &C::writeWindowOptionsKey, kString},
    {p::WindowOptionsName, {u"WindowOptionsName", u"ИмяСохраненияПоложенияОкна"}, &C::readWindowOptionsKey,
     &C::writeWindowOptionsKey, kString},
    {p::BlackAndWhiteView, {u"BlackAndWhiteView", u"ЧерноБелыйПросмотр"}, &C::getViewProperty, &C::setViewProperty, kBoolean},
    {p::StepDirection, {u"StepDirection", u"НаправлениеПерехода"}, &C::readStepDirection, &C::writeStepDirection,
     typed(enums::kSpreadsheetDocumentStepDirectionTypeIds.valueType)},
    {p::BackgroundPicture, {u"BackgroundPicture", u"ФоноваяКартинка"}, &C::readBackgroundPicture, &C::writeBackgroundPicture,
     typed(core::kPictureTypeId)},
    {p::TotalsRight, {u"TotalsRight", u"ИтогиСправа"}, &C::getTotalsProperty, &C::setTotalsProperty, kBoolean},
    {p::TotalsBelow, {u"TotalsBelow", u"ИтогиСнизу"}, &C::getTotalsProperty, &C::setTotalsProperty, kBoolean},
    {p::FixedBackground, {u"FixedBackground", u"ФиксированныйФон"}, &C::readFixedBackground, &C::writeFixedBackground, kBoolean},
    {p::Drawings, {u"Drawings", u"Рисунки"}, &C::readDrawings, typed(kSpreadsheetDocumentDrawingCollectionType.typeId),
     kObject},
    {p::Parameters, {u"Parameters", u"Параметры"}, &C::readParameters,
     typed(kSpreadsheetDocumentTemplateParametersType.typeId), kServerObject},
    {p::Areas, {u"Areas", u"Области"}, &C::readAreas, typed(kSpreadsheetDocumentAreaCollectionType.typeId), kObject},
    {p::GroupBackColor, {u"GroupBackColor", u"ЦветФонаГруппировки"}, &C::getServiceColorProperty,
     &C::setServiceColorProperty, kColor},
    {p::GroupTextColor, {u"GroupTextColor", u"ЦветТекстаГруппировки"}, &C::getServiceColorProperty,
     &C::setServiceColorProperty, kColor},
    {p::HeaderBackColor, {u"HeaderBackColor", u"ЦветФонаЗаголовков"}, &C::getServiceColorProperty,
     &C::setServiceColorProperty, kColor},
    {p::HeaderTextColor, {u"HeaderTextColor", u"ЦветТекстаЗаголовков"}, &C::getServiceColorProperty,
     &C::setServiceColorProperty, kColor},
    {p::SaveViewProperties, {u"SaveViewProperties", u"СохранятьСвойстваОтображения"}, &C::readSaveViewProperties,
     &C::writeSaveViewProperties, kBoolean},
    {p::PageOrientation, {u"PageOrientation", u"ОриентацияСтраницы"}, &C::getDocumentProperty, &C::setDocumentProperty,
     typed(kPageOrientationTypeId)},
    {p::PrintScale, {u"PrintScale", u"МасштабПечати"}, &C::getDocumentProperty, &C::setDocumentProperty, kNumber},
    {p::Collate, {u"Collate", u"РазборПоКопиям"}, &C::getDocumentProperty, &C::setDocumentProperty, kBoolean},
    {p::LeftMargin, {u"LeftMargin", u"ПолеСлева"}, &C::getDocumentProperty, &C::setDocumentProperty, kNumber},
    {p::RightMargin, {u"RightMargin", u"ПолеСправа"}, &C::getDocumentProperty, &C::setDocumentProperty, kNumber},
    {p::TopMargin, {u"TopMargin", u"ПолеСверху"}, &C::getDocumentProperty, &C::setDocumentProperty, kNumber},
    {p::BottomMargin, {u"BottomMargin", u"ПолеСнизу"}, &C::getDocumentProperty, &C::setDocumentProperty, kNumber},
    {p::HeaderSize, {u"HeaderSize", u"РазмерКолонтитулаСверху"}, &C::getDocumentProperty, &C::setDocumentProperty, kNumber},
    {p::FooterSize, {u"FooterSize", u"РазмерКолонтитулаСнизу"}, &C::getDocumentProperty, &C::setDocumentProperty, kNumber},
    {p::FitToPage, {u"FitToPage", u"АвтоМасштаб"}, &C::getDocumentProperty, &C::setDocumentProperty, kBoolean},
    {p::BlackAndWhite, {u"BlackAndWhite", u"ЧерноБелаяПечать"}, &C::getDocumentProperty, &C::setDocumentProperty, kBoolean},
    {p::PrinterName, {u"PrinterName", u"ИмяПринтера"}, &C::getDocumentProperty, &C::setDocumentProperty, kString},
    {p::PerPage, {u"PerPage", u"ЭкземпляровНаСтранице"}, &C::getDocumentProperty, &C::setDocumentProperty, kNumber},
    {p::Copies, {u"Copies", u"КоличествоЭкземпляров"}, &C::getDocumentProperty, &C::setDocumentProperty, kNumber},
    {p::RepeatOnRowPrint, {u"RepeatOnRowPrint", u"ПовторятьПриПечатиСтроки"}, &C::getDocumentProperty, &C::setDocumentProperty, kRange},
    {p::RepeatOnColumnPrint, {u"RepeatOnColumnPrint", u"ПовторятьПриПечатиКолонки"}, &C::getDocumentProperty, &C::setDocumentProperty,
     kRange},
    {p::PrintArea, {u"PrintArea", u"ОбластьПечати"}, &C::getDocumentProperty, &C::setDocumentProperty, kRange},
    {p::Header, {u"Header", u"ВерхнийКолонтитул"}, &C::readHeaderFooter, typed(kSpreadsheetDocumentHeaderFooterType.typeId)},
    {p::Footer, {u"Footer", u"НижнийКолонтитул"}, &C::readHeaderFooter, typed(kSpreadsheetDocumentHeaderFooterType.typeId)},
    {p::EmbeddedTables, {u"EmbeddedTables", u"ВстроенныеТаблицы"}, &C::readEmbeddedTables,
     typed(kEmbeddedTableCollectionType.typeId), kServerObject},
    {p::LanguageCode, {u"LanguageCode", u"КодЯзыка"}, &C::readLanguageCode, &C::writeLanguageCode, kString, kNoPropertyFlags,
     {u"TemplateLanguageCode", u"КодЯзыкаМакета"}},
    {p::ShowGroups, {u"ShowGroups", u"ОтображатьГруппировки"}, &C::getViewProperty, &C::setViewProperty, kBoolean},
    {p::SelectedAreas, {u"SelectedAreas", u"ВыделенныеОбласти"}, &C::readSelectedAreas,
     typed(kSpreadsheetDocumentSelectedAreasType.typeId)},
    {p::Output, {u"Output", u"Вывод"}, &C::readOutput, &C::writeOutput, typed(kOutputUseTypeId)},
    {p::UsedFileName, {u"UsedFileName", u"ИспользуемоеИмяФайла"}, &C::readUsedFileName, &C::writeUsedFileName, kString},
    {p::PageSize, {u"PageSize", u"РазмерСтраницы"}, &C::getDocumentProperty, &C::setDocumentProperty, kString},
    {p::PageWidth, {u"PageWidth", u"ШиринаСтраницы"}, &C::getDocumentProperty, &C::setDocumentProperty, kNumber},
    {p::PageHeight, {u"PageHeight", u"ВысотаСтраницы"}, &C::getDocumentProperty, &C::setDocumentProperty, kNumber},
    {p::PrintAccuracy, {u"PrintAccuracy", u"ТочностьПечати"}, &C::getDocumentProperty, &C::setDocumentProperty,
     typed(enums::kPrintAccuracyIds.valueType)},
    {p::DuplexPrinting, {u"DuplexPrinting", u"ДвусторонняяПечать"}, &C::getDocumentProperty, &C::setDocumentProperty,
     typed(kDuplexPrintingTypeId)},
    {p::PagePlacementAlternation, {u"PagePlacementAlternation", u"ЧередованиеРасположенияСтраниц"},
     &C::getDocumentProperty, &C::setDocumentProperty, typed(kPagePlacementAlternationTypeId)},
    {p::Template, {u"Template", u"Макет"}, &C::readTemplate, &C::writeTemplate, kBoolean, kNotOnClient},
    {p::FirstPageNumber, {u"FirstPageNumber", u"НомерПервойСтраницы"}, &C::getDocumentProperty, &C::setDocumentProperty,
     kNumber},
    {p::TextDirection, {u"TextDirection", u"НаправлениеТекста"}, &C::readTextDirection, &C::writeTextDirection,
     typed(kTextDirectionTypeId)},
};

}  // namespace

std::span<const PropertyDescriptor, kDocumentPropertyCount> documentProperties() noexcept { return kProperties; }

TypeTables documentTables() noexcept { return {documentProperties(), documentMethods()}; }

}  // namespace tabra

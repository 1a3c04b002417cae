#include "component/document/DocumentParameterDescriptions.h"

#include <span>
#include <utility>

#include "component/document/DocumentMethodTerms.h"
#include "component/document/DocumentValueTypes.h"
#include "component/enums/EnumerationIds.h"
#include "component/scripting/TypeNames.h"
#include "core/AsyncCall.h"
#include "core/TypeIds.h"

namespace tabra {

namespace {

namespace methods = document_methods;

// ---- Parameter names ---------------------------------------------------------------------------

constexpr core::Term kFileName{u"FileName", u"ИмяФайла"};
constexpr core::Term kValuesReadingMode{u"ValuesReadingMode", u"СпособЧтенияЗначений"};
constexpr core::Term kStream{u"Stream", u"Поток"};
constexpr core::Term kSpreadsheetFileType{u"SpreadsheetFileType", u"ТипФайлаТаблицы"};
constexpr core::Term kAttachments{u"Attachments", u"Вложения"};
constexpr core::Term kNotifyDescription{u"NotifyDescription", u"ОписаниеОповещения"};
constexpr core::Term kDirectPrinting{u"DirectPrinting", u"ДиалогПечати"};
constexpr core::Term kTitle{u"Title", u"Заголовок"};
constexpr core::Term kActivating{u"Activating", u"Активизация"};
constexpr core::Term kAreaName{u"AreaName", u"ИмяОбласти"};
constexpr core::Term kFirstRowNumber{u"FirstRowNumber", u"НомерПервойСтроки"};
constexpr core::Term kFirstColumnNumber{u"FirstColumnNumber", u"НомерПервойКолонки"};
constexpr core::Term kLastRowNumber{u"LastRowNumber", u"НомерПоследнейСтроки"};
constexpr core::Term kLastColumnNumber{u"LastColumnNumber", u"НомерПоследнейКолонки"};
constexpr core::Term kLine{u"Line", u"Строка"};
constexpr core::Term kBeginning{u"Beginning", u"Начало"};
constexpr core::Term kWhere{u"Where", u"Где"};
constexpr core::Term kSearchByRows{u"SearchByRows", u"ИскатьПоСтрокам"};
constexpr core::Term kEntireCell{u"EntireCell", u"ЯчейкаЦеликом"};
constexpr core::Term kSearchForward{u"SearchForward", u"ИскатьВперед"};
constexpr core::Term kIgnoreCase{u"IgnoreCase", u"ИгнорироватьРегистр"};
constexpr core::Term kValue{u"Value", u"Значение"};
constexpr core::Term kSourceArea{u"SourceArea", u"ИсходнаяОбласть"};
constexpr core::Term kReceivingArea{u"ReceivingArea", u"ОбластьПриемник"};
constexpr core::Term kMove{u"Move", u"Сдвиг"};
constexpr core::Term kFillParameters{u"FillParameters", u"ЗаполнятьПараметры"};
constexpr core::Term kTable{u"Table", u"Таблица"};
constexpr core::Term kLevel{u"Level", u"Уровень"};
constexpr core::Term kGroupName{u"GroupName", u"ИмяГруппы"};
constexpr core::Term kIsOpen{u"IsOpen", u"Открыта"};
constexpr core::Term kTables{u"Tables", u"Таблицы"};
constexpr core::Term kWhetherGroupIsOpen{u"WhetherGroupIsOpen", u"ОткрытаЛиГруппа"};
constexpr core::Term kWidth{u"Width", u"Ширина"};
constexpr core::Term kWidthUse{u"WidthUse", u"ИспользованиеШирины"};
constexpr core::Term kStretch{u"Stretch", u"Растягивать"};

// ---- Accepted types ------------------------------------------------------------------------------

constexpr GUID kDocument = kSpreadsheetDocumentType.typeId;
constexpr GUID kRange = kSpreadsheetDocumentRangeType.typeId;
constexpr GUID kFileType = enums::kSpreadsheetDocumentFileTypeIds.valueType;
constexpr GUID kReadingMode = enums::kSpreadsheetDocumentValuesReadingModeIds.valueType;
constexpr GUID kShiftType = enums::kSpreadsheetDocumentShiftTypeIds.valueType;
constexpr GUID kWidthReduction = enums::kUseSpreadsheetDocumentWidthReductionIds.valueType;

// ---- Descriptions --------------------------------------------------------------------------------

// One parameter: its name, the type it accepts (and a second one, or none), its flags.
struct ParamSpec {
    core::Term name;
    GUID type;
    GUID alternative = core::kUUIDNull;
    bool required = false;
    bool secondFlag = false;
};

using Variant = std::span<const ParamSpec>;

constexpr ParamSpec kReadFromFile[] = {
    {.name = kFileName, .type = core::kStringTypeId, .required = true},
    {.name = kValuesReadingMode, .type = kReadingMode},
};
constexpr ParamSpec kReadFromStream[] = {
    {.name = kStream, .type = core::kStreamTypeId, .required = true},
    {.name = kValuesReadingMode, .type = kReadingMode},
    {.name = kSpreadsheetFileType, .type = kFileType},
};
constexpr ParamSpec kWriteToFile[] = {
    {.name = kFileName, .type = core::kStringTypeId, .required = true},
    {.name = kSpreadsheetFileType, .type = kFileType},
    {.name = kAttachments, .type = kPDFAttachmentCollectionTypeId},
};
constexpr ParamSpec kWriteToStream[] = {
    {.name = kStream, .type = core::kStreamTypeId, .required = true},
    {.name = kSpreadsheetFileType, .type = kFileType},
    {.name = kAttachments, .type = kPDFAttachmentCollectionTypeId},
};
constexpr ParamSpec kBeginWritingParams[] = {
    {.name = kNotifyDescription, .type = core::kNotifyDescriptionTypeId},
    {.name = kFileName, .type = core::kStringTypeId, .required = true},
    {.name = kSpreadsheetFileType, .type = kFileType},
    {.name = kAttachments, .type = kPDFAttachmentCollectionTypeId},
};
constexpr ParamSpec kPrintParams[] = {
    {.name = kDirectPrinting, .type = kPrintDialogChoiceTypeId},
};
constexpr ParamSpec kShowParams[] = {
    {.name = kTitle, .type = core::kStringTypeId},
    {.name = kFileName, .type = core::kStringTypeId},
    {.name = kActivating, .type = core::kBooleanTypeId},
};
constexpr ParamSpec kAreaByName[] = {
    {.name = kAreaName, .type = core::kStringTypeId, .required = true},
};
constexpr ParamSpec kAreaByNumbers[] = {
    {.name = kFirstRowNumber, .type = core::kNumberTypeId},
    {.name = kFirstColumnNumber, .type = core::kNumberTypeId},
    {.name = kLastRowNumber, .type = core::kNumberTypeId},
    {.name = kLastColumnNumber, .type = core::kNumberTypeId},
};
constexpr ParamSpec kFindTextParams[] = {
    {.name = kLine, .type = core::kStringTypeId, .required = true},
    {.name = kBeginning, .type = kRange},
    {.name = kWhere, .type = kRange},
    {.name = kSearchByRows, .type = core::kBooleanTypeId},
    {.name = kEntireCell, .type = core::kBooleanTypeId},
    {.name = kSearchForward, .type = core::kBooleanTypeId},
    {.name = kIgnoreCase, .type = core::kBooleanTypeId},
};
constexpr ParamSpec kFindValueParams[] = {
    {.name = kValue, .type = core::kAnyValueTypeId, .required = true},
    {.name = kBeginning, .type = kRange},
    {.name = kWhere, .type = kRange},
    {.name = kSearchByRows, .type = core::kBooleanTypeId},
    {.name = kSearchForward, .type = core::kBooleanTypeId},
};
constexpr ParamSpec kInsertAreaParams[] = {
    {.name = kSourceArea, .type = kRange, .required = true},
    {.name = kReceivingArea, .type = kRange},
    {.name = kMove, .type = kShiftType},
    {.name = kFillParameters, .type = core::kBooleanTypeId},
};
constexpr ParamSpec kDeleteAreaParams[] = {
    {.name = kSourceArea, .type = kRange, .required = true},
    {.name = kMove, .type = kShiftType},
};
constexpr ParamSpec kPutParams[] = {
    {.name = kTable, .type = kDocument, .alternative = core::kAnyValueTypeId, .required = true},
    {.name = kLevel, .type = core::kNumberTypeId},
    {.name = kGroupName, .type = core::kStringTypeId},
    {.name = kIsOpen, .type = core::kBooleanTypeId},
};
constexpr ParamSpec kCheckPutParams[] = {
    {.name = kTables, .type = core::kArrayTypeId, .alternative = kDocument, .required = true},
};
constexpr ParamSpec kCheckAttachmentParams[] = {
    {.name = kTables, .type = core::kArrayTypeId, .required = true},
};
constexpr ParamSpec kStartGroupParams[] = {
    {.name = kGroupName, .type = core::kStringTypeId},
    {.name = kWhetherGroupIsOpen, .type = core::kBooleanTypeId},
};
constexpr ParamSpec kShowGroupLevelParams[] = {
    {.name = kLevel, .type = core::kNumberTypeId, .required = true},
};
constexpr ParamSpec kCompactDocumentParams[] = {
    {.name = kWidth, .type = core::kNumberTypeId, .secondFlag = true},
    {.name = kWidthUse, .type = kWidthReduction, .secondFlag = true},
};
constexpr ParamSpec kSetHorizontalStretchParams[] = {
    {.name = kStretch, .type = core::kBooleanTypeId, .secondFlag = true},
};

// The parameters of one variant.
ParamVariant variant(Variant parameters)
{
    ParamVariant out;
    out.reserve(parameters.size());
    for (const ParamSpec& p : parameters) {
        core::TypeDomainPattern types(p.type);
        if (p.alternative != core::kUUIDNull) types.add(p.alternative);
        out.push_back(ParamDescriptor(p.name, p.required, p.secondFlag, std::move(types)));
    }
    return out;
}

MethodParams oneVariant(const core::Term& method, Variant only) { return {method.russian, {variant(only)}}; }
MethodParams twoVariants(const core::Term& method, Variant first, Variant second)
{
    return {method.russian, {variant(first), variant(second)}};
}

}  // namespace

const MethodParamTable& documentMethodParams()
{
    static const MethodParamTable table({
        twoVariants(methods::kRead, kReadFromFile, kReadFromStream),
        twoVariants(methods::kWrite, kWriteToFile, kWriteToStream),
        oneVariant(methods::kBeginWriting, kBeginWritingParams),
        oneVariant(methods::kWriteAsync, kWriteToFile),
        oneVariant(methods::kPrint, kPrintParams),
        oneVariant(methods::kShow, kShowParams),
        twoVariants(methods::kArea, kAreaByName, kAreaByNumbers),
        twoVariants(methods::kGetArea, kAreaByName, kAreaByNumbers),
        oneVariant(methods::kFindText, kFindTextParams),
        oneVariant(methods::kFindValue, kFindValueParams),
        oneVariant(methods::kInsertArea, kInsertAreaParams),
        oneVariant(methods::kDeleteArea, kDeleteAreaParams),
        oneVariant(methods::kPut, kPutParams),
        oneVariant(methods::kJoin, kPutParams),
        oneVariant(methods::kCheckPut, kCheckPutParams),
        oneVariant(methods::kCheckAttachment, kCheckAttachmentParams),
        oneVariant(methods::kStartRowGroup, kStartGroupParams),
        oneVariant(methods::kStartColumnGroup, kStartGroupParams),
        oneVariant(methods::kShowRowGroupLevel, kShowGroupLevelParams),
        oneVariant(methods::kShowColumnGroupLevel, kShowGroupLevelParams),
        oneVariant(methods::kGetCompactDocument, kCompactDocumentParams),
        oneVariant(methods::kConvertToCompactDocument, kCompactDocumentParams),
        oneVariant(methods::kSetHorizontalStretch, kSetHorizontalStretchParams),
    });
    return table;
}

}  // namespace tabra

#pragma once
// The scripting types of the component: each one's type identifier (the class identifier of its
// type object), its name term and the text id of its presentation in the component's bundle; and
// the type-name functions that class-registration records carry.
#include <array>

#include "core/Guid.h"
#include "core/Term.h"
#include "model/drawing/EmbeddedTableTypes.h"

namespace tabra {

struct ScriptType {
    GUID typeId;
    core::Term name;
    const char* presentationTextId;
};

inline constexpr ScriptType kSpreadsheetDocumentType{
    core::guid("{E603103E-A318-4EDC-A014-B1C6CF94D49F}"),
    {u"SpreadsheetDocument", u"ТабличныйДокумент"},
    "IDS_TYPE_PRESENTATION_TABRA"};
// A value without a presentation text of its own.
inline constexpr ScriptType kSpreadsheetDocumentPrintSettingsType{
    core::guid("{3646265F-919A-4293-9FBD-C64C4A00095C}"),
    {u"SpreadsheetDocumentPrintSettings", u"НастройкиПечатиТабличногоДокумента"},
    nullptr};
inline constexpr ScriptType kSpreadsheetDocumentHeaderFooterType{
    core::guid("{B83C1ADB-0F13-4BA1-935D-AE66735DED2C}"),
    {u"SpreadsheetDocumentHeaderFooter", u"КолонтитулТабличногоДокумента"},
    "IDS_TYPE_PRESENTATION_TABRAHEADERFOOTER"};
inline constexpr ScriptType kSpreadsheetDocumentSelectedAreasType{
    core::guid("{53D222DC-BF24-4EBD-888A-C83BE182D660}"),
    {u"SpreadsheetDocumentSelectedAreas", u"ВыделенныеОбластиТабличногоДокумента"},
    "IDS_TYPE_PRESENTATION_CURRENTSELECTIONSCOLLECTION"};
inline constexpr ScriptType kEmbeddedTableCollectionType{
    core::guid("{457F17BB-693B-4FAD-8B15-D4AF1EA91AFA}"),
    {u"EmbeddedTableCollection", u"КоллекцияВстроенныхТаблиц"},
    "IDS_TYPE_PRESENTATION_EMBEDDEDTABLESCOLLECTION"};
inline constexpr ScriptType kSpreadsheetDocumentDrawingCollectionType{
    core::guid("{D334CF31-73C5-4F66-8ACE-A77555D231C3}"),
    {u"SpreadsheetDocumentDrawingCollection", u"КоллекцияРисунковТабличногоДокумента"},
    "IDS_TYPE_PRESENTATION_DRAWINGSCOLLECTION"};
inline constexpr ScriptType kSpreadsheetDocumentDrawingType{
    core::guid("{46DC7489-C87E-4DDC-B150-61716DA2EEE0}"),
    {u"SpreadsheetDocumentDrawing", u"РисунокТабличногоДокумента"},
    "IDS_TYPE_PRESENTATION_DRAWING"};
inline constexpr ScriptType kSpreadsheetDocumentTemplateParametersType{
    core::guid("{0F3A6ED4-1FB4-4DAF-9CFC-859B36546E57}"),
    {u"SpreadsheetDocumentTemplateParameters", u"ПараметрыМакетаТабличногоДокумента"},
    "IDS_TYPE_PRESENTATION_SHEETPARAMETERS"};
inline constexpr ScriptType kSpreadsheetDocumentRangeType{
    core::guid("{C8EC9B19-8C9A-4DE5-8078-A3E5F0DF8EF3}"),
    {u"SpreadsheetDocumentRange", u"ОбластьЯчеекТабличногоДокумента"},
    "IDS_TYPE_PRESENTATION_AREA"};
inline constexpr ScriptType kEmbeddedTableType{
    kEmbeddedTableTypeId,
    {u"EmbeddedTable", u"ВстроеннаяТаблица"},
    "IDS_TYPE_PRESENTATION_SHEETEMBEDDEDTABLE"};
inline constexpr ScriptType kSpreadsheetDocumentAreaCollectionType{
    core::guid("{BEC13D9A-95C7-4B3D-9228-51B4265565CD}"),
    {u"SpreadsheetDocumentAreaCollection", u"КоллекцияОбластейТабличногоДокумента"},
    "IDS_TYPE_PRESENTATION_NAMESCOLLECTION"};

// The type-name function of a class-registration record: the English name, the Russian name and
// null. The list is made on the first call and the same list is answered on every later one.
template <const ScriptType& Type>
const char16_t* const* typeNamesOf() noexcept
{
    static const std::array<const char16_t*, 3> names{core::term_string(Type.name, 0),
                                                      core::term_string(Type.name, 1), nullptr};
    return names.data();
}

}  // namespace tabra

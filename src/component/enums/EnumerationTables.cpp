/*
 * Holds every scripting enumeration as compile-time data and hands it out through two accessors.
 * Each value array lists one enumeration's rows, and kTables joins that array to the enumeration's
 * name and class identifiers. The position in kTables is the shared key: enumerationTable casts an
 * Enumeration to it, the class records take it as a template argument and the container uses it as
 * the property index. A new enumeration therefore changes the enum, kEnumerationCount and kTables
 * together, at the same position. Nothing here is written at run time, so the spans and references
 * stay valid for the life of the process.
 */
#include <array>

#include "component/enums/EnumerationTable.h"
#include "component/files/FileTypeTable.h"

namespace tabra::enums {

namespace {

// The file types' values are the rows of the file-type table, in its order.
constexpr std::array<EnumValueRow, kFileTypeTable.size()> kFileTypes = [] {
    // The array's length follows kFileTypeTable, so the rows are copied in a loop at compile time;
    // a type added to that table appears here without an edit.
    std::array<EnumValueRow, kFileTypeTable.size()> values{};
    for (size_t i = 0; i < kFileTypeTable.size(); ++i) {
        const FileTypeRow& row = kFileTypeTable[i];
        // One string fills both language slots, so a file type has the same name in either
        // language. The code is the DocumentFileType itself, which lets a stored code be cast back
        // to the type.
        values[i] = {static_cast<int32_t>(row.code), {row.name, row.name}, row.presentation};
    }
    return values;
}();

// Codes run from 1 to 3, so a stored 0 matches no row. Position and code differ by one: ByColumns
// is at position 1 with code 2.
constexpr EnumValueRow kStepDirections[] = {
    {1, {u"ByRows", u"ПоСтрокам"}, "IDS_TABRA_TOTHEDOWN"},
    {2, {u"ByColumns", u"ПоКолонкам"}, "IDS_TABRA_TOTHERIGHT"},
    {3, {u"WithoutMove", u"БезПерехода"}, "IDS_TABRA_NO"},
};

// Scripting names and text ids are independent of each other: Cell presents the text
// IDS_TABRA_DETAIL_NORMAL and WithoutProcessing the text IDS_TABRA_DETAIL_NONE. Renaming one side
// does not call for renaming the other.
constexpr EnumValueRow kDetailUses[] = {
    {0, {u"Cell", u"Ячейка"}, "IDS_TABRA_DETAIL_NORMAL"},
    {1, {u"Row", u"Строка"}, "IDS_TABRA_DETAIL_ROW"},
    {2, {u"WithoutProcessing", u"БезОбработки"}, "IDS_TABRA_DETAIL_NONE"},
};

// Code 0 is Auto, so a zeroed field reads as automatic placement and not as Cut.
constexpr EnumValueRow kTextPlacements[] = {
    {0, {u"Auto", u"Авто"}, "IDS_TABRA_WRAP_NORMAL"},
    {1, {u"Cut", u"Обрезать"}, "IDS_TABRA_WRAP_CLIP"},
    {2, {u"Block", u"Забивать"}, "IDS_TABRA_WRAP_FILL"},
    {3, {u"Wrap", u"Переносить"}, "IDS_TABRA_WRAP_WRAP"},
};

// WithoutPattern stands first in the list but has code 255, which shifts every later row: Solid is
// at position 1 with code 0, Pattern17 at position 18 with code 17. A row must be found by its
// code, not by using the code as an index, and a stored 0 means a solid fill rather than no
// pattern.
constexpr EnumValueRow kPatterns[] = {
    {255, {u"WithoutPattern", u"БезУзора"}, "IDS_TABRA_PT_NONE"},
    {0, {u"Solid", u"Сплошной"}, "IDS_TABRA_PT_SOLID"},
    {1, {u"Pattern1", u"Узор1"}, "IDS_TABRA_PT_PATTERN1"},
    {2, {u"Pattern2", u"Узор2"}, "IDS_TABRA_PT_PATTERN2"},
    {3, {u"Pattern3", u"Узор3"}, "IDS_TABRA_PT_PATTERN3"},
    {4, {u"Pattern4", u"Узор4"}, "IDS_TABRA_PT_PATTERN4"},
    {5, {u"Pattern5", u"Узор5"}, "IDS_TABRA_PT_PATTERN5"},
    {6, {u"Pattern6", u"Узор6"}, "IDS_TABRA_PT_PATTERN6"},
    {7, {u"Pattern7", u"Узор7"}, "IDS_TABRA_PT_PATTERN7"},
    {8, {u"Pattern8", u"Узор8"}, "IDS_TABRA_PT_PATTERN8"},
    {9, {u"Pattern9", u"Узор9"}, "IDS_TABRA_PT_PATTERN9"},
    {10, {u"Pattern10", u"Узор10"}, "IDS_TABRA_PT_PATTERN10"},
    {11, {u"Pattern11", u"Узор11"}, "IDS_TABRA_PT_PATTERN11"},
    {12, {u"Pattern12", u"Узор12"}, "IDS_TABRA_PT_PATTERN12"},
    {13, {u"Pattern13", u"Узор13"}, "IDS_TABRA_PT_PATTERN13"},
    {14, {u"Pattern14", u"Узор14"}, "IDS_TABRA_PT_PATTERN14"},
    {15, {u"Pattern15", u"Узор15"}, "IDS_TABRA_PT_PATTERN15"},
    {16, {u"Pattern16", u"Узор16"}, "IDS_TABRA_PT_PATTERN16"},
    {17, {u"Pattern17", u"Узор17"}, "IDS_TABRA_PT_PATTERN17"},
};

// The rows are in list order, not code order: Ellipse has code 7 at position 3, and Comment has
// code 6 in the last place. The codes are unique but leave a gap, with the chart kinds and the
// geographical schema at 100 to 104, and no row has code 0. Sorting the rows would change the
// order in which the values are listed. Control has no text id, so it presents its scripting name.
constexpr EnumValueRow kDrawingTypes[] = {
    {1, {u"Line", u"Прямая"}, "IDS_TABRA_DT_LINE"},
    {2, {u"Rectangle", u"Прямоугольник"}, "IDS_TABRA_DT_RECT"},
    {3, {u"Text", u"Текст"}, "IDS_TABRA_DT_TEXT"},
    {7, {u"Ellipse", u"Эллипс"}, "IDS_TABRA_DT_ELLIPSE"},
    {5, {u"Picture", u"Картинка"}, "IDS_TABRA_DT_PICTURE"},
    {4, {u"Object", u"Объект"}, "IDS_TABRA_DT_OLE"},
    {8, {u"Group", u"Группа"}, "IDS_TABRA_DT_GROUP"},
    {100, {u"Chart", u"Диаграмма"}, "IDS_TABRA_DT_NATIVECONTROL_DIAGRAM"},
    {101, {u"GanttChart", u"ДиаграммаГанта"}, "IDS_TABRA_DT_NATIVECONTROL_GANTTCHART"},
    {102, {u"PivotChart", u"СводнаяДиаграмма"}, "IDS_TABRA_DT_NATIVECONTROL_PIVOTCHART"},
    {103, {u"Dendrogram", u"Дендрограмма"}, "IDS_TABRA_DT_NATIVECONTROL_DENDROGRAM"},
    {104, {u"GeographicalSchema", u"ГеографическаяСхема"}, "IDS_TABRA_DT_NATIVECONTROL_MAP"},
    {9, {u"Control", u"ЭлементУправления"}, nullptr},
    {6, {u"Comment", u"Примечание"}, "IDS_TABRA_DT_COMMENT"},
};

// The value for no shift is 2, not 0; a zeroed field means Horizontal.
constexpr EnumValueRow kShiftTypes[] = {
    {0, {u"Horizontal", u"ПоГоризонтали"}, "IDS_TABRA_ST_HORZ"},
    {1, {u"Vertical", u"ПоВертикали"}, "IDS_TABRA_ST_VERT"},
    {2, {u"WithoutShift", u"БезСмещения"}, "IDS_TABRA_ST_NONESHIFT"},
};

// These codes are not interchangeable with those of kDrawingLineTypes, although some names recur:
// Dotted is 2 here and 3 there, and code 3 here is Double, which drawings do not have.
constexpr EnumValueRow kCellLineTypes[] = {
    {0, {u"None", u"НетЛинии"}, "IDS_TCB_NONE"},
    {1, {u"Solid", u"Сплошная"}, "IDS_TCB_SOLID"},
    {2, {u"Dotted", u"Точечная"}, "IDS_TCB_DOTTED"},
    {3, {u"Double", u"Двойная"}, "IDS_TCB_DOUBLE"},
    {4, {u"ThinDashed", u"РедкийПунктир"}, "IDS_TCB_DASHED1"},
    {5, {u"ThickDashed", u"ЧастыйПунктир"}, "IDS_TCB_DASHED2"},
    {6, {u"LargeDashed", u"БольшойПунктир"}, "IDS_TCB_DASHED3"},
};

// The text ids number the broken lines through without following the names: Dotted presents
// IDS_TDL_DASHED2 and DashDotted IDS_TDL_DASHED3. Only None and Solid share both name and code
// with kCellLineTypes.
constexpr EnumValueRow kDrawingLineTypes[] = {
    {0, {u"None", u"НетЛинии"}, "IDS_TDL_NONE"},
    {1, {u"Solid", u"Сплошная"}, "IDS_TDL_SOLID"},
    {2, {u"Dashed", u"Пунктир"}, "IDS_TDL_DASHED1"},
    {3, {u"Dotted", u"Точечная"}, "IDS_TDL_DASHED2"},
    {4, {u"DashDotted", u"ПунктирТочка"}, "IDS_TDL_DASHED3"},
    {5, {u"DashDottedDotted", u"ПунктирТочкаТочка"}, "IDS_TDL_DASHED4"},
};

// A value name is unique only within its enumeration: Rectangle is 3 here and 2 in kDrawingTypes,
// so a name has to be looked up together with its enumeration.
constexpr EnumValueRow kCellAreaTypes[] = {
    {0, {u"Table", u"Таблица"}, "IDS_TABRA_CAT_TABLE"},
    {1, {u"Rows", u"Строки"}, "IDS_TABRA_CAT_ROW"},
    {2, {u"Columns", u"Колонки"}, "IDS_TABRA_CAT_COL"},
    {3, {u"Rectangle", u"Прямоугольник"}, "IDS_TABRA_CAT_RECT"},
};

// Parameter presents the text IDS_TABRA_FORMAT_EXPRESSION; the scripting name, not the text id, is
// what scripts write.
constexpr EnumValueRow kAreaFillTypes[] = {
    {0, {u"Text", u"Текст"}, "IDS_TABRA_FORMAT_TEXT"},
    {1, {u"Parameter", u"Параметр"}, "IDS_TABRA_FORMAT_EXPRESSION"},
    {2, {u"Template", u"Шаблон"}, "IDS_TABRA_FORMAT_TEMPLATE"},
};

// Code 0 is WhenActive, so a zeroed field shows the selection only in the active state.
constexpr EnumValueRow kSelectionShowModes[] = {
    {0, {u"WhenActive", u"ПриАктивности"}, "IDS_TABRA_SHOW_SELECTION_TYPE_ACTIVE"},
    {1, {u"Always", u"Всегда"}, "IDS_TABRA_SHOW_SELECTION_TYPE_ALWAYS"},
};

// Auto takes code 0 here as well, so a field left at zero chooses neither end.
constexpr EnumValueRow kGroupHeaderPlacements[] = {
    {0, {u"Auto", u"Авто"}, "IDS_TABRA_GROUPBEGIN_TYPE_AUTO"},
    {1, {u"Begin", u"Начало"}, "IDS_TABRA_GROUPBEGIN_TYPE_BEGIN"},
    {2, {u"End", u"Конец"}, "IDS_TABRA_GROUPBEGIN_TYPE_END"},
};

// There is no row for a reduced accuracy: the choice is between Auto and Accurate.
constexpr EnumValueRow kPrintAccuracies[] = {
    {0, {u"Auto", u"Авто"}, "IDS_TABRA_PRINTEXACTNESS_TYPE_AUTO"},
    {1, {u"Accurate", u"Точная"}, "IDS_TABRA_PRINTEXACTNESS_TYPE_ACCURATE"},
};

// These codes are the valuesReadingMode that the document readers receive. Their default argument
// of 0 is thus Text, and renumbering the rows would change what a call without the argument reads.
constexpr EnumValueRow kValuesReadingModes[] = {
    {0, {u"Text", u"Текст"}, "IDS_TABRA_SHEET_CELLS_FILL_TYPE_TEXT"},
    {1, {u"Value", u"Значение"}, "IDS_TABRA_SHEET_CELLS_FILL_TYPE_VALUE"},
};

// This list belongs to index 15 of kTables, the first property for which the container's
// definition gives the factory type as default type. Inserting an enumeration before it moves that
// boundary, so kFirstFactoryDefaultTypeProperty would have to move too.
constexpr EnumValueRow kPointerTypes[] = {
    {0, {u"Special", u"Специальные"}, "IDS_TABRA_CURSOR_TYPES_SPECIAL"},
    {1, {u"Regular", u"Обычные"}, "IDS_TABRA_CURSOR_TYPES_USUAL"},
};

// Switching the reduction off is code 3, not 0: a zeroed field means Auto.
constexpr EnumValueRow kWidthReductions[] = {
    {0, {u"Auto", u"Авто"}, "IDS_TABRA_NARROW_MODE_AUTO"},
    {1, {u"ReduceAlways", u"СжиматьВсегда"}, "IDS_TABRA_NARROW_MODE_EXACTWIDTH"},
    {2, {u"ReduceToMinimumOnExcess", u"ПриПревышенииСжиматьДоМинимума"}, "IDS_TABRA_NARROW_MODE_MINWIDTH"},
    {3, {u"DoNotReduceOnExcess", u"ПриПревышенииНеСжимать"}, "IDS_TABRA_NARROW_MODE_NONE"},
};

// The names are the relationships the PDF standard defines for an associated file, with
// Unspecified at 0, so an unset field claims no relationship.
constexpr EnumValueRow kAttachmentRelationships[] = {
    {0, {u"Unspecified", u"НеУстановлено"}, "IDS_PDF_AFRELATIONSHIP_UNSPECIFIED"},
    {1, {u"Source", u"Источник"}, "IDS_PDF_AFRELATIONSHIP_SOURCE"},
    {2, {u"Data", u"Данные"}, "IDS_PDF_AFRELATIONSHIP_DATA"},
    {3, {u"Alternative", u"Альтернатива"}, "IDS_PDF_AFRELATIONSHIP_ALTERNATIVE"},
    {4, {u"Supplement", u"Дополнение"}, "IDS_PDF_AFRELATIONSHIP_SUPPLEMENT"},
};

// Each row permits what the one before it does and more. The codes count from 0, while the PDF
// standard numbers the same three levels from 1, so a code is not the number written in a PDF:
// FillingSigning is 1 here and 2 there.
constexpr EnumValueRow kModificationAccessPermissions[] = {
    {0, {u"None", u"Нет"}, "IDS_PDF_ACCESSPERMISSIONS_NONE"},
    {1, {u"FillingSigning", u"ЗаполнениеПодписание"}, "IDS_PDF_ACCESSPERMISSIONS_FILLINGSIGNING"},
    {2, {u"FillingSigningAnnotation", u"ЗаполнениеПодписаниеАннотирование"},
     "IDS_PDF_ACCESSPERMISSIONS_FILLINGSIGNINGANNOTATION"},
};

// Code 0 is the approving signature, so certifying has to be chosen explicitly.
constexpr EnumValueRow kSignatureTypes[] = {
    {0, {u"Approving", u"Утверждающая"}, "IDS_PDF_SIGNTYPE_APPROVAL"},
    {1, {u"Certifying", u"Сертифицирующая"}, "IDS_PDF_SIGNTYPE_CERTIFICATION"},
};

// In the order of Enumeration.
constexpr std::array<EnumerationTable, kEnumerationCount> kTables{{
    {{u"SpreadsheetDocumentFileType", u"ТипФайлаТабличногоДокумента"}, kSpreadsheetDocumentFileTypeIds, kFileTypes},
    {{u"SpreadsheetDocumentStepDirectionType", u"ТипНаправленияПереходаТабличногоДокумента"},
     kSpreadsheetDocumentStepDirectionTypeIds, kStepDirections},
    {{u"SpreadsheetDocumentDetailUse", u"ИспользованиеРасшифровкиТабличногоДокумента"},
     kSpreadsheetDocumentDetailUseIds, kDetailUses},
    {{u"SpreadsheetDocumentTextPlacementType", u"ТипРазмещенияТекстаТабличногоДокумента"},
     kSpreadsheetDocumentTextPlacementTypeIds, kTextPlacements},
    {{u"SpreadsheetDocumentPatternType", u"ТипУзораТабличногоДокумента"}, kSpreadsheetDocumentPatternTypeIds,
     kPatterns},
    {{u"SpreadsheetDocumentDrawingType", u"ТипРисункаТабличногоДокумента"}, kSpreadsheetDocumentDrawingTypeIds,
     kDrawingTypes},
    {{u"SpreadsheetDocumentShiftType", u"ТипСмещенияТабличногоДокумента"}, kSpreadsheetDocumentShiftTypeIds,
     kShiftTypes},
    {{u"SpreadsheetDocumentCellLineType", u"ТипЛинииЯчейкиТабличногоДокумента"}, kSpreadsheetDocumentCellLineTypeIds,
     kCellLineTypes},
    {{u"SpreadsheetDocumentDrawingLineType", u"ТипЛинииРисункаТабличногоДокумента"},
     kSpreadsheetDocumentDrawingLineTypeIds, kDrawingLineTypes},
    {{u"SpreadsheetDocumentCellAreaType", u"ТипОбластиЯчеекТабличногоДокумента"}, kSpreadsheetDocumentCellAreaTypeIds,
     kCellAreaTypes},
    {{u"SpreadsheetDocumentAreaFillType", u"ТипЗаполненияОбластиТабличногоДокумента"},
     kSpreadsheetDocumentAreaFillTypeIds, kAreaFillTypes},
    {{u"SpreadsheetDocumentSelectionShowModeType", u"ТипОтображенияВыделенияТабличногоДокумента"},
     kSpreadsheetDocumentSelectionShowModeTypeIds, kSelectionShowModes},
    {{u"SpreadsheetDocumentGroupHeaderPlacement", u"РасположениеЗаголовкаГруппировкиТабличногоДокумента"},
     kSpreadsheetDocumentGroupHeaderPlacementIds, kGroupHeaderPlacements},
    {{u"PrintAccuracy", u"ТочностьПечати"}, kPrintAccuracyIds, kPrintAccuracies},
    {{u"SpreadsheetDocumentValuesReadingMode", u"СпособЧтенияЗначенийТабличногоДокумента"},
     kSpreadsheetDocumentValuesReadingModeIds, kValuesReadingModes},
    {{u"SpreadsheetDocumentPointerType", u"ТипКурсоровТабличногоДокумента"}, kSpreadsheetDocumentPointerTypeIds,
     kPointerTypes},
    {{u"UseSpreadsheetDocumentWidthReduction", u"ИспользованиеШириныСжатияТабличногоДокумента"},
     kUseSpreadsheetDocumentWidthReductionIds, kWidthReductions},
    {{u"PDFAttachmentRelationshipType", u"ТипСвязиВложенияPDF"}, kPDFAttachmentRelationshipTypeIds,
     kAttachmentRelationships},
    {{u"PDFModificationAccessPermissions", u"РазрешенияДоступаИзмененияPDF"}, kPDFModificationAccessPermissionsIds,
     kModificationAccessPermissions},
    {{u"PDFSignatureType", u"ТипПодписиPDF"}, kPDFSignatureTypeIds, kSignatureTypes},
}};

}  // namespace

// kTables is constant-initialized, so the registration records, which read it while they are being
// initialized, find it complete whatever the order of the source files. The span's fixed extent
// makes the compiler check its length against kEnumerationCount.
std::span<const EnumerationTable, kEnumerationCount> enumerationTables() noexcept { return kTables; }

// The cast is not range-checked: the argument must be one of the enumerators. PrintAccuracy, for
// example, is 13 and gives the fourteenth row. Code that starts from an arbitrary integer has to
// compare it with the span's size first.
const EnumerationTable& enumerationTable(Enumeration enumeration) noexcept
{
    return kTables[static_cast<size_t>(enumeration)];
}

}  // namespace tabra::enums

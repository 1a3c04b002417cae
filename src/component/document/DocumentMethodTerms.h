/*
 * Each constant pairs the two spellings of one method name. The method table attaches a term to
 * its number and handler by naming the constant, so the order of lines here binds nothing, while a
 * changed spelling changes the name the method goes by. Being inline constexpr, the constants can
 * be included in several source files without duplicate definitions.
 */
#pragma once
// The names of the SpreadsheetDocument methods, English and Russian, in method-index order. The
// method table and the parameter descriptions both name methods by these terms.
#include "core/Term.h"

namespace tabra::document_methods {

inline constexpr core::Term kRead{u"Read", u"Прочитать"};
inline constexpr core::Term kWrite{u"Write", u"Записать"};
inline constexpr core::Term kPrint{u"Print", u"Напечатать"};
inline constexpr core::Term kClear{u"Clear", u"Очистить"};
inline constexpr core::Term kShow{u"Show", u"Показать"};
inline constexpr core::Term kHide{u"Hide", u"Скрыть"};
// Put and Join have the same handler, parameters and defaults in the method table; only number and
// name set them apart.
inline constexpr core::Term kPut{u"Put", u"Вывести"};
inline constexpr core::Term kJoin{u"Join", u"Присоединить"};
inline constexpr core::Term kPutVerticalPageBreak{u"PutVerticalPageBreak", u"ВывестиВертикальныйРазделительСтраниц"};
inline constexpr core::Term kPutHorizontalPageBreak{u"PutHorizontalPageBreak",
                                                    u"ВывестиГоризонтальныйРазделительСтраниц"};
inline constexpr core::Term kCheckPut{u"CheckPut", u"ПроверитьВывод"};
inline constexpr core::Term kCheckAttachment{u"CheckAttachment", u"ПроверитьПрисоединение"};
// Not to be confused with GetArea: both take four optional parameters, but Area returns a range
// and is allowed on the client, while GetArea returns a document and is refused there.
inline constexpr core::Term kArea{u"Area", u"Область"};
inline constexpr core::Term kStartRowGroup{u"StartRowGroup", u"НачатьГруппуСтрок"};
inline constexpr core::Term kEndRowGroup{u"EndRowGroup", u"ЗакончитьГруппуСтрок"};
inline constexpr core::Term kStartColumnGroup{u"StartColumnGroup", u"НачатьГруппуКолонок"};
inline constexpr core::Term kEndColumnGroup{u"EndColumnGroup", u"ЗакончитьГруппуКолонок"};
// FindText and FindValue share a handler but not a parameter list: seven against five, with only
// the first required in each.
inline constexpr core::Term kFindText{u"FindText", u"НайтиТекст"};
inline constexpr core::Term kFindValue{u"FindValue", u"НайтиЗначение"};
inline constexpr core::Term kInsertArea{u"InsertArea", u"ВставитьОбласть"};
inline constexpr core::Term kDeleteArea{u"DeleteArea", u"УдалитьОбласть"};
inline constexpr core::Term kGetArea{u"GetArea", u"ПолучитьОбласть"};
inline constexpr core::Term kStartRowAutoGrouping{u"StartRowAutoGrouping", u"НачатьАвтогруппировкуСтрок"};
inline constexpr core::Term kEndRowAutoGrouping{u"EndRowAutoGrouping", u"ЗакончитьАвтогруппировкуСтрок"};
inline constexpr core::Term kStartColumnAutoGrouping{u"StartColumnAutoGrouping", u"НачатьАвтогруппировкуКолонок"};
inline constexpr core::Term kEndColumnAutoGrouping{u"EndColumnAutoGrouping", u"ЗакончитьАвтогруппировкуКолонок"};
inline constexpr core::Term kRowGroupLevelCount{u"RowGroupLevelCount", u"КоличествоУровнейГруппировокСтрок"};
inline constexpr core::Term kColumnGroupLevelCount{u"ColumnGroupLevelCount", u"КоличествоУровнейГруппировокКолонок"};
inline constexpr core::Term kShowRowGroupLevel{u"ShowRowGroupLevel", u"ПоказатьУровеньГруппировокСтрок"};
inline constexpr core::Term kShowColumnGroupLevel{u"ShowColumnGroupLevel", u"ПоказатьУровеньГруппировокКолонок"};
inline constexpr core::Term kPageCount{u"PageCount", u"КоличествоСтраниц"};
inline constexpr core::Term kBeginWriting{u"BeginWriting", u"НачатьЗапись"};
// Takes the same parameters as Write, but returns an asynchronous result where Write returns
// nothing.
inline constexpr core::Term kWriteAsync{u"WriteAsync", u"ЗаписатьАсинх"};
inline constexpr core::Term kGetDataAreaHorizontalSize{u"GetDataAreaHorizontalSize",
                                                       u"ПолучитьРазмерОбластиДанныхПоГоризонтали"};
inline constexpr core::Term kGetDataAreaVerticalSize{u"GetDataAreaVerticalSize", u"ПолучитьРазмерОбластиДанныхПоВертикали"};
// Returns a document, whereas ConvertToCompactDocument takes the same two optional parameters and
// has no result.
inline constexpr core::Term kGetCompactDocument{u"GetCompactDocument", u"ПолучитьКомпактныйДокумент"};
inline constexpr core::Term kSetHorizontalStretch{u"SetHorizontalStretch", u"УстановитьРастягиваниеПоГоризонтали"};
inline constexpr core::Term kConvertToCompactDocument{u"ConvertToCompactDocument", u"ПреобразоватьВКомпактныйДокумент"};
// The Russian name is not a literal translation: it speaks of cancelling the document's
// conversion. Neither spelling can be derived from the other.
inline constexpr core::Term kRevertToDefaultDocument{u"RevertToDefaultDocument", u"ОтменитьПреобразованиеДокумента"};
inline constexpr core::Term kCalculateHeaderSize{u"CalculateHeaderSize", u"РассчитатьРазмерКолонтитулаСверху"};
inline constexpr core::Term kCalculateFooterSize{u"CalculateFooterSize", u"РассчитатьРазмерКолонтитулаСнизу"};
// The four margins run top, right, bottom, left, matching rows 41 to 44 of the method table, which
// give them one common handler.
inline constexpr core::Term kGetPrinterTopMarginSize{u"GetPrinterTopMarginSize", u"ПолучитьРазмерПоляПринтераСверху"};
inline constexpr core::Term kGetPrinterRightMarginSize{u"GetPrinterRightMarginSize", u"ПолучитьРазмерПоляПринтераСправа"};
inline constexpr core::Term kGetPrinterBottomMarginSize{u"GetPrinterBottomMarginSize", u"ПолучитьРазмерПоляПринтераСнизу"};
inline constexpr core::Term kGetPrinterLeftMarginSize{u"GetPrinterLeftMarginSize", u"ПолучитьРазмерПоляПринтераСлева"};

}  // namespace tabra::document_methods

/*
 * Builds the parameter descriptions for the methods of several spreadsheet scripting types:
 * selected areas, embedded tables, drawings and their collection, template parameters and ranges.
 * Each public function keeps one table as a local static and hands out a reference to it. The
 * helpers at the top turn a name, a required flag and a type pattern into a descriptor, and wrap a
 * method's parameter list as its only variant. An entry carries the method's Russian name alone,
 * so the English name of a method term plays no part in these tables.
 */
#include "component/scripting/DescribedMethods.h"

#include <utility>

#include "component/enums/EnumerationIds.h"
#include "component/scripting/TypeNames.h"
#include "core/CollectionTerms.h"
#include "core/TypeIds.h"
#include "model/drawing/EmbeddedTableTypes.h"

namespace tabra {

namespace {

// Names for the flag that param takes; a bare true or false in the tables would not show which of
// the two means required.
constexpr bool kRequired = true;
constexpr bool kOptional = false;

// The third descriptor argument is false for the parameters built here, so one that needs true has
// to construct its ParamDescriptor directly. The pattern is taken by value and moved on, which
// spares a copy for the temporaries the tables pass.
ParamDescriptor param(const core::Term& name, bool required, core::TypeDomainPattern types)
{
    return ParamDescriptor(name, required, false, std::move(types));
}

// A pattern of two types: the area given to a selected-areas method may be a range or a drawing.
core::TypeDomainPattern rangeOrDrawing()
{
    return {kSpreadsheetDocumentRangeType.typeId, kSpreadsheetDocumentDrawingType.typeId};
}
// A pattern of a single type identifier; parameters that take any value use it too, with
// core::kAnyValueTypeId.
core::TypeDomainPattern only(const GUID& typeId) { return core::TypeDomainPattern(typeId); }

// Methods of one variant each.
MethodParams method(const core::Term& name, ParamVariant params) { return {name.russian, {std::move(params)}}; }

// Terms used by more than one table stand at this level, and a term used by one table stands
// inside its function. A change to a shared term such as kIndex therefore reaches several tables.
constexpr core::Term kArea{u"Area", u"Область"};
constexpr core::Term kIndex{u"Index", u"Индекс"};
// The control method of drawings and ranges.
constexpr core::Term kSetControl{u"SetControl", u"УстановитьЭлементУправления"};
// The argument of SetControl, which the drawing table and the range table describe alike as one
// required type value.
constexpr core::Term kControlType{u"ControlType", u"ТипЭлементаУправления"};

}  // namespace

// Wherever an area is passed, a range or a drawing is accepted; Get alone takes no area but a
// number. Move and Insert both add a required number after the area, told apart by name as an
// offset and a position.
const MethodParamTable& selectedAreasMethodParams()
{
    constexpr core::Term kOffset{u"Offset", u"Смещение"};
    constexpr core::Term kPosition{u"Position", u"Позиция"};
    // Built on the first call, with concurrent first callers waiting until it is complete, and not
    // built again. The parameters stand in argument order: for Move, Area is the first and Offset
    // the second, so swapping them would attach each description to the wrong argument.
    static const MethodParamTable table({
        method(core::kCollectTermAdd, {param(kArea, kRequired, rangeOrDrawing())}),
        method(core::kCollectTermRemove, {param(kArea, kRequired, rangeOrDrawing())}),
        method(core::kCollectTermIndexOf, {param(kArea, kRequired, rangeOrDrawing())}),
        method(core::kCollectTermGet, {param(kIndex, kRequired, only(core::kNumberTypeId))}),
        method(core::kCollectTermMove,
               {param(kArea, kRequired, rangeOrDrawing()), param(kOffset, kRequired, only(core::kNumberTypeId))}),
        method(core::kCollectTermInsert,
               {param(kArea, kRequired, rangeOrDrawing()), param(kPosition, kRequired, only(core::kNumberTypeId))}),
    });
    return table;
}

// Add names the kind of table by a type value and may leave out the area, so a call with one
// argument fits the description. Remove and IndexOf take the same value type under different
// parameter names. Find looks for a string name, while Get takes a number.
const MethodParamTable& embeddedTableCollectionMethodParams()
{
    constexpr core::Term kTypeOfTable{u"TypeOfTheEmbeddedTable", u"ТипВстроеннойТаблицы"};
    constexpr core::Term kTable{u"Table", u"Таблица"};
    constexpr core::Term kEmbeddedTable{u"EmbeddedTable", u"ВстроеннаяТаблица"};
    constexpr core::Term kTableName{u"TableName", u"ИмяТаблицы"};
    static const MethodParamTable table({
        method(core::kCollectTermAdd, {param(kTypeOfTable, kRequired, only(core::kTypeTypeId)),
                                 param(kArea, kOptional, only(kSpreadsheetDocumentRangeType.typeId))}),
        method(core::kCollectTermRemove, {param(kTable, kRequired, only(kEmbeddedTableValueTypeId))}),
        method(core::kCollectTermIndexOf, {param(kEmbeddedTable, kRequired, only(kEmbeddedTableValueTypeId))}),
        method(core::kCollectTermFind, {param(kTableName, kRequired, only(core::kStringTypeId))}),
        method(core::kCollectTermGet, {param(kIndex, kRequired, only(core::kNumberTypeId))}),
    });
    return table;
}

// Add takes a value of the drawing-type enumeration, not a type value as Add of the embedded
// tables does. Remove and IndexOf take the drawing itself, and Get takes a number.
const MethodParamTable& drawingCollectionMethodParams()
{
    constexpr core::Term kDrawingType{u"DrawingType", u"ТипРисунка"};
    constexpr core::Term kDrawing{u"Drawing", u"Рисунок"};
    static const MethodParamTable table({
        method(core::kCollectTermAdd, {param(kDrawingType, kRequired, only(enums::kSpreadsheetDocumentDrawingTypeIds.valueType))}),
        method(core::kCollectTermRemove, {param(kDrawing, kRequired, only(kSpreadsheetDocumentDrawingType.typeId))}),
        method(core::kCollectTermIndexOf, {param(kDrawing, kRequired, only(kSpreadsheetDocumentDrawingType.typeId))}),
        method(core::kCollectTermGet, {param(kIndex, kRequired, only(core::kNumberTypeId))}),
    });
    return table;
}

// These are the methods of a single drawing, not of the collection. Place takes only a range, so a
// drawing does not fit there, unlike in the selected-areas methods.
const MethodParamTable& drawingMethodParams()
{
    constexpr core::Term kPlace{u"Place", u"Расположить"};
    constexpr core::Term kSetSelectedItems{u"SetSelectedItems", u"УстановитьВыделенныеЭлементы"};
    constexpr core::Term kCellArea{u"CellArea", u"ОбластьЯчеек"};
    constexpr core::Term kItemArray{u"ItemArray", u"МассивЭлементов"};
    // The pattern for SetSelectedItems says only that an array is passed; it tells nothing about
    // the types of the array's items.
    static const MethodParamTable table({
        method(kPlace, {param(kCellArea, kRequired, only(kSpreadsheetDocumentRangeType.typeId))}),
        method(kSetControl, {param(kControlType, kRequired, only(core::kTypeTypeId))}),
        method(kSetSelectedItems, {param(kItemArray, kRequired, only(core::kArrayTypeId))}),
    });
    return table;
}

// Fill and the value of Set accept anything, which is stated by an explicit type identifier and
// not by leaving the pattern empty. The index of Get and Set remains a number.
const MethodParamTable& templateParametersMethodParams()
{
    constexpr core::Term kFill{u"Fill", u"Заполнить"};
    constexpr core::Term kObject{u"Object", u"Объект"};
    constexpr core::Term kValue{u"Value", u"Значение"};
    static const MethodParamTable table({
        method(kFill, {param(kObject, kRequired, only(core::kAnyValueTypeId))}),
        method(core::kCollectTermGet, {param(kIndex, kRequired, only(core::kNumberTypeId))}),
        method(core::kCollectTermSet,
               {param(kIndex, kRequired, only(core::kNumberTypeId)), param(kValue, kRequired, only(core::kAnyValueTypeId))}),
    });
    return table;
}

// The parameters of Clear, Group and Outline are optional, so a call without arguments fits their
// descriptions; only SetControl requires one. Outline takes its lines in the order left, top,
// right, bottom, so a call with two arguments covers the left and the top.
const MethodParamTable& rangeMethodParams()
{
    constexpr core::Term kClear{u"Clear", u"Очистить"};
    constexpr core::Term kGroup{u"Group", u"Сгруппировать"};
    constexpr core::Term kOutline{u"Outline", u"Обвести"};
    constexpr core::Term kClearText{u"ClearText", u"ОчищатьТекст"};
    constexpr core::Term kClearFormatting{u"ClearTheFormatting", u"ОчищатьФорматирование"};
    constexpr core::Term kClearBorders{u"ClearBorders", u"ОчищатьРамки"};
    constexpr core::Term kGroupName{u"GroupName", u"ИмяГруппы"};
    constexpr core::Term kHeaderPlacement{u"HeaderPlacement", u"РасположениеЗаголовка"};
    constexpr core::Term kLeftBorder{u"LeftBorder", u"ГраницаСлева"};
    constexpr core::Term kTopBorder{u"TopBorder", u"ГраницаСверху"};
    constexpr core::Term kRightBorder{u"RightBorder", u"ГраницаСправа"};
    constexpr core::Term kBottomBorder{u"BottomBorder", u"ГраницаСнизу"};
    // The optional flag says that an argument may be left out, not what applies then: no default
    // value is given to these descriptors.
    static const MethodParamTable table({
        method(kClear, {param(kClearText, kOptional, only(core::kBooleanTypeId)),
                        param(kClearFormatting, kOptional, only(core::kBooleanTypeId)),
                        param(kClearBorders, kOptional, only(core::kBooleanTypeId))}),
        method(kGroup, {param(kGroupName, kOptional, only(core::kStringTypeId)),
                        param(kHeaderPlacement, kOptional,
                              only(enums::kSpreadsheetDocumentGroupHeaderPlacementIds.valueType))}),
        method(kOutline, {param(kLeftBorder, kOptional, only(core::kLineTypeId)),
                          param(kTopBorder, kOptional, only(core::kLineTypeId)),
                          param(kRightBorder, kOptional, only(core::kLineTypeId)),
                          param(kBottomBorder, kOptional, only(core::kLineTypeId))}),
        method(kSetControl, {param(kControlType, kRequired, only(core::kTypeTypeId))}),
    });
    return table;
}

}  // namespace tabra

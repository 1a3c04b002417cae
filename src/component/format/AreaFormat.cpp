/*
 * Reads and changes the formats, contents and names of an area of a document. Its methods share
 * the state from formatState(): the document, the area, a common record, and a mask of the
 * properties on which all cells of the area agree. A typical getter loads the common record and
 * returns false when the cells differ or there is no document. A typical setter edits that record,
 * logs the change, and applies only the masked properties to the cells. A load overwrites the
 * shared record, so values have to be taken from it before the next one.
 */
#include "component/format/AreaFormat.h"

#include <algorithm>

#include "model/content/NoteObject.h"
#include "model/format/AlignmentCodes.h"
#include "component/format/NewNameCheck.h"
#include "component/scripting/ProcessObjects.h"
#include "core/ArgumentErrors.h"
#include "core/Color.h"
#include "core/Font.h"
#include "core/FontValue.h"
#include "core/LocalWString.h"
#include "core/TypeDomain.h"
#include "core/TypeIds.h"
#include "core/TypedValue.h"
#include "core/Value.h"
#include "model/area/NamedAreas.h"
#include "model/area/RowColumnNames.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/ClearParts.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/interface/RecordDocument.h"
#include "model/pool/FormatTranslation.h"
#include "model/sheet/ColumnSet.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

// Combined masks rely on this: content property k sits at bit 48 + k, and shifting a mask right by
// 48 leaves just the content bits. With another shift, format and content bits would overlap.
static_assert(kContentMaskShift == 48, "content bits follow the 48 format bits");

namespace {

using Content = ContentRecord;

// The change kind of clearing an area.
constexpr int32_t kChangeAreaCleared = 2;
// Of applyFormatOf: only what the source's first cell holds itself.
constexpr uint32_t kOwnPropertiesOfFirstCell = 0x20;

// A copied note keeps the look of its source's note object, carried into the target document's
// pools; the note object goes with the record to every cell that takes it.
void carryNoteLook(ITabraDocument& document, ITabraDocument& source, const Content& from, Content& to, bool singleLanguage)
{
    const core::ComPtr<DrawingItem> sourceNote = DrawingItem::from(Content::getObject(from));
    // Without a note object in the source there is no look to carry, and a target record without a
    // note must not be given a note object.
    if (!sourceNote || !to.hasProperty(Content::kNote)) return;
    DrawingChange look;
    document.importDrawingFormatFromDocument(look, &source, sourceNote.get(), singleLanguage, kTranslateAllProperties);
    // The document class keeps the records' note objects.
    auto* records = dynamic_cast<RecordDocument*>(&document);
    if (!look.drawing() || !records) return;
    const core::ComPtr<INoteObject> note = Content::ensureObject(*records, to);
    if (!note) return;
    // Read before assignFrom and set again after it, so that the note ends up with the text of its
    // own record, whatever text the copied drawing brings.
    const core::LocalWString text = to.getNote();
    note->assignFrom(*look.drawing());
    note->setText(text);
}

// The type of a cell that contains a value: a string.
const core::TypeDomainPattern& stringTypePattern()
{
    static const core::TypeDomainPattern pattern(core::kStringTypeId);
    return pattern;
}

}  // namespace

// ---- State and the common mechanism --------------------------------------------------------

uint64_t AreaFormat::loadCommonFormat(bool withFontDifference)
{
    // A set bit in the returned mask means that the cells agree on the property, which includes
    // that none of them has it; commonFormat then holds no value for it. The result 0 without a
    // document reads as no agreement at all. When no font difference is asked for,
    // fontDifferenceMask keeps what an earlier load left.
    AreaFormatState& state = formatState();
    if (!state.document) return 0;
    refreshArea();
    state.agreeMask = state.document->getAreaCommonFormat(state.area, state.commonFormat,
                                                          withFontDifference ? &state.fontDifferenceMask : nullptr,
                                                          false, state.effectiveFormats);
    return state.agreeMask;
}

uint32_t AreaFormat::rowOfColumnSet()
{
    AreaFormatState& state = formatState();
    if (!state.document) return 0;
    return state.document->findRowOfColumnSet(ColumnSet::from(state.area.getOwner().get()).get());
}

int32_t AreaFormat::firstRow()
{
    const AreaRef& area = formatState().area;
    switch (area.kind()) {
    case AreaKind::Table:
    case AreaKind::Columns:
        return 0;
    case AreaKind::Rows:
    case AreaKind::Rectangle:
        // The corners of an area may stand in either order: rows 7 to 3 begin at row 3. Whole
        // tables and column areas have no top of their own and begin at row 0.
        return std::min(area.top(), area.bottom());
    }
    return -1;
}

ITabraDocument* AreaFormat::beginChange(ViewsFrom views)
{
    ITabraDocument* document = formatState().document;
    if (!document) return nullptr;
    refreshArea();
    // Comes after refreshArea, because firstRow() reads the area. The argument is the area's first
    // row, 0, or -1 when the caller names neither of these starting points.
    document->refreshViewsFromRow(views == ViewsFrom::FirstRow ? firstRow() : views == ViewsFrom::RowZero ? 0 : -1);
    return document;
}

core::ComPtr<IChangeLog> AreaFormat::activeRecorder(ITabraDocument& document)
{
    core::ComPtr<IChangeLog> log = document.getUndoRecorder();
    // A missing log and one that is not recording both give null, so callers have a single pointer
    // to test.
    return log && log->isRecording() ? log : nullptr;
}

void AreaFormat::recordChange(ITabraDocument& document, int32_t kind)
{
    // Callers log before they touch the document, while it still holds the old cells.
    if (const core::ComPtr<IChangeLog> log = activeRecorder(document))
        log->record(kind, formatState().area, 1, 0);
}

// Belongs at the end of a change for which beginChange gave a document. setName does not use it:
// it releases the recorders itself and leaves the page extent alone.
void AreaFormat::endChange(ITabraDocument& document)
{
    document.releaseInactiveRecorders();
    document.invalidatePageExtent();
}

core::ComPtr<ITabraDocument> AreaFormat::readFormatProperty(int n, std::optional<uint32_t>& stored)
{
    AreaFormatState& state = formatState();
    if (!state.document) return nullptr;
    // Null means no document or differing cells, and stored is then left as it was. A returned
    // document with an empty stored means that the cells agree in not having the property, which
    // callers replace by their own default.
    if (!(loadCommonFormat(false) & propertyBit(n))) return nullptr;
    uint32_t value = 0;
    stored.reset();
    if (state.commonFormat.format.getProperty(n, value)) stored = value;
    return state.document;
}

void AreaFormat::changeFormatProperty(int n, uint32_t effects, const FormatEdit& edit)
{
    uint32_t steps = 0;
    if (effects & kRenewsControls) steps |= kReleaseControls;
    if (effects & kFormatsValueText) steps |= kRefreshValueTexts;
    if (effects & kNotifiesOwner) steps |= kNotify;
    // Without kViewsFromFirstRow the views are refreshed with -1 instead of the area's first row.
    // Only the bit of property n is applied, so the edit has to keep to that property.
    changeCommon((effects & kViewsFromFirstRow) ? ViewsFrom::FirstRow : ViewsFrom::AnyRow, propertyBit(n),
                 [&](ITabraDocument& document, CellAccessor& record) { edit(document, record.format); }, steps);
}

bool AreaFormat::commonProperty(int n, uint32_t absentValue, uint32_t& out)
{
    std::optional<uint32_t> stored;
    if (!readFormatProperty(n, stored)) return false;
    // When no cell has the property, out becomes absentValue and the result is true; when the
    // cells differ, the result is false and out keeps its old value.
    out = stored.value_or(absentValue);
    return true;
}

bool AreaFormat::commonFlag(int n, bool absentValue, bool& out)
{
    uint32_t value = 0;
    if (!commonProperty(n, absentValue ? 1 : 0, value)) return false;
    out = value != 0;
    return true;
}

bool AreaFormat::commonContent(int k)
{
    // Loads the common record as a side effect, which the content getters rely on: they read
    // commonFormat right after this call.
    return formatState().document && (loadCommonFormat(false) & contentBit(k));
}

void AreaFormat::changeCommon(ViewsFrom views, uint64_t mask, const RecordEdit& edit, uint32_t steps)
{
    ITabraDocument* document = beginChange(views);
    if (!document) return;
    AreaFormatState& state = formatState();
    // After the change the cells agree on the masked properties, so the mask is updated together
    // with the record. The record itself is not loaded anew here; its other properties may be old,
    // but the mask keeps them from the cells.
    state.agreeMask |= mask;
    edit(*document, state.commonFormat);
    recordChange(*document, kChangeCells);
    // A masked property that the record lacks is removed from the cells; the reset methods depend
    // on this. The steps below work on the changed cells, and the owner is notified last, after
    // the change has been ended.
    document->applyFormatToArea(state.area, state.commonFormat, mask, false, false);
    if (steps & kReleaseControls) document->releaseControls();
    if (steps & kRefreshValueTexts) document->refreshAreaValueTexts(state.area);
    endChange(*document);
    if (steps & kNotify) notifyAreaChanged();
}

void AreaFormat::setFormatProperty(int n, uint32_t value, ViewsFrom views, uint32_t steps)
{
    changeCommon(views, propertyBit(n), [&](ITabraDocument&, CellAccessor& record) { record.format.setProperty(n, value); },
                 steps);
}

void AreaFormat::resetFormatProperty(int n, ViewsFrom views, uint32_t steps)
{
    changeCommon(views, propertyBit(n), [&](ITabraDocument&, CellAccessor& record) { record.format.resetProperty(n); },
                 steps);
}

void AreaFormat::setContentProperty(int k, ViewsFrom views, const RecordEdit& edit, uint32_t steps)
{
    changeCommon(views, contentBit(k), edit, steps);
}

void AreaFormat::resetContentProperty(int k, ViewsFrom views, uint32_t steps)
{
    changeCommon(views, contentBit(k), [&](ITabraDocument&, CellAccessor& record) { record.content.reset(k); }, steps);
}

void AreaFormat::applyNewRecord(ITabraDocument& document, uint64_t mask, const RecordEdit& edit, bool fillOnly)
{
    // Starts from an empty record and leaves the shared commonFormat and agreeMask as they are, so
    // they show the change only after the next load. The caller has to begin and end the change.
    // With fillOnly, cells that already have a masked property keep theirs.
    CellAccessor record;
    edit(document, record);
    recordChange(document, kChangeCells);
    document.applyFormatToArea(formatState().area, record, mask, fillOnly, false);
}

// ---- Texts and details ---------------------------------------------------------------------

bool AreaFormat::getText(core::LocalWString& out)
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    refreshArea();
    const AreaRef& area = state.area;
    // A single cell cannot disagree with itself, so it is looked up directly and the answer is
    // always true. A cell that does not exist or holds no text gives an empty string.
    if (area.kind() == AreaKind::Rectangle && area.left() == area.right() && area.top() == area.bottom()) {
        FormatPairView cell;
        const bool found = state.document->findCell(area.top(), area.left(), cell);
        out = found && cell.first() && cell.first()->hasProperty(Content::kText) ? cell.first()->getLocalString()
                                                                                 : core::LocalWString();
        return true;
    }
    if (!commonContent(Content::kText)) return false;
    out = state.commonFormat.content.getLocalString();
    return true;
}

void AreaFormat::setText(const core::LocalWString& text)
{
    // The fill type is reset in the same step as the text is set, so both bits are in the mask.
    // setTextString changes only the text, and it does not notify the owner.
    changeCommon(ViewsFrom::FirstRow, contentBit(Content::kText) | propertyBit(kPropFillType),
                 [&](ITabraDocument&, CellAccessor& record) {
                     record.format.resetProperty(kPropFillType);
                     record.content.setText(text);
                 },
                 kNotify);
}

void AreaFormat::resetText()
{
    changeCommon(ViewsFrom::FirstRow, contentBit(Content::kText) | propertyBit(kPropFillType),
                 [](ITabraDocument&, CellAccessor& record) {
                     record.format.resetProperty(kPropFillType);
                     record.content.reset(Content::kText);
                 },
                 kNotify);
}

bool AreaFormat::getTextString(std::u16string& out)
{
    if (!commonContent(Content::kText)) return false;
    out = formatState().commonFormat.content.getTextString();
    return true;
}

void AreaFormat::setTextString(std::u16string_view text)
{
    setContentProperty(Content::kText, ViewsFrom::FirstRow,
                       [&](ITabraDocument&, CellAccessor& record) { record.content.setTextString(text); });
}

void AreaFormat::resetTextString() { resetContentProperty(Content::kText, ViewsFrom::FirstRow); }

bool AreaFormat::getDetails(core::GenericValue& out)
{
    if (!commonContent(Content::kValue)) return false;
    const Content& content = formatState().commonFormat.content;
    // Getting here means that the cells agree. When none of them has details, the result is still
    // true, with out cleared; false is kept for cells that differ.
    if (content.hasProperty(Content::kValue))
        out = content.getValue();
    else
        out.clear();
    return true;
}

void AreaFormat::setDetails(const core::GenericValue& details)
{
    setContentProperty(Content::kValue, ViewsFrom::AnyRow,
                       [&](ITabraDocument&, CellAccessor& record) { record.content.setValue(details); }, kNotify);
}

void AreaFormat::resetDetails() { resetContentProperty(Content::kValue, ViewsFrom::AnyRow, kNotify); }

bool AreaFormat::getDetailParameter(std::u16string& out)
{
    if (!commonContent(Content::kDetailParameter)) return false;
    out = formatState().commonFormat.content.getDetailParameter();
    return true;
}

void AreaFormat::setDetailParameter(std::u16string_view parameter)
{
    setContentProperty(Content::kDetailParameter, ViewsFrom::AnyRow,
                       [&](ITabraDocument&, CellAccessor& record) { record.content.setDetailParameter(parameter); });
}

void AreaFormat::resetDetailParameter() { resetContentProperty(Content::kDetailParameter, ViewsFrom::AnyRow); }

// ---- Font ----------------------------------------------------------------------------------

bool AreaFormat::getFont(core::ComPtr<IUnknown>& out)
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    // The load has to be asked for the font difference as well, because fontDifferenceMask goes
    // into the font object below.
    if (!(loadCommonFormat(true) & propertyBit(kPropFont))) return false;
    // The model keeps no default font of the component's environment: the platform's default
    // font stands for it.
    core::Font font;
    state.document->resolveCellFont(state.commonFormat.format, font);
    const core::ComPtr<IUnknown> object = createFontValueObject();
    const core::ComPtr<core::IFontValue> value = core::query<core::IFontValue>(object.get());
    if (!value) return false;
    value->setFont(font);
    // Marks the parts of the font on which the area does not agree. setFont reads the same mask
    // back and leaves those parts of the cells alone.
    value->setUndeterminedMask(state.fontDifferenceMask);
    out = object;
    return true;
}

void AreaFormat::setFont(IUnknown* fontValue)
{
    const core::ComPtr<core::IFontValue> value = core::query<core::IFontValue>(fontValue);
    // Tested before beginChange, so that an object that is no font value is refused before any
    // view or cell is touched.
    if (!value) core::property_type_mismatch();
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    core::Font font;
    value->getFont(font);
    const uint32_t undetermined = value->getUndeterminedMask();
    recordChange(*document, kChangeCells);
    // Only the determined parts are applied. An undetermined mask of 0x1 gives all bits but the
    // lowest, and a mask of 0 applies the whole font.
    document->applyFontToArea(formatState().area, font, ~undetermined);
    endChange(*document);
}

// ---- Names ---------------------------------------------------------------------------------

bool AreaFormat::getName(std::u16string& out)
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    refreshArea();
    // Normalized, so that an area given from its bottom right corner to its top left finds the
    // same name as one given the other way round.
    const NamedAreaRef own(state.area.normalized());
    NamedAreas& names = state.document->getNamedAreas();
    if (const auto found = names.findByArea(own); found != names.index().end()) {
        // The name found by area counts only when the entry stored under that name covers exactly
        // this area. Otherwise the area is treated as unnamed and gets its row and column name, so
        // with a document the getter always has an answer.
        if (const auto item = names.find(found->second); item != names.end() && NamedAreaRef::equals(item->second, own)) {
            out = item->first;
            return true;
        }
    }
    out = areaToRowColumnName(state.area);
    return true;
}

void AreaFormat::removeOwnName(ITabraDocument& document)
{
    NamedAreas& names = document.getNamedAreas();
    const NamedAreaRef own(formatState().area.normalized());
    const auto found = names.findByArea(own);
    if (found == names.index().end()) return;
    // Copied, because found points into the index from which the document is about to remove the
    // entry. The log call uses found too and therefore also comes before the removal.
    const std::u16string name = found->second;
    if (const core::ComPtr<IChangeLog> log = activeRecorder(document))
        log->recordNamedAreaChange(kChangeNamedAreaRemoved, name, found->first);
    document.removeNamedArea(name);
}

void AreaFormat::setName(std::u16string_view name)
{
    ITabraDocument* document = beginChange(ViewsFrom::AnyRow);
    if (!document) return;
    // An empty name takes the area's name away. An area that has none is left as it is.
    if (name.empty()) {
        removeOwnName(*document);
        document->releaseInactiveRecorders();
        return;
    }
    const NamedAreaRef own(formatState().area.normalized());
    // Checked before the old name is removed, so a refused name leaves the area with the one it
    // had. An accepted one is logged as a removal, if there was a name, followed by an addition.
    if (!acceptNewName(*document, name, own)) return;
    removeOwnName(*document);
    if (const core::ComPtr<IChangeLog> log = activeRecorder(*document))
        log->recordNamedAreaChange(kChangeNamedAreaAdded, std::u16string(name), own);
    document->addNamedArea(name, own, 0, nullptr);
    document->releaseInactiveRecorders();
}

// ---- Values --------------------------------------------------------------------------------

bool AreaFormat::getTypedValue(core::GenericValue& out)
{
    if (!commonContent(Content::kTypedValue)) return false;
    AreaFormatState& state = formatState();
    const CellAccessor& record = state.commonFormat;
    uint32_t typeIndex = 0;
    // A value of its own comes first. Cells that have only a value type give a typed value made
    // from that type alone, and cells with neither give a cleared result, still with true.
    if (record.content.hasProperty(Content::kTypedValue))
        out = record.content.getTypedValue().value();
    else if (record.format.getProperty(kPropValueType, typeIndex))
        out = core::TypedValue(core::TypeDomain(state.document->getTypePattern(static_cast<int32_t>(typeIndex)))).value();
    else
        out.clear();
    return true;
}

void AreaFormat::setTypedValue(const core::GenericValue& value)
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    recordChange(*document, kChangeCells);
    // The document sets the value itself, without going through the shared record, so commonFormat
    // shows it only after the next load.
    document->setAreaValue(formatState().area, value);
    endChange(*document);
    notifyAreaChanged();
}

void AreaFormat::resetTypedValue()
{
    resetContentProperty(Content::kTypedValue, ViewsFrom::FirstRow, kRefreshValueTexts | kNotify);
}

void AreaFormat::setContainsValue(bool contains)
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    const AreaRef& area = formatState().area;
    // What the switch sets and removes: the flag, the value type, the control type and the
    // control; false takes the typed value too.
    constexpr uint64_t kContainsValueMask = propertyBit(kPropContainsValue) | propertyBit(kPropValueType) |
                                            propertyBit(kPropControlType) | contentBit(Content::kControl);
    if (contains) {
        CellAccessor record;
        record.format.setProperty(kPropContainsValue, 1);
        // The format stores an index into the document's type patterns, not the pattern, so the
        // string type has to be added to this document first.
        record.format.setProperty(kPropValueType, static_cast<uint32_t>(document->addTypePattern(stringTypePattern())));
        // One log entry covers both passes below.
        recordChange(*document, kChangeCells);
        // Every cell takes the flag and loses its control; a value type a cell has stays.
        document->applyFormatToArea(area, record, kContainsValueMask & ~propertyBit(kPropValueType), false, false);
        // This pass only fills gaps: a cell without a value type becomes a string cell, while one
        // that already has a number type keeps it. In a single pass the string type would replace
        // both.
        document->applyFormatToArea(area, record, propertyBit(kPropValueType), true, false);
        document->sendAreaCellsToView(area);
    } else {
        // The edit leaves the record empty, so every masked property is removed from the cells,
        // the typed value included.
        applyNewRecord(*document, kContainsValueMask | contentBit(Content::kTypedValue),
                       [](ITabraDocument&, CellAccessor&) {}, false);
    }
    document->refreshAreaValueTexts(area);
    document->releaseControls();
    endChange(*document);
    notifyAreaChanged();
}

void AreaFormat::setControlType(const GUID& type)
{
    // The document's pool takes the type, and the property gets what addControlTypeId returns for
    // it.
    writePooledProperty(format_property::ControlType, [&](ITabraDocument& document) { return document.addControlTypeId(type); });
}

// ---- Marks ---------------------------------------------------------------------------------

bool AreaFormat::getMarkIncomplete(bool& out)
{
    bool automatic = false;
    if (!commonFlag(kPropAutoMarkIncomplete, false, automatic)) return false;
    // With the automatic flag off in the whole area, the stored mark is the answer. Cells that
    // differ on the flag have already given false.
    if (!automatic) return commonFlag(kPropMarkIncomplete, false, out);
    // Computed: from the common value and text, when the whole area has them.
    AreaFormatState& state = formatState();
    // Uses the mask from the load that commonFlag has just made. Both bits are needed: when the
    // values agree but the texts differ, only one remains, the comparison fails and the mark is
    // undetermined.
    if ((state.agreeMask & (contentBit(Content::kTypedValue) | contentBit(Content::kText))) !=
        (contentBit(Content::kTypedValue) | contentBit(Content::kText)))
        return false;
    out = state.document->isCellMarkedIncomplete(state.commonFormat);
    return true;
}

// ---- Clearing, copying and agreement -------------------------------------------------------

void AreaFormat::clear(uint32_t parts)
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    // The caller's part flags become a combined mask of format and content bits, and clearArea
    // removes just those.
    const uint64_t mask = formatMaskForParts(static_cast<int>(parts));
    recordChange(*document, kChangeAreaCleared);
    document->clearArea(formatState().area, mask, false);
    endChange(*document);
}

void AreaFormat::applyFormatOfDrawing(ITabraDocument& document, IUnknown& source, uint64_t mask)
{
    // The pointer is used without a test, because applyFormatOf has already found this interface
    // on the source.
    const core::ComPtr<IDrawingObject> object = core::query<IDrawingObject>(&source);
    const core::ComPtr<DrawingItem> drawing = object->getModelDrawing();
    ITabraDocument* sourceDocument = drawing ? drawing->getDocument() : nullptr;
    if (!sourceDocument) return;
    const bool singleLanguage = document.hasSingleLanguage() || sourceDocument->hasSingleLanguage();
    const Content& sourceContent = drawing->getContent();
    // The whole mask is applied, not only what the drawing has: a masked property that the drawing
    // lacks is removed from the target cells. applyFormatOfArea narrows its mask first.
    applyNewRecord(document, mask,
                   [&](ITabraDocument& d, CellAccessor& record) {
                       const CellFormat* format = sourceDocument->getFormat(sourceContent.getFormatIndex());
                       if (format && (mask & kFormatPartOfCombinedMask)) {
                           // Copied and then imported, because properties that are pool indexes,
                           // such as the value type, have a meaning only in the document they come
                           // from.
                           record.format = *format;
                           d.importFormatFromDocument(record.format, sourceDocument, *format, singleLanguage,
                                                      mask & kFormatPartOfCombinedMask);
                       }
                       if (const auto contentMask = static_cast<uint32_t>(mask >> kContentMaskShift))
                           Content::assign(sourceContent, record.content, contentMask, false, false);
                   },
                   false);
}

void AreaFormat::applyFormatOfArea(ITabraDocument& document, IUnknown& source, uint64_t mask, uint32_t parts)
{
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(&source);
    const core::ComPtr<ITabraDocument> sourceDocument = handle->getDocumentInterface();
    if (!sourceDocument) return;
    AreaRef sourceArea;
    handle->getDescriptor(sourceArea);
    CellAccessor sourceRecord;
    // Only properties on which the source cells agree are taken over; for the others the target
    // cells keep what they have.
    uint64_t selected = mask & sourceDocument->getAreaCommonFormat(sourceArea, sourceRecord, nullptr, false, true);
    if ((parts & kOwnPropertiesOfFirstCell) && sourceArea.kind() == AreaKind::Rectangle) {
        const core::Rect corner = sourceArea.normalizedRect();
        FormatPairView cell;
        // The corner is taken from the normalized rectangle, so it is the top left cell whichever
        // way the area was given. A cell that does not exist holds nothing to copy, and the method
        // ends.
        if (!sourceDocument->findCell(corner.top, corner.left, cell)) return;
        // Content bits move up by 48 to their place in the combined mask: content property 2
        // becomes bit 50. The bits of the cell's own format are then added.
        uint64_t own = cell.first() ? uint64_t{cell.first()->getPropertyBits()} << kContentMaskShift : 0;
        if (cell.second()) own |= cell.second()->mask();
        // Replaces the agreement mask instead of narrowing it: with this option the first cell
        // alone decides which properties are applied.
        selected = mask & own;
    }
    // With nothing to apply, no change is logged either.
    if (!selected) return;
    const bool singleLanguage = document.hasSingleLanguage() || sourceDocument->hasSingleLanguage();
    applyNewRecord(document, selected,
                   [&](ITabraDocument& d, CellAccessor& record) {
                       if (selected & kFormatPartOfCombinedMask) {
                           record.format = sourceRecord.format;
                           d.importFormatFromDocument(record.format, sourceDocument.get(), sourceRecord.format,
                                                      singleLanguage, selected & kFormatPartOfCombinedMask);
                       }
                       if (const auto contentMask = static_cast<uint32_t>(selected >> kContentMaskShift)) {
                           Content::assign(sourceRecord.content, record.content, contentMask, false, false);
                           // Comes after the assignment, because carryNoteLook needs the note
                           // already in the target record and works on its text.
                           if (contentMask & (uint32_t{1} << Content::kNote))
                               carryNoteLook(d, *sourceDocument, sourceRecord.content, record.content, singleLanguage);
                       }
                   },
                   false);
}

void AreaFormat::applyFormatOf(IUnknown* source, uint32_t parts)
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    // Row height and column width are left out whatever parts are asked for, so copying a format
    // never resizes the target.
    const uint64_t mask = formatMaskForParts(static_cast<int>(parts)) &
                          ~(propertyBit(kPropHeight) | propertyBit(kPropWidth));
    // A source that offers both interfaces is treated as a drawing. One that offers neither
    // changes no cell, though the change is still begun and ended.
    if (core::query<IDrawingObject>(source))
        applyFormatOfDrawing(*document, *source, mask);
    else if (core::query<ITabraDocumentHandle>(source))
        applyFormatOfArea(*document, *source, mask, parts);
    endChange(*document);
}

bool AreaFormat::isPropertyCommon(uint32_t property)
{
    // The range is tested before the number becomes a bit, since a shift by too large a number is
    // undefined.
    if (!formatState().document || property >= static_cast<uint32_t>(kCellFormatPropertyCount)) return false;
    const auto n = static_cast<int>(property);
    // Stricter than the getters: the cells must agree and also have the property. Where none of
    // them has it, commonProperty succeeds with its default, but the answer here is false. The
    // load on the left runs first and fills the record read on the right.
    return (loadCommonFormat(true) & propertyBit(n)) && formatState().commonFormat.format.hasProperty(n);
}

}  // namespace tabra

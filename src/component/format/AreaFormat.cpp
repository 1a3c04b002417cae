#include "component/format/AreaFormat.h"

#include <algorithm>

#include "model/content/NoteObject.h"
#include "model/format/AlignmentCodes.h"
#include "component/format/FormatAccessCommon.h"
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

static_assert(kContentMaskShift == 48, "content bits follow the 48 format bits");

namespace {

using Content = ContentRecord;

// What an absent property reads as, where that is not 0.
constexpr uint32_t kAbsentPattern = 255;

// The change kind of clearing an area.
constexpr int32_t kChangeAreaCleared = 2;
// Of applyFormatOf: only what the source's first cell holds itself.
constexpr uint32_t kOwnPropertiesOfFirstCell = 0x20;

// A copied note keeps the look of its source's note object, carried into the target document's
// pools; the note object goes with the record to every cell that takes it.
void carryNoteLook(ITabraDocument& document, ITabraDocument& source, const Content& from, Content& to, bool singleLanguage)
{
    const core::ComPtr<DrawingItem> sourceNote = DrawingItem::from(Content::getObject(from));
    if (!sourceNote || !to.hasProperty(Content::kNote)) return;
    DrawingChange look;
    document.importDrawingFormatFromDocument(look, &source, sourceNote.get(), singleLanguage, kTranslateAllProperties);
    // The document class keeps the records' note objects.
    auto* records = dynamic_cast<RecordDocument*>(&document);
    if (!look.drawing() || !records) return;
    const core::ComPtr<INoteObject> note = Content::ensureObject(*records, to);
    if (!note) return;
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
        return std::min(area.top(), area.bottom());
    }
    return -1;
}

ITabraDocument* AreaFormat::beginChange(ViewsFrom views)
{
    ITabraDocument* document = formatState().document;
    if (!document) return nullptr;
    refreshArea();
    document->refreshViewsFromRow(views == ViewsFrom::FirstRow ? firstRow() : views == ViewsFrom::RowZero ? 0 : -1);
    return document;
}

core::ComPtr<IChangeLog> AreaFormat::activeRecorder(ITabraDocument& document)
{
    core::ComPtr<IChangeLog> log = document.getUndoRecorder();
    return log && log->isRecording() ? log : nullptr;
}

void AreaFormat::recordChange(ITabraDocument& document, int32_t kind)
{
    if (const core::ComPtr<IChangeLog> log = activeRecorder(document))
        log->record(kind, formatState().area, 1, 0);
}

void AreaFormat::endChange(ITabraDocument& document)
{
    document.releaseInactiveRecorders();
    document.invalidatePageExtent();
}

bool AreaFormat::commonProperty(int n, uint32_t absentValue, uint32_t& out)
{
    if (!formatState().document) return false;
    if (!(loadCommonFormat(false) & propertyBit(n))) return false;
    if (!formatState().commonFormat.format.getProperty(n, out)) out = absentValue;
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
    return formatState().document && (loadCommonFormat(false) & contentBit(k));
}

void AreaFormat::changeCommon(ViewsFrom views, uint64_t mask, const RecordEdit& edit, uint32_t steps)
{
    ITabraDocument* document = beginChange(views);
    if (!document) return;
    AreaFormatState& state = formatState();
    state.agreeMask |= mask;
    edit(*document, state.commonFormat);
    recordChange(*document, kChangeCells);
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

bool AreaFormat::getDetailsUse(uint32_t& out) { return commonProperty(kPropDetailsUse, 0, out); }
void AreaFormat::setDetailsUse(uint32_t use) { setFormatProperty(kPropDetailsUse, use, ViewsFrom::AnyRow); }
void AreaFormat::resetDetailsUse() { resetFormatProperty(kPropDetailsUse, ViewsFrom::AnyRow); }

// ---- Font ----------------------------------------------------------------------------------

bool AreaFormat::getFont(core::ComPtr<IUnknown>& out)
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    if (!(loadCommonFormat(true) & propertyBit(kPropFont))) return false;
    // The model keeps no default font of the component's environment: the platform's default
    // font stands for it.
    core::Font font;
    state.document->resolveCellFont(state.commonFormat.format, font);
    const core::ComPtr<IUnknown> object = createFontValueObject();
    const core::ComPtr<core::IFontValue> value = core::query<core::IFontValue>(object.get());
    if (!value) return false;
    value->setFont(font);
    value->setUndeterminedMask(state.fontDifferenceMask);
    out = object;
    return true;
}

void AreaFormat::setFont(IUnknown* fontValue)
{
    const core::ComPtr<core::IFontValue> value = core::query<core::IFontValue>(fontValue);
    if (!value) core::property_type_mismatch();
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    core::Font font;
    value->getFont(font);
    const uint32_t undetermined = value->getUndeterminedMask();
    recordChange(*document, kChangeCells);
    document->applyFontToArea(formatState().area, font, ~undetermined);
    endChange(*document);
}

void AreaFormat::resetFont() { resetFormatProperty(kPropFont, ViewsFrom::FirstRow); }

// ---- Alignments, placement, numbers and flags -------------------------------------------------

bool AreaFormat::getVerticalAlignment(uint32_t& out)
{
    uint32_t stored = 0;
    if (!commonProperty(kPropVerticalAlignment, kAbsentVerticalAlignment, stored)) return false;
    out = verticalAlignmentCode(stored);
    return true;
}

void AreaFormat::setVerticalAlignment(uint32_t code)
{
    setFormatProperty(kPropVerticalAlignment, storedVerticalAlignment(code), ViewsFrom::AnyRow);
}

void AreaFormat::resetVerticalAlignment() { resetFormatProperty(kPropVerticalAlignment, ViewsFrom::AnyRow); }

bool AreaFormat::getHorizontalAlignment(uint32_t& out)
{
    uint32_t stored = 0;
    if (!commonProperty(kPropHorizontalAlignment, kAbsentHorizontalAlignment, stored)) return false;
    out = horizontalAlignmentCode(stored);
    return true;
}

void AreaFormat::setHorizontalAlignment(uint32_t code)
{
    setFormatProperty(kPropHorizontalAlignment, storedHorizontalAlignment(code), ViewsFrom::AnyRow);
}

void AreaFormat::resetHorizontalAlignment() { resetFormatProperty(kPropHorizontalAlignment, ViewsFrom::AnyRow); }

bool AreaFormat::getTextPlacement(uint32_t& out) { return commonProperty(kPropTextPlacement, 0, out); }
void AreaFormat::setTextPlacement(uint32_t code) { setFormatProperty(kPropTextPlacement, code, ViewsFrom::FirstRow); }
void AreaFormat::resetTextPlacement() { resetFormatProperty(kPropTextPlacement, ViewsFrom::FirstRow); }

bool AreaFormat::getMarkNegatives(bool& out) { return commonFlag(kPropMarkNegatives, false, out); }
void AreaFormat::setMarkNegatives(bool mark) { setFormatProperty(kPropMarkNegatives, mark, ViewsFrom::AnyRow); }
void AreaFormat::resetMarkNegatives() { resetFormatProperty(kPropMarkNegatives, ViewsFrom::AnyRow); }

// ---- Colours -------------------------------------------------------------------------------

bool AreaFormat::getColorProperty(int n, core::Color& out)
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    if (!(loadCommonFormat(false) & propertyBit(n))) return false;
    uint32_t index = 0;
    out = state.commonFormat.format.getProperty(n, index) ? state.document->getColor(static_cast<int32_t>(index))
                                                          : core::Color();
    return true;
}

void AreaFormat::setColorProperty(int n, const core::Color& color)
{
    if (color.isAuto()) return resetFormatProperty(n, ViewsFrom::AnyRow);
    changeCommon(ViewsFrom::AnyRow, propertyBit(n), [&](ITabraDocument& document, CellAccessor& record) {
        record.format.setProperty(n, static_cast<uint32_t>(document.addColor(color)));
    });
}

bool AreaFormat::getBackColor(core::Color& out) { return getColorProperty(kPropBackColor, out); }
void AreaFormat::setBackColor(const core::Color& color) { setColorProperty(kPropBackColor, color); }
void AreaFormat::resetBackColor() { resetFormatProperty(kPropBackColor, ViewsFrom::AnyRow); }
bool AreaFormat::getBorderColor(core::Color& out) { return getColorProperty(kPropBorderColor, out); }
void AreaFormat::setBorderColor(const core::Color& color) { setColorProperty(kPropBorderColor, color); }
void AreaFormat::resetBorderColor() { resetFormatProperty(kPropBorderColor, ViewsFrom::AnyRow); }
bool AreaFormat::getTextColor(core::Color& out) { return getColorProperty(kPropTextColor, out); }
void AreaFormat::setTextColor(const core::Color& color) { setColorProperty(kPropTextColor, color); }
void AreaFormat::resetTextColor() { resetFormatProperty(kPropTextColor, ViewsFrom::AnyRow); }

bool AreaFormat::getProtection(bool& out)
{
    bool isProtected = false;
    if (!commonFlag(kPropProtection, false, isProtected)) return false;
    out = !isProtected;
    return true;
}

void AreaFormat::setProtection(bool protect) { setFormatProperty(kPropProtection, !protect, ViewsFrom::AnyRow); }
void AreaFormat::resetProtection() { resetFormatProperty(kPropProtection, ViewsFrom::AnyRow); }

bool AreaFormat::getTextOrientation(uint32_t& out) { return commonProperty(kPropTextOrientation, 0, out); }
void AreaFormat::setTextOrientation(uint32_t orientation)
{
    setFormatProperty(kPropTextOrientation, orientation, ViewsFrom::FirstRow);
}
void AreaFormat::resetTextOrientation() { resetFormatProperty(kPropTextOrientation, ViewsFrom::FirstRow); }

bool AreaFormat::getPattern(uint32_t& out) { return commonProperty(kPropPattern, kAbsentPattern, out); }
void AreaFormat::setPattern(uint32_t pattern) { setFormatProperty(kPropPattern, pattern, ViewsFrom::AnyRow); }
void AreaFormat::resetPattern() { resetFormatProperty(kPropPattern, ViewsFrom::AnyRow); }

bool AreaFormat::getPatternColor(core::Color& out) { return getColorProperty(kPropPatternColor, out); }
void AreaFormat::setPatternColor(const core::Color& color) { setColorProperty(kPropPatternColor, color); }
void AreaFormat::resetPatternColor() { resetFormatProperty(kPropPatternColor, ViewsFrom::AnyRow); }

// ---- Names ---------------------------------------------------------------------------------

bool AreaFormat::getName(std::u16string& out)
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    refreshArea();
    const NamedAreaRef own(state.area.normalized());
    NamedAreas& names = state.document->getNamedAreas();
    if (const auto found = names.findByArea(own); found != names.index().end()) {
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
    const std::u16string name = found->second;
    if (const core::ComPtr<IChangeLog> log = activeRecorder(document))
        log->recordNamedAreaChange(kChangeNamedAreaRemoved, name, found->first);
    document.removeNamedArea(name);
}

void AreaFormat::setName(std::u16string_view name)
{
    ITabraDocument* document = beginChange(ViewsFrom::AnyRow);
    if (!document) return;
    if (name.empty()) {
        removeOwnName(*document);
        document->releaseInactiveRecorders();
        return;
    }
    const NamedAreaRef own(formatState().area.normalized());
    if (!acceptNewName(*document, name, own)) return;
    removeOwnName(*document);
    if (const core::ComPtr<IChangeLog> log = activeRecorder(*document))
        log->recordNamedAreaChange(kChangeNamedAreaAdded, std::u16string(name), own);
    document->addNamedArea(name, own, 0, nullptr);
    document->releaseInactiveRecorders();
}

void AreaFormat::resetName() { tabra::resetName(*this); }

// ---- Flags of links and dragging -----------------------------------------------------------

bool AreaFormat::getHyperlink(bool& out) { return commonFlag(kPropHyperLink, false, out); }
void AreaFormat::setHyperlink(bool hyperlink) { setFormatProperty(kPropHyperLink, hyperlink, ViewsFrom::AnyRow); }
void AreaFormat::resetHyperlink() { resetFormatProperty(kPropHyperLink, ViewsFrom::AnyRow); }

bool AreaFormat::getQuickDrag(bool& out) { return commonFlag(kPropQuickDrag, false, out); }
void AreaFormat::setQuickDrag(bool quickDrag) { setFormatProperty(kPropQuickDrag, quickDrag, ViewsFrom::AnyRow); }
void AreaFormat::resetQuickDrag() { resetFormatProperty(kPropQuickDrag, ViewsFrom::AnyRow); }

// ---- Values --------------------------------------------------------------------------------

bool AreaFormat::getTypedValue(core::GenericValue& out)
{
    if (!commonContent(Content::kTypedValue)) return false;
    AreaFormatState& state = formatState();
    const CellAccessor& record = state.commonFormat;
    uint32_t typeIndex = 0;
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
    document->setAreaValue(formatState().area, value);
    endChange(*document);
    notifyAreaChanged();
}

void AreaFormat::resetTypedValue()
{
    resetContentProperty(Content::kTypedValue, ViewsFrom::FirstRow, kRefreshValueTexts | kNotify);
}

bool AreaFormat::getContainsValue(bool& out) { return commonFlag(kPropContainsValue, false, out); }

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
        record.format.setProperty(kPropValueType, static_cast<uint32_t>(document->addTypePattern(stringTypePattern())));
        recordChange(*document, kChangeCells);
        // Every cell takes the flag and loses its control; a value type a cell has stays.
        document->applyFormatToArea(area, record, kContainsValueMask & ~propertyBit(kPropValueType), false, false);
        document->applyFormatToArea(area, record, propertyBit(kPropValueType), true, false);
        document->sendAreaCellsToView(area);
    } else {
        applyNewRecord(*document, kContainsValueMask | contentBit(Content::kTypedValue),
                       [](ITabraDocument&, CellAccessor&) {}, false);
    }
    document->refreshAreaValueTexts(area);
    document->releaseControls();
    endChange(*document);
    notifyAreaChanged();
}

void AreaFormat::resetContainsValue() { tabra::resetContainsValue(*this); }

bool AreaFormat::getControlType(GUID& out)
{
    uint32_t index = 0;
    if (!commonProperty(kPropControlType, 0, index)) return false;
    out = formatState().commonFormat.format.hasProperty(kPropControlType)
              ? formatState().document->getControlTypeId(static_cast<int32_t>(index))
              : core::kUUIDNull;
    return true;
}

void AreaFormat::setControlType(const GUID& type)
{
    changeCommon(ViewsFrom::AnyRow, propertyBit(kPropControlType),
                 [&](ITabraDocument& document, CellAccessor& record) {
                     record.format.setProperty(kPropControlType, static_cast<uint32_t>(document.addControlTypeId(type)));
                 },
                 kReleaseControls);
}

bool AreaFormat::getValueType(core::TypeDomainPattern& out)
{
    uint32_t index = 0;
    if (!commonProperty(kPropValueType, 0, index)) return false;
    out = formatState().commonFormat.format.hasProperty(kPropValueType)
              ? formatState().document->getTypePattern(static_cast<int32_t>(index))
              : core::TypeDomainPattern();
    return true;
}

void AreaFormat::setValueType(const core::TypeDomainPattern& pattern)
{
    changeCommon(ViewsFrom::FirstRow, propertyBit(kPropValueType),
                 [&](ITabraDocument& document, CellAccessor& record) {
                     record.format.setProperty(kPropValueType, static_cast<uint32_t>(document.addTypePattern(pattern)));
                 },
                 kReleaseControls | kRefreshValueTexts | kNotify);
}

// ---- Format strings and masks --------------------------------------------------------------

bool AreaFormat::getFormat(core::LocalWString& out)
{
    uint32_t index = 0;
    if (!commonProperty(kPropFormat, 0, index)) return false;
    if (formatState().commonFormat.format.hasProperty(kPropFormat))
        formatState().document->getFormatString(out, index);
    else
        out = core::LocalWString();
    return true;
}

void AreaFormat::setFormat(const core::LocalWString& format)
{
    changeCommon(ViewsFrom::FirstRow, propertyBit(kPropFormat),
                 [&](ITabraDocument& document, CellAccessor& record) {
                     record.format.setProperty(kPropFormat, static_cast<uint32_t>(document.addFormatString(format)));
                 },
                 kRefreshValueTexts);
}

void AreaFormat::resetFormat() { resetFormatProperty(kPropFormat, ViewsFrom::FirstRow); }

bool AreaFormat::getEditFormat(core::LocalWString& out)
{
    uint32_t index = 0;
    if (!commonProperty(kPropEditFormat, 0, index)) return false;
    if (formatState().commonFormat.format.hasProperty(kPropEditFormat))
        formatState().document->getFormatString(out, index);
    else
        out = core::LocalWString();
    return true;
}

void AreaFormat::setEditFormat(const core::LocalWString& format)
{
    changeCommon(ViewsFrom::FirstRow, propertyBit(kPropEditFormat),
                 [&](ITabraDocument& document, CellAccessor& record) {
                     record.format.setProperty(kPropEditFormat, static_cast<uint32_t>(document.addFormatString(format)));
                 },
                 kRefreshValueTexts);
}

void AreaFormat::resetEditFormat() { resetFormatProperty(kPropEditFormat, ViewsFrom::FirstRow); }

bool AreaFormat::getMask(core::LocalWString& out)
{
    uint32_t index = 0;
    if (!commonProperty(kPropMask, 0, index)) return false;
    if (formatState().commonFormat.format.hasProperty(kPropMask))
        formatState().document->getMaskString(out, index);
    else
        out = core::LocalWString();
    return true;
}

void AreaFormat::setMask(const core::LocalWString& mask)
{
    changeCommon(ViewsFrom::FirstRow, propertyBit(kPropMask), [&](ITabraDocument& document, CellAccessor& record) {
        record.format.setProperty(kPropMask, static_cast<uint32_t>(document.addMaskString(mask)));
    });
}

void AreaFormat::resetMask() { resetFormatProperty(kPropMask, ViewsFrom::FirstRow); }

// ---- Template filling and marks ------------------------------------------------------------

bool AreaFormat::getFillType(uint32_t& out) { return commonProperty(kPropFillType, 0, out); }
void AreaFormat::setFillType(uint32_t fillType) { setFormatProperty(kPropFillType, fillType, ViewsFrom::FirstRow); }
void AreaFormat::resetFillType() { resetFormatProperty(kPropFillType, ViewsFrom::FirstRow); }

bool AreaFormat::getAutoMarkIncomplete(bool& out) { return commonFlag(kPropAutoMarkIncomplete, false, out); }
void AreaFormat::setAutoMarkIncomplete(bool automatic)
{
    setFormatProperty(kPropAutoMarkIncomplete, automatic, ViewsFrom::FirstRow);
}
void AreaFormat::resetAutoMarkIncomplete() { resetFormatProperty(kPropAutoMarkIncomplete, ViewsFrom::FirstRow); }

bool AreaFormat::getMarkIncomplete(bool& out)
{
    bool automatic = false;
    if (!commonFlag(kPropAutoMarkIncomplete, false, automatic)) return false;
    if (!automatic) return commonFlag(kPropMarkIncomplete, false, out);
    // Computed: from the common value and text, when the whole area has them.
    AreaFormatState& state = formatState();
    if ((state.agreeMask & (contentBit(Content::kTypedValue) | contentBit(Content::kText))) !=
        (contentBit(Content::kTypedValue) | contentBit(Content::kText)))
        return false;
    out = state.document->isCellMarkedIncomplete(state.commonFormat);
    return true;
}

void AreaFormat::setMarkIncomplete(bool mark) { setFormatProperty(kPropMarkIncomplete, mark, ViewsFrom::FirstRow); }
void AreaFormat::resetMarkIncomplete() { resetFormatProperty(kPropMarkIncomplete, ViewsFrom::FirstRow); }

bool AreaFormat::getIndent(uint32_t& out) { return commonProperty(kPropIndent, 0, out); }
void AreaFormat::setIndent(uint32_t indent) { setFormatProperty(kPropIndent, indent, ViewsFrom::FirstRow); }
void AreaFormat::resetIndent() { resetFormatProperty(kPropIndent, ViewsFrom::FirstRow); }

// ---- Clearing, copying and agreement -------------------------------------------------------

void AreaFormat::clear(uint32_t parts)
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    const uint64_t mask = formatMaskForParts(static_cast<int>(parts));
    recordChange(*document, kChangeAreaCleared);
    document->clearArea(formatState().area, mask, false);
    endChange(*document);
}

void AreaFormat::applyFormatOfDrawing(ITabraDocument& document, IUnknown& source, uint64_t mask)
{
    const core::ComPtr<IDrawingObject> object = core::query<IDrawingObject>(&source);
    const core::ComPtr<DrawingItem> drawing = object->getModelDrawing();
    ITabraDocument* sourceDocument = drawing ? drawing->getDocument() : nullptr;
    if (!sourceDocument) return;
    const bool singleLanguage = document.hasSingleLanguage() || sourceDocument->hasSingleLanguage();
    const Content& sourceContent = drawing->getContent();
    applyNewRecord(document, mask,
                   [&](ITabraDocument& d, CellAccessor& record) {
                       const CellFormat* format = sourceDocument->getFormat(sourceContent.getFormatIndex());
                       if (format && (mask & kFormatPartOfCombinedMask)) {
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
    uint64_t selected = mask & sourceDocument->getAreaCommonFormat(sourceArea, sourceRecord, nullptr, false, true);
    if ((parts & kOwnPropertiesOfFirstCell) && sourceArea.kind() == AreaKind::Rectangle) {
        const core::Rect corner = sourceArea.normalizedRect();
        FormatPairView cell;
        if (!sourceDocument->findCell(corner.top, corner.left, cell)) return;
        uint64_t own = cell.first() ? uint64_t{cell.first()->getPropertyBits()} << kContentMaskShift : 0;
        if (cell.second()) own |= cell.second()->mask();
        selected = mask & own;
    }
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
    const uint64_t mask = formatMaskForParts(static_cast<int>(parts)) &
                          ~(propertyBit(kPropHeight) | propertyBit(kPropWidth));
    if (core::query<IDrawingObject>(source))
        applyFormatOfDrawing(*document, *source, mask);
    else if (core::query<ITabraDocumentHandle>(source))
        applyFormatOfArea(*document, *source, mask, parts);
    endChange(*document);
}

bool AreaFormat::isPropertyCommon(uint32_t property)
{
    if (!formatState().document || property >= static_cast<uint32_t>(kCellFormatPropertyCount)) return false;
    const auto n = static_cast<int>(property);
    return (loadCommonFormat(true) & propertyBit(n)) && formatState().commonFormat.format.hasProperty(n);
}

}  // namespace tabra

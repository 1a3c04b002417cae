#include "component/drawing/DrawingFormat.h"

#include <algorithm>

#include "component/drawing/DrawingChangeSteps.h"
#include "model/content/FormatPairView.h"
#include "model/format/AlignmentCodes.h"
#include "component/format/NewNameCheck.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ProcessObjects.h"
#include "core/ArgumentErrors.h"
#include "core/Font.h"
#include "core/FontValue.h"
#include "core/TypeIds.h"
#include "core/TypedValue.h"
#include "model/area/NamedAreas.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/ClearParts.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/pool/PictureHolder.h"
#include "model/sheet/CellAccessor.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

using Record = ContentRecord;

// Border sides of property 3; all of them while the property is absent.
constexpr uint32_t kLeftSide = 1;
constexpr uint32_t kTopSide = 2;
constexpr uint32_t kRightSide = 4;
constexpr uint32_t kBottomSide = 8;
constexpr uint32_t kAllSides = 255;
// Whether the drawing prints: the negation of the flag the drawing keeps in property 4.
constexpr FormatProperty kPrint{kPropBottomBorder, FormatValueKind::NegatedFlag, 0, 0};
constexpr uint32_t kDefaultPictureSize = 1;
// What applyFormatOf never copies: the height, the width and the note.
constexpr uint64_t kNeverCopied = (uint64_t{1} << kPropHeight) | (uint64_t{1} << kPropWidth) |
                                  (uint64_t{1} << (kContentMaskShift + Record::kNote));

IUnknown* asObject(DrawingItem& drawing) { return static_cast<IDrawingItem*>(&drawing); }

// Records the drawing's state when the document's undo recorder records.
void recordDrawingStep(ITabraDocument& document, DrawingItem& drawing)
{
    if (const core::ComPtr<IChangeLog> recorder = recordingUndo(document))
        recorder->recordObjectChange(kChangeDrawing, asObject(drawing));
}

// The note of a comment's cell follows the comment.
void notifyComment(ITabraDocument& document, DrawingItem& drawing)
{
    if (drawing.getDrawingType() == kCommentDrawing) document.updateCellTextFromObject(asObject(drawing), true);
}

}  // namespace

core::Y4Line DrawingFormat::defaultDrawingLine() noexcept { return core::Y4Line(1, 1, core::kDrawingLineStyleClass); }

// ---- Frames ----------------------------------------------------------------------------------

const CellFormat* DrawingFormat::formatRecord(ITabraDocument& document, DrawingItem& drawing)
{
    return document.getFormat(drawing.getContent().getFormatIndex());
}

core::ComPtr<ITabraDocument> DrawingFormat::readFormatProperty(int n, std::optional<uint32_t>& stored)
{
    core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return nullptr;
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return nullptr;
    const CellFormat* format = formatRecord(*document, *drawing);
    uint32_t value = 0;
    stored.reset();
    if (format && format->getProperty(n, value)) stored = value;
    return document;
}

void DrawingFormat::changeFormatProperty(int, uint32_t effects, const FormatEdit& edit)
{
    changeFormat(
        [&](ITabraDocument& document, DrawingChange& change) {
            edit(document, change.format());
            if (effects & kFormatsValueText) document.refreshCellValueText(*change.owner(), change.format(), nullptr);
        },
        (effects & kResizesText) != 0);
    if (!(effects & (kRenewsControls | kInputFormat))) return;
    if (const core::ComPtr<ITabraDocument> document = getDocument()) document->releaseControls();
}

void DrawingFormat::checkStoredValue(int n, uint32_t value)
{
    if (!CellFormat::fitsProperty(n, value)) core::property_value_mismatch();
}

void DrawingFormat::changeFormat(const FormatChange& change, bool withAutoSize)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return;
    document->refreshViewsFromRow(kNoRow);
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return;
    recordDrawingStep(*document, *drawing);
    const CellFormat* current = formatRecord(*document, *drawing);
    DrawingChange pending(*drawing, current ? *current : CellFormat());
    change(*document, pending);
    document->applyDrawingFormat(pending);
    if (withAutoSize && drawing->getAutoSize()) document->setAutoSizePending(true);
    notifyComment(*document, *drawing);
    document->releaseInactiveRecorders();
}

void DrawingFormat::changeDrawing(const std::function<void(ITabraDocument&, DrawingItem&)>& change, bool withAutoSize)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return;
    document->refreshViewsFromRow(kNoRow);
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return;
    recordDrawingStep(*document, *drawing);
    change(*document, *drawing);
    if (withAutoSize && drawing->getAutoSize()) document->setAutoSizePending(true);
    notifyComment(*document, *drawing);
    document->releaseInactiveRecorders();
}

// ---- Content record --------------------------------------------------------------------------

bool DrawingFormat::getText(core::LocalWString& out)
{
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return false;
    out = drawing->getContent().getLocalString();
    return true;
}

void DrawingFormat::setText(const core::LocalWString& text)
{
    changeDrawing([&text](ITabraDocument&, DrawingItem& drawing) { drawing.getContent().setText(text); }, true);
}

void DrawingFormat::resetText()
{
    changeDrawing([](ITabraDocument&, DrawingItem& drawing) { drawing.getContent().reset(Record::kText); }, true);
}

bool DrawingFormat::getTextString(std::u16string& out)
{
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return false;
    out = drawing->getContent().getTextString();
    return true;
}

void DrawingFormat::setTextString(std::u16string_view text)
{
    changeDrawing([text](ITabraDocument&, DrawingItem& drawing) { drawing.getContent().setTextString(text); });
}

void DrawingFormat::resetTextString()
{
    changeDrawing([](ITabraDocument&, DrawingItem& drawing) { drawing.getContent().reset(Record::kText); });
}

bool DrawingFormat::getDetails(core::GenericValue& out)
{
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return false;
    out.assign(drawing->getContent().getValue());
    return true;
}

void DrawingFormat::setDetails(const core::GenericValue& details)
{
    changeDrawing([&details](ITabraDocument&, DrawingItem& drawing) { drawing.getContent().setValue(details); });
}

void DrawingFormat::resetDetails()
{
    changeDrawing([](ITabraDocument&, DrawingItem& drawing) { drawing.getContent().reset(Record::kValue); });
}

bool DrawingFormat::getDetailParameter(std::u16string& out)
{
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return false;
    out = drawing->getContent().getDetailParameter();
    return true;
}

void DrawingFormat::setDetailParameter(std::u16string_view name)
{
    changeDrawing([name](ITabraDocument&, DrawingItem& drawing) { drawing.getContent().setDetailParameter(name); });
}

void DrawingFormat::resetDetailParameter()
{
    changeDrawing([](ITabraDocument&, DrawingItem& drawing) { drawing.getContent().reset(Record::kDetailParameter); });
}

// ---- Format record ---------------------------------------------------------------------------

void DrawingFormat::setContainsValue(bool on)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return;
    document->refreshViewsFromRow(kNoRow);
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return;
    recordDrawingStep(*document, *drawing);
    const CellFormat* current = formatRecord(*document, *drawing);
    DrawingChange change(*drawing, current ? *current : CellFormat());
    if (on) {
        change.format().setProperty(kPropContainsValue, 1);
        const int32_t stringType = document->addTypePattern(core::TypeDomainPattern(core::kStringTypeId));
        change.format().setProperty(kPropValueType, static_cast<uint32_t>(stringType));
    } else {
        change.format().resetProperty(kPropContainsValue);
        change.format().resetProperty(kPropValueType);
        drawing->getContent().reset(Record::kControl);
        change.format().resetProperty(kPropControlType);
    }
    document->refreshCellValueText(drawing->getContent(), change.format(), nullptr);
    document->releaseControls();
    document->applyDrawingFormat(change);
    notifyComment(*document, *drawing);
    document->releaseInactiveRecorders();
}

bool DrawingFormat::getMarkIncomplete(bool& out)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return false;
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return false;
    const CellFormat* format = formatRecord(*document, *drawing);
    const CellFormat empty;
    out = document->isCellMarkedIncomplete(FormatPairView(&drawing->getContent(), format ? format : &empty));
    return true;
}

// ---- Name ------------------------------------------------------------------------------------

bool DrawingFormat::getName(std::u16string& out)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return false;
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return false;
    out.clear();
    document->getDrawingName(out, drawing.get());
    return true;
}

void DrawingFormat::setName(std::u16string_view name)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return;
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return;
    const NamedAreaRef target(*drawing);
    // Checked before anything changes.
    if (!name.empty() && !acceptNewName(*document, name, target)) return;
    document->refreshViewsFromRow(kNoRow);
    NamedAreas& names = document->getNamedAreas();
    const auto own = names.findByArea(target);
    const core::ComPtr<IChangeLog> recorder = recordingUndo(*document);
    if (own != names.index().end()) {
        const std::u16string oldName = own->second;
        if (recorder) recorder->recordNamedAreaChange(kChangeNamedAreaRemoved, oldName, target);
        document->removeNamedArea(oldName);
    }
    if (!name.empty()) {
        if (recorder) recorder->recordNamedAreaChange(kChangeNamedAreaAdded, std::u16string(name), target);
        document->addNamedArea(name, target, 0, nullptr);
    }
    notifyComment(*document, *drawing);
    document->releaseInactiveRecorders();
}

// ---- The drawing's own -----------------------------------------------------------------------

bool DrawingFormat::getPrint()
{
    bool print = false;
    return readFlagProperty(kPrint, print) && print;
}

void DrawingFormat::setPrint(bool print) { writeFlagProperty(kPrint, print); }

void DrawingFormat::getLine(core::Y4Line& out)
{
    std::optional<uint32_t> index;
    const core::ComPtr<ITabraDocument> document = readFormatProperty(kPropLeftBorder, index);
    if (!document) return;
    out = index ? document->getLine(static_cast<int32_t>(*index)) : defaultDrawingLine();
}

void DrawingFormat::setLine(const core::Y4Line& line)
{
    changeFormat([&line](ITabraDocument& document, DrawingChange& change) {
        change.format().setProperty(kPropLeftBorder, static_cast<uint32_t>(document.addLine(line)));
    });
}

uint32_t DrawingFormat::getDrawingType()
{
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    return drawing ? drawing->getDrawingType() : kLineDrawing;
}

bool DrawingFormat::getAutoSize()
{
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    return drawing && drawing->getAutoSize();
}

void DrawingFormat::setAutoSize(bool autoSize)
{
    changeDrawing([autoSize](ITabraDocument& document, DrawingItem& drawing) {
        drawing.setAutoSize(autoSize);
        if (autoSize) document.setAutoSizePending(true);
    });
}

bool DrawingFormat::getBorderSide(uint32_t bit)
{
    std::optional<uint32_t> sides;
    if (!readFormatProperty(kPropRightBorder, sides)) return false;
    return (sides.value_or(kAllSides) & bit) != 0;
}

void DrawingFormat::setBorderSide(uint32_t bit, bool on)
{
    changeFormat([bit, on](ITabraDocument&, DrawingChange& change) {
        uint32_t sides = kAllSides;
        change.format().getProperty(kPropRightBorder, sides);
        change.format().setProperty(kPropRightBorder, on ? (sides | bit) : (sides & ~bit & kAllSides));
    });
}

bool DrawingFormat::getLeftBorder() { return getBorderSide(kLeftSide); }
void DrawingFormat::setLeftBorder(bool on) { setBorderSide(kLeftSide, on); }
bool DrawingFormat::getTopBorder() { return getBorderSide(kTopSide); }
void DrawingFormat::setTopBorder(bool on) { setBorderSide(kTopSide, on); }
bool DrawingFormat::getRightBorder() { return getBorderSide(kRightSide); }
void DrawingFormat::setRightBorder(bool on) { setBorderSide(kRightSide, on); }
bool DrawingFormat::getBottomBorder() { return getBorderSide(kBottomSide); }
void DrawingFormat::setBottomBorder(bool on) { setBorderSide(kBottomSide, on); }

void DrawingFormat::getArea(CellArea& out)
{
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    out = drawing ? drawing->getAnchor() : CellArea();
}

void DrawingFormat::setArea(const CellArea& area)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return;
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return;
    document->refreshViewsFromRow(kNoRow);
    recordDrawingStep(*document, *drawing);
    document->setDrawingArea(drawing.get(), area);
    notifyComment(*document, *drawing);
    document->releaseInactiveRecorders();
}

uint32_t DrawingFormat::getPictureSize()
{
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    return drawing ? drawing->getPictureSizeMode() : kDefaultPictureSize;
}

void DrawingFormat::setPictureSize(uint32_t mode)
{
    changeDrawing([mode](ITabraDocument&, DrawingItem& drawing) { drawing.setPictureSizeMode(mode); });
}

core::ComPtr<IUnknown> DrawingFormat::getObject()
{
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    return drawing ? drawing->getDataSource() : nullptr;
}

void DrawingFormat::place(IUnknown* range)
{
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(range);
    if (!handle || !getModelDrawing()) return;
    AreaRef area;
    handle->getDescriptor(area);
    if (area.kind() != AreaKind::Rectangle) return;
    const int32_t left = std::min(area.left(), area.right());
    const int32_t right = std::max(area.left(), area.right());
    const int32_t top = std::min(area.top(), area.bottom());
    const int32_t bottom = std::max(area.top(), area.bottom());
    setArea(CellArea{{left, top, 0, 0}, {right + 1, bottom + 1, 0, 0}});
}

// ---- Font -------------------------------------------------------------------------------------

core::Font DrawingFormat::effectiveFont(ITabraDocument& document, DrawingItem& drawing)
{
    // The model keeps no default font of the component's environment: the platform's default
    // font stands for it.
    core::Font font;
    const CellFormat* format = formatRecord(document, drawing);
    if (format) document.resolveCellFont(*format, font);
    return font;
}

bool DrawingFormat::getFont(core::ComPtr<IUnknown>& out)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return false;
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return false;
    const core::ComPtr<IUnknown> object = createFontValueObject();
    const core::ComPtr<core::IFontValue> value = core::query<core::IFontValue>(object.get());
    if (!value) return false;
    value->setFont(effectiveFont(*document, *drawing));
    value->setUndeterminedMask(0);
    out = object;
    return true;
}

void DrawingFormat::setFont(IUnknown* fontValue)
{
    const core::ComPtr<core::IFontValue> value = core::query<core::IFontValue>(fontValue);
    if (!value) core::property_type_mismatch();
    core::Font given;
    value->getFont(given);
    const uint32_t undetermined = value->getUndeterminedMask();
    changeFormat(
        [&](ITabraDocument& document, DrawingChange& change) {
            core::Font font = effectiveFont(document, *change.drawing());
            core::Font::copyAttributes(font, given, ~undetermined);
            change.format().setProperty(kPropFont, static_cast<uint32_t>(document.addFont(font)));
        },
        true);
}

// ---- Values -----------------------------------------------------------------------------------

bool DrawingFormat::getTypedValue(core::GenericValue& out)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return false;
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return false;
    const Record& content = drawing->getContent();
    const CellFormat* format = formatRecord(*document, *drawing);
    uint32_t typeIndex = 0;
    if (content.hasProperty(Record::kTypedValue))
        out = content.getTypedValue().value();
    else if (format && format->getProperty(kPropValueType, typeIndex))
        out = core::TypedValue(core::TypeDomain(document->getTypePattern(static_cast<int32_t>(typeIndex)))).value();
    else
        out.clear();
    return true;
}

void DrawingFormat::setTypedValue(const core::GenericValue& value)
{
    changeFormat([&value](ITabraDocument& document, DrawingChange& change) {
        document.assignCellValue(change, value, nullptr);
    });
    if (const core::ComPtr<ITabraDocument> document = getDocument()) document->releaseControls();
}

void DrawingFormat::resetTypedValue() { setTypedValue(core::GenericValue()); }

void DrawingFormat::setControlType(const GUID& type)
{
    changeFormat([&type](ITabraDocument& document, DrawingChange& change) {
        const auto index = static_cast<uint32_t>(document.addControlTypeId(type));
        uint32_t previous = 0;
        // Another control type drops the control made for the previous one.
        if (change.format().getProperty(kPropControlType, previous) && previous != index)
            change.owner()->reset(Record::kControl);
        change.format().setProperty(kPropControlType, index);
    });
    if (const core::ComPtr<ITabraDocument> document = getDocument()) document->releaseControls();
}

// ---- Clearing and copying ----------------------------------------------------------------------

void DrawingFormat::clear(uint32_t parts)
{
    const uint64_t mask = formatMaskForParts(static_cast<int>(parts));
    changeFormat([mask](ITabraDocument&, DrawingChange& change) {
        for (int n = 0; n < kCellFormatPropertyCount; ++n)
            if (mask & (uint64_t{1} << n)) change.format().resetProperty(n);
        if (const auto contentMask = static_cast<uint32_t>(mask >> kContentMaskShift))
            Record::assign(Record(), *change.owner(), contentMask, false, false);
    });
}

void DrawingFormat::applyFormatOf(IUnknown* source, uint32_t parts)
{
    const uint64_t mask = formatMaskForParts(static_cast<int>(parts)) & ~kNeverCopied;
    changeFormat([source, mask](ITabraDocument& document, DrawingChange& change) {
        CellFormat imported;
        const Record* sourceContent = nullptr;
        Record areaContent;
        uint64_t selected = mask;
        if (const core::ComPtr<IDrawingObject> object = core::query<IDrawingObject>(source)) {
            const core::ComPtr<DrawingItem> sourceDrawing = object->getModelDrawing();
            ITabraDocument* sourceDocument = sourceDrawing ? sourceDrawing->getDocument() : nullptr;
            if (!sourceDocument) return;
            const CellFormat* format = sourceDocument->getFormat(sourceDrawing->getContent().getFormatIndex());
            if (format) {
                imported = *format;
                const bool singleLanguage = document.hasSingleLanguage() || sourceDocument->hasSingleLanguage();
                document.importFormatFromDocument(imported, sourceDocument, *format, singleLanguage,
                                                  mask & kFormatPartOfCombinedMask);
            }
            sourceContent = &sourceDrawing->getContent();
        } else if (const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(source)) {
            const core::ComPtr<ITabraDocument> sourceDocument = handle->getDocumentInterface();
            if (!sourceDocument) return;
            AreaRef area;
            handle->getDescriptor(area);
            CellAccessor common;
            selected &= sourceDocument->getAreaCommonFormat(area, common, nullptr, false, true);
            const bool singleLanguage = document.hasSingleLanguage() || sourceDocument->hasSingleLanguage();
            imported = common.format;
            document.importFormatFromDocument(imported, sourceDocument.get(), common.format, singleLanguage,
                                              selected & kFormatPartOfCombinedMask);
            areaContent = common.content;
            sourceContent = &areaContent;
        } else {
            return;
        }
        if (const auto contentMask = static_cast<uint32_t>(selected >> kContentMaskShift))
            Record::assign(*sourceContent, *change.owner(), contentMask, false, false);
        for (int n = 0; n < kCellFormatPropertyCount; ++n) {
            if (!(selected & (uint64_t{1} << n))) continue;
            uint32_t value = 0;
            if (imported.getProperty(n, value))
                change.format().setProperty(n, value);
            else
                change.format().resetProperty(n);
        }
    });
}

bool DrawingFormat::isPropertyCommon(uint32_t property)
{
    if (property >= static_cast<uint32_t>(kCellFormatPropertyCount)) return false;
    std::optional<uint32_t> stored;
    return readFormatProperty(static_cast<int>(property), stored) && stored;
}

// ---- Picture ----------------------------------------------------------------------------------

void DrawingFormat::getPicture(core::Y4Picture& out)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return;
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) raiseScriptError("IDS_DISP_E_OBJECT_NOT_FOUND");
    if (drawing->getDrawingType() != kPictureDrawing) return;
    const core::ComPtr<PictureHolder> holder = document->getPicture(drawing->getPictureId());
    out = holder && holder->picture() ? *holder->picture() : core::Y4Picture();
}

void DrawingFormat::setPicture(const core::Value& picture)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return;
    document->refreshViewsFromRow(kNoRow);
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) raiseScriptError("IDS_DISP_E_OBJECT_NOT_FOUND");
    recordDrawingStep(*document, *drawing);
    if (drawing->getDrawingType() == kPictureDrawing) drawing->setPictureId(document->addPictureFromValue(picture));
    notifyComment(*document, *drawing);
    document->releaseInactiveRecorders();
}

}  // namespace tabra

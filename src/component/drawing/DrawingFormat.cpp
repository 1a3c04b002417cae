#include "component/drawing/DrawingFormat.h"

#include <algorithm>

#include "component/drawing/DrawingChangeSteps.h"
#include "model/content/FormatPairView.h"
#include "model/format/AlignmentCodes.h"
#include "component/format/FormatAccessCommon.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ProcessObjects.h"
#include "core/ArgumentErrors.h"
#include "core/Font.h"
#include "core/FontValue.h"
#include "core/String.h"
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
// The pattern a drawing without one shows.
constexpr uint32_t kNoPattern = 255;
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

bool DrawingFormat::readProperty(int n, uint32_t& out, bool& present)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return false;
    const core::ComPtr<DrawingItem> drawing = getModelDrawing();
    if (!drawing) return false;
    const CellFormat* format = formatRecord(*document, *drawing);
    present = format && format->getProperty(n, out);
    return true;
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

void DrawingFormat::setProperty(int n, uint32_t value)
{
    // Refused before anything changes or is recorded.
    if (!CellFormat::fitsProperty(n, value)) core::property_value_mismatch();
    changeFormat([n, value](ITabraDocument&, DrawingChange& change) { change.format().setProperty(n, value); });
}

void DrawingFormat::resetProperty(int n)
{
    changeFormat([n](ITabraDocument&, DrawingChange& change) { change.format().resetProperty(n); });
}

bool DrawingFormat::getFlag(int n, bool& out)
{
    uint32_t stored = 0;
    bool present = false;
    if (!readProperty(n, stored, present)) return false;
    out = present && stored != 0;
    return true;
}

bool DrawingFormat::getColor(int n, core::Color& out)
{
    uint32_t index = 0;
    bool present = false;
    if (!readProperty(n, index, present)) return false;
    out = present ? getDocument()->getColor(static_cast<int32_t>(index)) : core::Color();
    return true;
}

void DrawingFormat::setColor(int n, const core::Color& color)
{
    changeFormat([n, color](ITabraDocument& document, DrawingChange& change) {
        if (color.isAuto())
            change.format().resetProperty(n);
        else
            change.format().setProperty(n, static_cast<uint32_t>(document.addColor(color)));
    });
}

bool DrawingFormat::getFormatText(int n, core::LocalWString& out)
{
    uint32_t index = 0;
    bool present = false;
    if (!readProperty(n, index, present)) return false;
    out = core::LocalWString();
    if (present) {
        if (n == kPropMask)
            getDocument()->getMaskString(out, index);
        else
            getDocument()->getFormatString(out, index);
    }
    return true;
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

bool DrawingFormat::getVerticalAlignment(uint32_t& out)
{
    uint32_t stored = 0;
    bool present = false;
    if (!readProperty(kPropVerticalAlignment, stored, present)) return false;
    out = verticalAlignmentCode(present ? stored : kAbsentVerticalAlignment);
    return true;
}

void DrawingFormat::setVerticalAlignment(uint32_t code) { setProperty(kPropVerticalAlignment, storedVerticalAlignment(code)); }
void DrawingFormat::resetVerticalAlignment() { resetProperty(kPropVerticalAlignment); }

bool DrawingFormat::getHorizontalAlignment(uint32_t& out)
{
    uint32_t stored = 0;
    bool present = false;
    if (!readProperty(kPropHorizontalAlignment, stored, present)) return false;
    out = horizontalAlignmentCode(present ? stored : kAbsentHorizontalAlignment);
    return true;
}

void DrawingFormat::setHorizontalAlignment(uint32_t code)
{
    setProperty(kPropHorizontalAlignment, storedHorizontalAlignment(code));
}
void DrawingFormat::resetHorizontalAlignment() { resetProperty(kPropHorizontalAlignment); }

bool DrawingFormat::getTextPlacement(uint32_t& out)
{
    bool present = false;
    out = 0;
    return readProperty(kPropTextPlacement, out, present);
}
void DrawingFormat::setTextPlacement(uint32_t code) { setProperty(kPropTextPlacement, code); }
void DrawingFormat::resetTextPlacement() { resetProperty(kPropTextPlacement); }

bool DrawingFormat::getMarkNegatives(bool& out) { return getFlag(kPropMarkNegatives, out); }
void DrawingFormat::setMarkNegatives(bool on) { setProperty(kPropMarkNegatives, on); }
void DrawingFormat::resetMarkNegatives() { resetProperty(kPropMarkNegatives); }

bool DrawingFormat::getBackColor(core::Color& out) { return getColor(kPropBackColor, out); }
void DrawingFormat::setBackColor(const core::Color& color) { setColor(kPropBackColor, color); }
void DrawingFormat::resetBackColor() { resetProperty(kPropBackColor); }
bool DrawingFormat::getBorderColor(core::Color& out) { return getColor(kPropBorderColor, out); }
void DrawingFormat::setBorderColor(const core::Color& color) { setColor(kPropBorderColor, color); }
void DrawingFormat::resetBorderColor() { resetProperty(kPropBorderColor); }
bool DrawingFormat::getTextColor(core::Color& out) { return getColor(kPropTextColor, out); }
void DrawingFormat::setTextColor(const core::Color& color) { setColor(kPropTextColor, color); }
void DrawingFormat::resetTextColor() { resetProperty(kPropTextColor); }
bool DrawingFormat::getPatternColor(core::Color& out) { return getColor(kPropPatternColor, out); }
void DrawingFormat::setPatternColor(const core::Color& color) { setColor(kPropPatternColor, color); }
void DrawingFormat::resetPatternColor() { resetProperty(kPropPatternColor); }

bool DrawingFormat::getProtection(bool& out)
{
    bool notProtected = false;
    if (!getFlag(kPropProtection, notProtected)) return false;
    out = !notProtected;
    return true;
}
void DrawingFormat::setProtection(bool on) { setProperty(kPropProtection, on ? 0 : 1); }
void DrawingFormat::resetProtection() { resetProperty(kPropProtection); }

bool DrawingFormat::getTextOrientation(uint32_t& out)
{
    bool present = false;
    out = 0;
    return readProperty(kPropTextOrientation, out, present);
}
void DrawingFormat::setTextOrientation(uint32_t orientation) { setProperty(kPropTextOrientation, orientation); }
void DrawingFormat::resetTextOrientation() { resetProperty(kPropTextOrientation); }

bool DrawingFormat::getPattern(uint32_t& out)
{
    bool present = false;
    if (!readProperty(kPropPattern, out, present)) return false;
    if (!present) out = kNoPattern;
    return true;
}
void DrawingFormat::setPattern(uint32_t pattern) { setProperty(kPropPattern, pattern); }
void DrawingFormat::resetPattern() { resetProperty(kPropPattern); }

bool DrawingFormat::getHyperlink(bool& out) { return getFlag(kPropHyperLink, out); }
void DrawingFormat::setHyperlink(bool on) { setProperty(kPropHyperLink, on); }
void DrawingFormat::resetHyperlink() { resetProperty(kPropHyperLink); }

bool DrawingFormat::getQuickDrag(bool& out) { return getFlag(kPropQuickDrag, out); }
void DrawingFormat::setQuickDrag(bool quickDrag) { setProperty(kPropQuickDrag, quickDrag); }
void DrawingFormat::resetQuickDrag() { resetProperty(kPropQuickDrag); }

bool DrawingFormat::getDetailsUse(uint32_t& out)
{
    bool present = false;
    out = 0;
    return readProperty(kPropDetailsUse, out, present);
}
void DrawingFormat::setDetailsUse(uint32_t use) { setProperty(kPropDetailsUse, use); }
void DrawingFormat::resetDetailsUse() { resetProperty(kPropDetailsUse); }

bool DrawingFormat::getContainsValue(bool& out) { return getFlag(kPropContainsValue, out); }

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

bool DrawingFormat::getFormat(core::LocalWString& out) { return getFormatText(kPropFormat, out); }

void DrawingFormat::setFormat(const core::LocalWString& text)
{
    changeFormat([&text](ITabraDocument& document, DrawingChange& change) {
        change.format().setProperty(kPropFormat, static_cast<uint32_t>(document.addFormatString(text)));
        document.refreshCellValueText(*change.owner(), change.format(), nullptr);
    });
    if (const core::ComPtr<ITabraDocument> document = getDocument()) document->releaseControls();
}

void DrawingFormat::resetFormat()
{
    resetProperty(kPropFormat);
    if (const core::ComPtr<ITabraDocument> document = getDocument()) document->releaseControls();
}

bool DrawingFormat::getFillType(uint32_t& out)
{
    bool present = false;
    out = 0;
    return readProperty(kPropFillType, out, present);
}
void DrawingFormat::setFillType(uint32_t fillType) { setProperty(kPropFillType, fillType); }
void DrawingFormat::resetFillType() { resetProperty(kPropFillType); }

bool DrawingFormat::getAutoMarkIncomplete(bool& out) { return getFlag(kPropAutoMarkIncomplete, out); }
void DrawingFormat::setAutoMarkIncomplete(bool on) { setProperty(kPropAutoMarkIncomplete, on); }
void DrawingFormat::resetAutoMarkIncomplete() { resetProperty(kPropAutoMarkIncomplete); }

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
void DrawingFormat::setMarkIncomplete(bool on) { setProperty(kPropMarkIncomplete, on); }
void DrawingFormat::resetMarkIncomplete() { resetProperty(kPropMarkIncomplete); }

bool DrawingFormat::getIndent(uint32_t& out)
{
    bool present = false;
    out = 0;
    return readProperty(kPropIndent, out, present);
}
void DrawingFormat::setIndent(uint32_t indent) { setProperty(kPropIndent, indent); }
void DrawingFormat::resetIndent() { resetProperty(kPropIndent); }

bool DrawingFormat::getEditFormat(core::LocalWString& out) { return getFormatText(kPropEditFormat, out); }

void DrawingFormat::setEditFormat(const core::LocalWString& text)
{
    changeFormat([&text](ITabraDocument& document, DrawingChange& change) {
        change.format().setProperty(kPropEditFormat, static_cast<uint32_t>(document.addFormatString(text)));
        document.refreshCellValueText(*change.owner(), change.format(), nullptr);
    });
    if (const core::ComPtr<ITabraDocument> document = getDocument()) document->releaseControls();
}

void DrawingFormat::resetEditFormat()
{
    resetProperty(kPropEditFormat);
    if (const core::ComPtr<ITabraDocument> document = getDocument()) document->releaseControls();
}

bool DrawingFormat::getMask(core::LocalWString& out) { return getFormatText(kPropMask, out); }

void DrawingFormat::setMask(const core::LocalWString& text)
{
    changeFormat([&text](ITabraDocument& document, DrawingChange& change) {
        change.format().setProperty(kPropMask, static_cast<uint32_t>(document.addMaskString(text)));
    });
    if (const core::ComPtr<ITabraDocument> document = getDocument()) document->releaseControls();
}

void DrawingFormat::resetMask()
{
    resetProperty(kPropMask);
    if (const core::ComPtr<ITabraDocument> document = getDocument()) document->releaseControls();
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
    NamedAreaRef found;
    if (!name.empty()) {
        // Checked before anything changes: an address, a name that is no identifier or one that
        // another named area holds is refused.
        if (!core::is_valid_name(name) || document->parseAreaAddress(name, found)) core::property_value_mismatch();
        if (document->findNamedArea(name, found)) {
            if (NamedAreaRef::equals(found, target)) return;
            core::property_value_mismatch();
        }
    }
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

void DrawingFormat::resetName() { tabra::resetName(*this); }

// ---- The drawing's own -----------------------------------------------------------------------

bool DrawingFormat::getPrint()
{
    bool notPrinted = false;
    return getFlag(kPropBottomBorder, notPrinted) && !notPrinted;
}

void DrawingFormat::setPrint(bool print) { setProperty(kPropBottomBorder, print ? 0 : 1); }

void DrawingFormat::getLine(core::Y4Line& out)
{
    uint32_t index = 0;
    bool present = false;
    if (!readProperty(kPropLeftBorder, index, present)) return;
    out = present ? getDocument()->getLine(static_cast<int32_t>(index)) : defaultDrawingLine();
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
    uint32_t sides = 0;
    bool present = false;
    if (!readProperty(kPropRightBorder, sides, present)) return false;
    return ((present ? sides : kAllSides) & bit) != 0;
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

void DrawingFormat::resetFont()
{
    changeFormat([](ITabraDocument&, DrawingChange& change) { change.format().resetProperty(kPropFont); }, true);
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

void DrawingFormat::resetContainsValue() { tabra::resetContainsValue(*this); }

bool DrawingFormat::getControlType(GUID& out)
{
    uint32_t index = 0;
    bool present = false;
    if (!readProperty(kPropControlType, index, present)) return false;
    out = present ? getDocument()->getControlTypeId(static_cast<int32_t>(index)) : core::kUUIDNull;
    return true;
}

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

bool DrawingFormat::getValueType(core::TypeDomainPattern& out)
{
    uint32_t index = 0;
    bool present = false;
    if (!readProperty(kPropValueType, index, present)) return false;
    out = present ? getDocument()->getTypePattern(static_cast<int32_t>(index)) : core::TypeDomainPattern();
    return true;
}

void DrawingFormat::setValueType(const core::TypeDomainPattern& pattern)
{
    changeFormat([&pattern](ITabraDocument& document, DrawingChange& change) {
        change.format().setProperty(kPropValueType, static_cast<uint32_t>(document.addTypePattern(pattern)));
        document.refreshCellValueText(*change.owner(), change.format(), nullptr);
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
    uint32_t value = 0;
    bool present = false;
    return readProperty(static_cast<int>(property), value, present) && present;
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

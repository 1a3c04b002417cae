#include "component/drawing/DrawingFormat.h"

#include <algorithm>

#include "core/String.h"
#include "core/TypeIds.h"
#include "model/area/NamedAreas.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/FormatPairView.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

using Record = DrawingItemProperties;

// The view refresh names no row.
constexpr int32_t kNoRow = -1;
// Border sides of property 3; all of them while the property is absent.
constexpr uint32_t kLeftSide = 1;
constexpr uint32_t kTopSide = 2;
constexpr uint32_t kRightSide = 4;
constexpr uint32_t kBottomSide = 8;
constexpr uint32_t kAllSides = 255;
// Stored alignment codes.
constexpr uint32_t kVerticalTop = 0;
constexpr uint32_t kVerticalCenter = 24;
constexpr uint32_t kVerticalBottom = 8;
constexpr uint32_t kHorizontalCodes[] = {0, 6, 2, 4, 5};
// The pattern a drawing without one shows.
constexpr uint32_t kNoPattern = 255;
constexpr uint32_t kDefaultPictureSize = 1;

IUnknown* asObject(DrawingItem& drawing) { return static_cast<IDrawingItem*>(&drawing); }

// Records the drawing's state when the document's undo recorder records.
void recordDrawingStep(ITabraDocument& document, DrawingItem& drawing)
{
    const core::ComPtr<IChangeLog> recorder = document.getUndoRecorder();
    if (recorder && recorder->isRecording()) recorder->recordObjectChange(kChangeDrawing, asObject(drawing));
}

// The note of a comment's cell follows the comment.
void notifyComment(ITabraDocument& document, DrawingItem& drawing)
{
    if (drawing.getDrawingType() == kCommentDrawing) document.updateCellTextFromObject(asObject(drawing), true);
}

uint32_t verticalCode(uint32_t alignment) noexcept
{
    return alignment == 0 ? kVerticalTop : alignment == 1 ? kVerticalCenter : kVerticalBottom;
}

uint32_t verticalAlignmentOf(uint32_t code) noexcept
{
    return code == kVerticalTop ? 0 : code == kVerticalCenter ? 1 : 2;
}

uint32_t horizontalCode(uint32_t alignment) noexcept
{
    return alignment < std::size(kHorizontalCodes) ? kHorizontalCodes[alignment] : 0;
}

uint32_t horizontalAlignmentOf(uint32_t code) noexcept
{
    const auto* found = std::find(std::begin(kHorizontalCodes), std::end(kHorizontalCodes), code);
    return found == std::end(kHorizontalCodes) ? 0 : static_cast<uint32_t>(found - std::begin(kHorizontalCodes));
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
    const core::ComPtr<DrawingItem> drawing = getDrawing();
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
    const core::ComPtr<DrawingItem> drawing = getDrawing();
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
    const core::ComPtr<DrawingItem> drawing = getDrawing();
    if (!drawing) return;
    recordDrawingStep(*document, *drawing);
    change(*document, *drawing);
    if (withAutoSize && drawing->getAutoSize()) document->setAutoSizePending(true);
    notifyComment(*document, *drawing);
    document->releaseInactiveRecorders();
}

void DrawingFormat::setProperty(int n, uint32_t value)
{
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
    const core::ComPtr<DrawingItem> drawing = getDrawing();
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
    const core::ComPtr<DrawingItem> drawing = getDrawing();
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

bool DrawingFormat::getDetails(core::Value& out)
{
    const core::ComPtr<DrawingItem> drawing = getDrawing();
    if (!drawing) return false;
    out = drawing->getContent().getValue();
    return true;
}

void DrawingFormat::setDetails(const core::Value& value)
{
    changeDrawing([&value](ITabraDocument&, DrawingItem& drawing) { drawing.getContent().setValue(value); });
}

void DrawingFormat::resetDetails()
{
    changeDrawing([](ITabraDocument&, DrawingItem& drawing) { drawing.getContent().reset(Record::kValue); });
}

bool DrawingFormat::getDetailParameter(std::u16string& out)
{
    const core::ComPtr<DrawingItem> drawing = getDrawing();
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
    uint32_t code = 0;
    bool present = false;
    if (!readProperty(kPropVerticalAlignment, code, present)) return false;
    out = verticalAlignmentOf(present ? code : kVerticalBottom);
    return true;
}

void DrawingFormat::setVerticalAlignment(uint32_t alignment) { setProperty(kPropVerticalAlignment, verticalCode(alignment)); }
void DrawingFormat::resetVerticalAlignment() { resetProperty(kPropVerticalAlignment); }

bool DrawingFormat::getHorizontalAlignment(uint32_t& out)
{
    uint32_t code = 0;
    bool present = false;
    if (!readProperty(kPropHorizontalAlignment, code, present)) return false;
    out = horizontalAlignmentOf(present ? code : horizontalCode(4));
    return true;
}

void DrawingFormat::setHorizontalAlignment(uint32_t alignment)
{
    setProperty(kPropHorizontalAlignment, horizontalCode(alignment));
}
void DrawingFormat::resetHorizontalAlignment() { resetProperty(kPropHorizontalAlignment); }

bool DrawingFormat::getTextPlacement(uint32_t& out)
{
    bool present = false;
    out = 0;
    return readProperty(kPropTextPlacement, out, present);
}
void DrawingFormat::setTextPlacement(uint8_t placement) { setProperty(kPropTextPlacement, placement); }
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

bool DrawingFormat::getTextOrientation(int32_t& out)
{
    uint32_t stored = 0;
    bool present = false;
    if (!readProperty(kPropTextOrientation, stored, present)) return false;
    out = present ? static_cast<int32_t>(stored) : 0;
    return true;
}
void DrawingFormat::setTextOrientation(int32_t tenths) { setProperty(kPropTextOrientation, static_cast<uint32_t>(tenths)); }
void DrawingFormat::resetTextOrientation() { resetProperty(kPropTextOrientation); }

bool DrawingFormat::getPattern(uint32_t& out)
{
    bool present = false;
    if (!readProperty(kPropPattern, out, present)) return false;
    if (!present) out = kNoPattern;
    return true;
}
void DrawingFormat::setPattern(uint8_t pattern) { setProperty(kPropPattern, pattern); }
void DrawingFormat::resetPattern() { resetProperty(kPropPattern); }

bool DrawingFormat::getHyperlink(bool& out) { return getFlag(kPropHyperLink, out); }
void DrawingFormat::setHyperlink(bool on) { setProperty(kPropHyperLink, on); }
void DrawingFormat::resetHyperlink() { resetProperty(kPropHyperLink); }

bool DrawingFormat::getContainsValue(bool& out) { return getFlag(kPropContainsValue, out); }

void DrawingFormat::setContainsValue(bool on)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return;
    document->refreshViewsFromRow(kNoRow);
    const core::ComPtr<DrawingItem> drawing = getDrawing();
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
    const core::ComPtr<DrawingItem> drawing = getDrawing();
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
    const core::ComPtr<DrawingItem> drawing = getDrawing();
    if (!drawing) return false;
    out.clear();
    document->getDrawingName(out, drawing.get());
    return true;
}

bool DrawingFormat::setName(std::u16string_view name)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return false;
    const core::ComPtr<DrawingItem> drawing = getDrawing();
    if (!drawing) return false;
    const NamedAreaRef target(*drawing);
    NamedAreas& names = document->getNamedAreas();
    const auto own = names.findByArea(target);
    const bool named = own != names.index().end();
    const std::u16string oldName = named ? own->second : std::u16string();
    NamedAreaRef found;
    if (!name.empty()) {
        // Checked before anything changes: an address, a name that is no identifier or one that
        // another named area holds is refused.
        if (!core::is_valid_name(name) || document->parseAreaAddress(name, found)) return false;
        if (document->findNamedArea(name, found)) return NamedAreaRef::equals(found, target);
    }
    document->refreshViewsFromRow(kNoRow);
    const core::ComPtr<IChangeLog> recorder = document->getUndoRecorder();
    const bool recording = recorder && recorder->isRecording();
    if (named) {
        if (recording) recorder->recordNamedAreaChange(kChangeNamedAreaRemoved, oldName, target);
        document->removeNamedArea(oldName);
    }
    if (!name.empty()) {
        if (recording) recorder->recordNamedAreaChange(kChangeNamedAreaAdded, std::u16string(name), target);
        document->addNamedArea(name, target, 0, nullptr);
    }
    notifyComment(*document, *drawing);
    document->releaseInactiveRecorders();
    return true;
}

// ---- The drawing's own -----------------------------------------------------------------------

bool DrawingFormat::getPrint()
{
    bool notPrinted = false;
    return getFlag(kPropBottomBorder, notPrinted) && !notPrinted;
}

void DrawingFormat::setPrint(bool on) { setProperty(kPropBottomBorder, on ? 0 : 1); }

bool DrawingFormat::getLine(core::Y4Line& out)
{
    uint32_t index = 0;
    bool present = false;
    if (!readProperty(kPropLeftBorder, index, present)) return false;
    out = present ? getDocument()->getLine(static_cast<int32_t>(index)) : defaultDrawingLine();
    return true;
}

void DrawingFormat::setLine(const core::Y4Line& line)
{
    changeFormat([&line](ITabraDocument& document, DrawingChange& change) {
        change.format().setProperty(kPropLeftBorder, static_cast<uint32_t>(document.addLine(line)));
    });
}

uint32_t DrawingFormat::getDrawingType()
{
    const core::ComPtr<DrawingItem> drawing = getDrawing();
    return drawing ? drawing->getDrawingType() : kLineDrawing;
}

bool DrawingFormat::getAutoSize()
{
    const core::ComPtr<DrawingItem> drawing = getDrawing();
    return drawing && drawing->getAutoSize();
}

void DrawingFormat::setAutoSize(bool on)
{
    changeDrawing([on](ITabraDocument& document, DrawingItem& drawing) {
        drawing.setAutoSize(on);
        if (on) document.setAutoSizePending(true);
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
    const core::ComPtr<DrawingItem> drawing = getDrawing();
    out = drawing ? drawing->getAnchor() : CellArea();
}

void DrawingFormat::setArea(const CellArea& area)
{
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document) return;
    const core::ComPtr<DrawingItem> drawing = getDrawing();
    if (!drawing) return;
    document->refreshViewsFromRow(kNoRow);
    recordDrawingStep(*document, *drawing);
    document->setDrawingArea(drawing.get(), area);
    notifyComment(*document, *drawing);
    document->releaseInactiveRecorders();
}

uint32_t DrawingFormat::getPictureSize()
{
    const core::ComPtr<DrawingItem> drawing = getDrawing();
    return drawing ? drawing->getPictureSizeMode() : kDefaultPictureSize;
}

void DrawingFormat::setPictureSize(uint32_t mode)
{
    changeDrawing([mode](ITabraDocument&, DrawingItem& drawing) { drawing.setPictureSizeMode(mode); });
}

core::ComPtr<IUnknown> DrawingFormat::getObject()
{
    const core::ComPtr<DrawingItem> drawing = getDrawing();
    return drawing ? drawing->getDataSource() : nullptr;
}

void DrawingFormat::place(IUnknown* range)
{
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(range);
    if (!handle || !getDrawing()) return;
    AreaRef area;
    handle->getDescriptor(area);
    if (area.kind() != AreaKind::Rectangle) return;
    const int32_t left = std::min(area.left(), area.right());
    const int32_t right = std::max(area.left(), area.right());
    const int32_t top = std::min(area.top(), area.bottom());
    const int32_t bottom = std::max(area.top(), area.bottom());
    setArea(CellArea{{left, top, 0, 0}, {right + 1, bottom + 1, 0, 0}});
}

}  // namespace tabra

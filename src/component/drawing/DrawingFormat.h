#pragma once
// The format operations of a drawing scripting object: they read and change the look and content
// of the bound model drawing against its document. The drawing's format record is never changed
// in place: a change copies it into a DrawingChange and hands that to the document, in one frame
// (refresh the views, record the undo step, change, apply, tell a comment's cell, release
// inactive recorders). Without a document or a drawing the getters answer false or their stated
// default and the setters change nothing. No permission checks: the scripting rows make them.
//
// Stored codes: vertical alignment 0, 1, 2 as 0, 24, 8; horizontal alignment 0 to 4 as 0, 6, 2,
// 4, 5; protection and print inverted; the border sides as the bits 1, 2, 4, 8 of property 3
// (every side on while it is absent).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/Color.h"
#include "core/Com.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/Value.h"
#include "model/area/CellArea.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class DrawingFormat {
public:
    // The line a drawing without its own line shows: a drawing line of type 1 and width 1.
    static core::Y4Line defaultDrawingLine() noexcept;

    // The bound document and drawing, looked up afresh at every call.
    virtual core::ComPtr<ITabraDocument> getDocument() = 0;
    virtual core::ComPtr<DrawingItem> getDrawing() = 0;

    // ---- Content record ----
    // The text in every language; setText and resetText mark the automatic size as pending.
    bool getText(core::LocalWString& out);
    void setText(const core::LocalWString& text);
    void resetText();
    // The text under the empty language code; an empty string removes the text.
    bool getTextString(std::u16string& out);
    void setTextString(std::u16string_view text);
    void resetTextString();
    bool getDetails(core::Value& out);
    void setDetails(const core::Value& value);
    void resetDetails();
    bool getDetailParameter(std::u16string& out);
    void setDetailParameter(std::u16string_view name);
    void resetDetailParameter();

    // ---- Format record ----
    bool getVerticalAlignment(uint32_t& out);
    void setVerticalAlignment(uint32_t alignment);
    void resetVerticalAlignment();
    bool getHorizontalAlignment(uint32_t& out);
    void setHorizontalAlignment(uint32_t alignment);
    void resetHorizontalAlignment();
    bool getTextPlacement(uint32_t& out);
    void setTextPlacement(uint8_t placement);
    void resetTextPlacement();
    bool getMarkNegatives(bool& out);
    void setMarkNegatives(bool on);
    void resetMarkNegatives();
    // Colours: the automatic colour reads for an absent colour and, written, removes it.
    bool getBackColor(core::Color& out);
    void setBackColor(const core::Color& color);
    void resetBackColor();
    bool getBorderColor(core::Color& out);
    void setBorderColor(const core::Color& color);
    void resetBorderColor();
    bool getTextColor(core::Color& out);
    void setTextColor(const core::Color& color);
    void resetTextColor();
    bool getPatternColor(core::Color& out);
    void setPatternColor(const core::Color& color);
    void resetPatternColor();
    bool getProtection(bool& out);
    void setProtection(bool on);
    void resetProtection();
    // Tenths of a degree.
    bool getTextOrientation(int32_t& out);
    void setTextOrientation(int32_t tenths);
    void resetTextOrientation();
    bool getPattern(uint32_t& out);
    void setPattern(uint8_t pattern);
    void resetPattern();
    bool getHyperlink(bool& out);
    void setHyperlink(bool on);
    void resetHyperlink();
    bool getContainsValue(bool& out);
    // True: the drawing holds a value of the string type; false drops the value type, the control
    // type and the control object too.
    void setContainsValue(bool on);
    bool getFormat(core::LocalWString& out);
    void setFormat(const core::LocalWString& text);
    void resetFormat();
    bool getFillType(uint32_t& out);
    void setFillType(uint32_t fillType);
    void resetFillType();
    bool getAutoMarkIncomplete(bool& out);
    void setAutoMarkIncomplete(bool on);
    void resetAutoMarkIncomplete();
    // The evaluated state: as the document judges the drawing's record and format.
    bool getMarkIncomplete(bool& out);
    void setMarkIncomplete(bool on);
    void resetMarkIncomplete();
    bool getIndent(uint32_t& out);
    void setIndent(uint32_t indent);
    void resetIndent();
    bool getEditFormat(core::LocalWString& out);
    void setEditFormat(const core::LocalWString& text);
    void resetEditFormat();
    bool getMask(core::LocalWString& out);
    void setMask(const core::LocalWString& text);
    void resetMask();

    // ---- Name ----
    // The name of the named area that designates the drawing, else its address ("D" and its id).
    bool getName(std::u16string& out);
    // Empty: removes the drawing's name. A name that parses as an address, or that another named
    // area holds, is refused with the answer false and changes nothing.
    bool setName(std::u16string_view name);

    // ---- The drawing's own ----
    bool getPrint();
    void setPrint(bool on);
    bool getLine(core::Y4Line& out);
    void setLine(const core::Y4Line& line);
    // The kind as stored; 1 without a drawing.
    uint32_t getDrawingType();
    bool getAutoSize();
    void setAutoSize(bool on);
    bool getLeftBorder();
    void setLeftBorder(bool on);
    bool getTopBorder();
    void setTopBorder(bool on);
    bool getRightBorder();
    void setRightBorder(bool on);
    bool getBottomBorder();
    void setBottomBorder(bool on);
    // All zero without a drawing.
    void getArea(CellArea& out);
    void setArea(const CellArea& area);
    // 1 without a drawing.
    uint32_t getPictureSize();
    void setPictureSize(uint32_t mode);
    core::ComPtr<IUnknown> getObject();
    // Covers the cells of an area object's rectangle; other areas and objects change nothing.
    void place(IUnknown* range);

protected:
    ~DrawingFormat() = default;

private:
    using FormatChange = std::function<void(ITabraDocument&, DrawingChange&)>;

    // The drawing's format record, or null.
    const CellFormat* formatRecord(ITabraDocument& document, DrawingItem& drawing);
    // Property n of the format record, when both are bound and the property is present.
    bool readProperty(int n, uint32_t& out, bool& present);
    // The frame of a format change; withAutoSize marks the automatic size as pending.
    void changeFormat(const FormatChange& change, bool withAutoSize = false);
    // The frame of a change of the content record or the drawing item.
    void changeDrawing(const std::function<void(ITabraDocument&, DrawingItem&)>& change, bool withAutoSize = false);
    void setProperty(int n, uint32_t value);
    void resetProperty(int n);
    bool getColor(int n, core::Color& out);
    void setColor(int n, const core::Color& color);
    bool getFlag(int n, bool& out);
    bool getBorderSide(uint32_t bit);
    void setBorderSide(uint32_t bit, bool on);
    bool getFormatText(int n, core::LocalWString& out);
};

}  // namespace tabra

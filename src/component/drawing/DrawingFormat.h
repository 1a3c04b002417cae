#pragma once
// The format interface of a drawing scripting object (IDrawingFormat): it reads and changes the
// look and content of the bound model drawing against its document. The drawing's format record
// is never changed in place: a change copies it into a DrawingChange and hands that to the
// document, in one frame (refresh the views, record the undo step, change, apply, tell a
// comment's cell, release inactive recorders). Without a document or a drawing the getters answer
// false or their stated default and the setters change nothing. No permission checks: the
// scripting rows make them.
//
// Stored codes: the alignments as AlignmentCodes.h says; protection and print inverted; the
// border sides as the bits 1, 2, 4, 8 of property 3 (every side on while it is absent).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "component/format/FormatPropertyAccess.h"
#include "core/Color.h"
#include "core/Com.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/TypeDomain.h"
#include "core/Value.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/CellArea.h"
#include "model/interface/IDrawingFormat.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class DrawingFormat : public FormatPropertyAccess<IDrawingFormat> {
public:
    // The line a drawing without its own line shows: a drawing line of type 1 and width 1.
    static core::Y4Line defaultDrawingLine() noexcept;

    // The bound document and drawing, looked up afresh at every call.
    virtual core::ComPtr<ITabraDocument> getDocument() = 0;
    virtual core::ComPtr<DrawingItem> getModelDrawing() = 0;

    // ---- The format properties that are the drawing's own way ----
    // setText and resetText mark the automatic size as pending.
    bool getText(core::LocalWString& out) override;
    void setText(const core::LocalWString& text) override;
    void resetText() override;
    // The text under the empty language code; an empty string removes the text.
    bool getTextString(std::u16string& out) override;
    void setTextString(std::u16string_view text) override;
    void resetTextString() override;
    bool getDetails(core::GenericValue& out) override;
    void setDetails(const core::GenericValue& details) override;
    void resetDetails() override;
    bool getDetailParameter(std::u16string& out) override;
    void setDetailParameter(std::u16string_view name) override;
    void resetDetailParameter() override;
    // A new platform font value: the component's default font with the drawing's font applied,
    // every part determined. set applies the parts the given value determines.
    bool getFont(core::ComPtr<IUnknown>& out) override;
    void setFont(IUnknown* fontValue) override;
    // The name of the named area that designates the drawing, else its address ("D" and its id).
    bool getName(std::u16string& out) override;
    // Empty: removes the drawing's name. A name that parses as an address, is no identifier or
    // that another named area holds is refused with the property value error before anything
    // changes; the drawing's own name again changes nothing.
    void setName(std::u16string_view name) override;
    // The typed value; without one, an empty value of the value type; else Undefined.
    bool getTypedValue(core::GenericValue& out) override;
    void setTypedValue(const core::GenericValue& value) override;
    void resetTypedValue() override;
    // True: the drawing holds a value of the string type; false drops the value type, the control
    // type and the control object too.
    void setContainsValue(bool contains) override;
    // Another control type drops the control made for the previous one.
    void setControlType(const GUID& type) override;
    // The evaluated state: as the document judges the drawing's record and format.
    bool getMarkIncomplete(bool& out) override;
    // Removes the selected parts (formatMaskForParts).
    void clear(uint32_t parts) override;
    // Copies the selected parts from another drawing or an area; never the height, the width or
    // the note.
    void applyFormatOf(IUnknown* source, uint32_t parts) override;
    // Whether the drawing's format record holds property n.
    bool isPropertyCommon(uint32_t property) override;

    // ---- The drawing's own ----
    bool getPrint() override;
    void setPrint(bool print) override;
    void getLine(core::Y4Line& out) override;
    void setLine(const core::Y4Line& line) override;
    uint32_t getDrawingType() override;
    bool getAutoSize() override;
    void setAutoSize(bool autoSize) override;
    bool getLeftBorder() override;
    void setLeftBorder(bool on) override;
    bool getRightBorder() override;
    void setRightBorder(bool on) override;
    bool getTopBorder() override;
    void setTopBorder(bool on) override;
    bool getBottomBorder() override;
    void setBottomBorder(bool on) override;
    void getArea(CellArea& out) override;
    void setArea(const CellArea& area) override;
    // Without a drawing both raise the not-found error.
    void getPicture(core::Y4Picture& out) override;
    void setPicture(const core::Value& picture) override;
    uint32_t getPictureSize() override;
    void setPictureSize(uint32_t mode) override;
    core::ComPtr<IUnknown> getObject() override;
    // Other areas and objects change nothing.
    void place(IUnknown* range) override;

protected:
    ~DrawingFormat() = default;

private:
    using FormatChange = std::function<void(ITabraDocument&, DrawingChange&)>;

    // ---- Hooks of the shared format properties: the drawing's format record ----
    core::ComPtr<ITabraDocument> readFormatProperty(int n, std::optional<uint32_t>& stored) override;
    void changeFormatProperty(int n, uint32_t effects, const FormatEdit& edit) override;
    // A value the property's field does not hold is refused with the property value error.
    void checkStoredValue(int n, uint32_t value) override;

    // The drawing's format record, or null.
    const CellFormat* formatRecord(ITabraDocument& document, DrawingItem& drawing);
    // The frame of a format change; withAutoSize marks the automatic size as pending.
    void changeFormat(const FormatChange& change, bool withAutoSize = false);
    // The frame of a change of the content record or the drawing item.
    void changeDrawing(const std::function<void(ITabraDocument&, DrawingItem&)>& change, bool withAutoSize = false);
    void setProperty(int n, uint32_t value);
    void resetProperty(int n);
    bool getFlag(int n, bool& out);
    bool getBorderSide(uint32_t bit);
    void setBorderSide(uint32_t bit, bool on);
    // The drawing's effective font: the default font with the drawing's font applied.
    core::Font effectiveFont(ITabraDocument& document, DrawingItem& drawing);
};

}  // namespace tabra

#pragma once
// The format operations of areas over the state their owner keeps: the scripting range object
// derives from AreaFormat, keeps an AreaFormatState and implements the hooks. Every get
// recomputes the common format of the area from the document; every set and reset brings the
// area up to date, records the change with the document's change recorder, applies it to every
// cell, row or column the area designates and tells the views.
//
// Interface codes that differ from what the cell format stores:
//   horizontal alignments 0, 1, 2, 3, 4 are stored as 0, 6, 2, 4, 5 (other codes store 0; absent reads 4);
//   vertical alignments 0, 1, 2 are stored as 0, 24, 8 (other codes store 8; absent reads 2);
//   protection and visibility are the negations of the stored protected and hidden flags (absent reads true);
//   an absent pattern reads 255, picture size mode 2, text position 5, every other number 0.
#include <cstdint>
#include <functional>
#include <optional>

#include "component/format/FormatPropertyAccess.h"
#include "model/area/AreaRef.h"
#include "model/interface/IAreaFormat.h"
#include "model/sheet/CellAccessor.h"

namespace tabra {

struct IChangeLog;
struct ITabraDocument;

struct AreaFormatState {
    ITabraDocument* document = nullptr;  // not counted; null when detached
    AreaRef area;
    // The effective format and content of the area's first cell, filled by loadCommonFormat; the
    // source record of the sets.
    CellAccessor commonFormat;
    // Bit n: format property n agrees over the area; bit 48 + k: content property k agrees.
    uint64_t agreeMask = 0;
    // The font parts that differ over the area (filled when the font is asked for).
    uint32_t fontDifferenceMask = 0;
    bool effectiveFormats = true;
};

class AreaFormat : public FormatPropertyAccess<IAreaFormat> {
public:
    // Without a document nothing; else refreshArea and the document's common format of the area,
    // whose agreement mask becomes agreeMask and is answered.
    uint64_t loadCommonFormat(bool withFontDifference);
    // The row of the area's owner column set; 0 without a document.
    uint32_t rowOfColumnSet();

    // ---- The format properties that are the area's own way ----
    bool getText(core::LocalWString& out) override;
    void setText(const core::LocalWString& text) override;
    void resetText() override;
    bool getTextString(std::u16string& out) override;
    void setTextString(std::u16string_view text) override;
    void resetTextString() override;
    bool getDetails(core::GenericValue& out) override;
    void setDetails(const core::GenericValue& details) override;
    void resetDetails() override;
    bool getDetailParameter(std::u16string& out) override;
    void setDetailParameter(std::u16string_view parameter) override;
    void resetDetailParameter() override;
    bool getFont(core::ComPtr<IUnknown>& out) override;
    void setFont(IUnknown* fontValue) override;
    bool getName(std::u16string& out) override;
    void setName(std::u16string_view name) override;
    bool getTypedValue(core::GenericValue& out) override;
    void setTypedValue(const core::GenericValue& value) override;
    void resetTypedValue() override;
    void setContainsValue(bool contains) override;
    void setControlType(const GUID& type) override;
    bool getMarkIncomplete(bool& out) override;
    void clear(uint32_t parts) override;
    void applyFormatOf(IUnknown* source, uint32_t parts) override;
    bool isPropertyCommon(uint32_t property) override;

    bool getBySelectedColumns(bool& out) override;
    void setBySelectedColumns(bool bySelected) override;
    void resetBySelectedColumns() override;
    bool getRowHeight(double& out) override;
    void setRowHeight(double height) override;
    void resetRowHeight() override;
    bool getColumnWidth(double& out) override;
    void setColumnWidth(double width) override;
    void resetColumnWidth() override;
    bool getVisible(bool& out) override;
    void setVisible(bool visible) override;
    void resetVisible() override;
    bool getNote(core::LocalWString& out) override;
    void setNote(const core::LocalWString& note) override;
    void resetNote() override;
    bool getLeftBorder(core::Y4Line& out) override;
    void setLeftBorder(const core::Y4Line& line) override;
    void resetLeftBorder() override;
    bool getRightBorder(core::Y4Line& out) override;
    void setRightBorder(const core::Y4Line& line) override;
    void resetRightBorder() override;
    bool getTopBorder(core::Y4Line& out) override;
    void setTopBorder(const core::Y4Line& line) override;
    void resetTopBorder() override;
    bool getBottomBorder(core::Y4Line& out) override;
    void setBottomBorder(const core::Y4Line& line) override;
    void resetBottomBorder() override;
    bool getPageTop() override;
    void setPageTop(bool set) override;
    bool getPageBottom() override;
    void setPageBottom(bool set) override;
    bool getStayWithNext() override;
    void setStayWithNext(bool set) override;
    uint32_t getAreaKind() override;
    void getAreaRect(core::Rect& out) override;
    bool getAutoIndent(uint32_t& out) override;
    void setAutoIndent(uint32_t autoIndent) override;
    void resetAutoIndent() override;
    void getColumnSet(core::ComPtr<IUnknown>& out) override;
    void setColumnSet(IUnknown* columnSet) override;
    bool getColumnSizeChange(uint32_t& out) override;
    void setColumnSizeChange(uint32_t change) override;
    void resetColumnSizeChange() override;
    bool getHorizontalStretch(bool& out) override;
    void setHorizontalStretch(bool stretch) override;
    void resetHorizontalStretch() override;
    bool getWidthWeightFactor(uint32_t& out) override;
    void setWidthWeightFactor(uint32_t factor) override;
    void resetWidthWeightFactor() override;
    void merge() override;
    void unmerge() override;
    void group(const core::LocalWString& name, uint32_t flags) override;
    void ungroup() override;
    void outline(const core::Y4Line* left, const core::Y4Line* top, const core::Y4Line* right,
                 const core::Y4Line* bottom) override;
    void getUsedRect(core::Rect& out) override;
    bool getPicVerticalAlignment(uint32_t& out) override;
    void setPicVerticalAlignment(uint32_t code) override;
    void resetPicVerticalAlignment() override;
    bool getPicHorizontalAlignment(uint32_t& out) override;
    void setPicHorizontalAlignment(uint32_t code) override;
    void resetPicHorizontalAlignment() override;
    bool getPictureSizeMode(uint32_t& out) override;
    void setPictureSizeMode(uint32_t mode) override;
    void resetPictureSizeMode() override;
    bool getTextPosition(uint32_t& out) override;
    void setTextPosition(uint32_t position) override;
    void resetTextPosition() override;
    bool getPicture(core::Y4Picture& out) override;
    void setPicture(const core::Value& picture) override;
    bool getPictureParameter(std::u16string& out) override;
    void setPictureParameter(std::u16string_view parameter) override;
    void resetPictureParameter() override;

protected:
    ~AreaFormat() = default;

    virtual AreaFormatState& formatState() = 0;
    // Brings the area up to date (an owner column set that was re-bound).
    virtual void refreshArea() = 0;
    // Tells the owner's event sinks that the area changed.
    virtual void notifyAreaChanged() = 0;

private:
    // ---- Hooks of the shared format properties: the area's common format record ----
    core::ComPtr<ITabraDocument> readFormatProperty(int n, std::optional<uint32_t>& stored) override;
    void changeFormatProperty(int n, uint32_t effects, const FormatEdit& edit) override;
    // The cell format checks the values an area gives it.
    void checkStoredValue(int, uint32_t) override {}

    // The row from which the views refresh before a change.
    enum class ViewsFrom { FirstRow, AnyRow, RowZero };
    // Steps after a common change is applied, as bits.
    enum ChangeStep : uint32_t { kReleaseControls = 1, kRefreshValueTexts = 2, kNotify = 4 };
    // Changes the common-format record before it is applied.
    using RecordEdit = std::function<void(ITabraDocument& document, CellAccessor& record)>;

    // Bit 48 + k of a combined mask: content property k.
    static constexpr uint64_t contentBit(int k) noexcept { return uint64_t{1} << (48 + k); }
    // The document's change recorder when it is recording; null otherwise.
    static core::ComPtr<IChangeLog> activeRecorder(ITabraDocument& document);

    // The first row of the area: 0 for the whole table and columns, the smaller bound of rows
    // and rectangles.
    int32_t firstRow();
    // The document after bringing the area up to date and refreshing the views; null without one.
    ITabraDocument* beginChange(ViewsFrom views);
    // Records a change of the area's cells of the kind when the recorder is recording.
    void recordChange(ITabraDocument& document, int32_t kind);
    // Releases inactive recorders and invalidates the page extent.
    void endChange(ITabraDocument& document);

    // The common get of format property n: false without a document or when the property differs;
    // an absent property reads as absentValue.
    bool commonProperty(int n, uint32_t absentValue, uint32_t& out);
    bool commonFlag(int n, bool absentValue, bool& out);
    // Whether content property k agrees over the area (false without a document).
    bool commonContent(int k);
    // The common set or reset: edit changes the record, which is then applied with mask.
    void changeCommon(ViewsFrom views, uint64_t mask, const RecordEdit& edit, uint32_t steps = 0);
    void setFormatProperty(int n, uint32_t value, ViewsFrom views, uint32_t steps = 0);
    void resetFormatProperty(int n, ViewsFrom views, uint32_t steps = 0);
    void setContentProperty(int k, ViewsFrom views, const RecordEdit& edit, uint32_t steps = 0);
    void resetContentProperty(int k, ViewsFrom views, uint32_t steps = 0);

    bool getBorder(int n, core::Y4Line& out);
    // A null line removes the border.
    void setBorder(int n, const core::Y4Line* line);
    // Applies a new record that holds only what edit gives it, with the mask.
    void applyNewRecord(ITabraDocument& document, uint64_t mask, const RecordEdit& edit, bool fillOnly);
    // The named area that designates exactly this area loses its name.
    void removeOwnName(ITabraDocument& document);
    void applyFormatOfDrawing(ITabraDocument& document, IUnknown& source, uint64_t mask);
    void applyFormatOfArea(ITabraDocument& document, IUnknown& source, uint64_t mask, uint32_t parts);
    // Sets a page flag of the rows or columns of the area with the document's setter.
    void setPageFlag(ViewsFrom views, void (ITabraDocument::*set)(const AreaRef&, bool), bool value);
};

}  // namespace tabra

#pragma once
// The format interface of areas: the common format operations of IFormatAccess, then those that
// only areas have (row heights and column widths, visibility, notes, borders, page flags, the
// shape of the area, its column set, merging, grouping and the placement of a cell picture).
// Heights and widths are in points.
#include <cstdint>

#include "model/interface/IFormatAccess.h"

namespace core {
class Value;
class Y4Picture;
struct Rect;
struct Y4Line;
}  // namespace core

namespace tabra {

struct IAreaFormat : IFormatAccess {
    static constexpr GUID iid = core::guid("{3891BF44-A890-49E0-8D3C-93003AAD89A0}");

    virtual bool getBySelectedColumns(bool& out) = 0;
    virtual void setBySelectedColumns(bool bySelected) = 0;
    virtual void resetBySelectedColumns() = 0;
    virtual bool getRowHeight(double& out) = 0;
    virtual void setRowHeight(double height) = 0;
    // Makes the height automatic.
    virtual void resetRowHeight() = 0;
    virtual bool getColumnWidth(double& out) = 0;
    virtual void setColumnWidth(double width) = 0;
    virtual void resetColumnWidth() = 0;
    virtual bool getVisible(bool& out) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void resetVisible() = 0;
    virtual bool getNote(core::LocalWString& out) = 0;
    virtual void setNote(const core::LocalWString& note) = 0;
    virtual void resetNote() = 0;
    // A border get reads the first cell's border and answers false with an empty line without one.
    virtual bool getLeftBorder(core::Y4Line& out) = 0;
    virtual void setLeftBorder(const core::Y4Line& line) = 0;
    virtual void resetLeftBorder() = 0;
    virtual bool getRightBorder(core::Y4Line& out) = 0;
    virtual void setRightBorder(const core::Y4Line& line) = 0;
    virtual void resetRightBorder() = 0;
    virtual bool getTopBorder(core::Y4Line& out) = 0;
    virtual void setTopBorder(const core::Y4Line& line) = 0;
    virtual void resetTopBorder() = 0;
    virtual bool getBottomBorder(core::Y4Line& out) = 0;
    virtual void setBottomBorder(const core::Y4Line& line) = 0;
    virtual void resetBottomBorder() = 0;
    // Page flags: true when every row or column of the area carries the flag.
    virtual bool getPageTop() = 0;
    virtual void setPageTop(bool set) = 0;
    virtual bool getPageBottom() = 0;
    virtual void setPageBottom(bool set) = 0;
    virtual bool getStayWithNext() = 0;
    virtual void setStayWithNext(bool set) = 0;
    // 0 the whole table, 1 rows, 2 columns, 3 a rectangle.
    virtual uint32_t getAreaKind() = 0;
    // The bounds ordered (left, top, right, bottom); -1 for open sides.
    virtual void getAreaRect(core::Rect& out) = 0;
    virtual bool getAutoIndent(uint32_t& out) = 0;
    virtual void setAutoIndent(uint32_t autoIndent) = 0;
    virtual void resetAutoIndent() = 0;
    // The column set (its second interface), or null.
    virtual void getColumnSet(core::ComPtr<IUnknown>& out) = 0;
    // Null gives the document's default column set.
    virtual void setColumnSet(IUnknown* columnSet) = 0;
    virtual bool getColumnSizeChange(uint32_t& out) = 0;
    virtual void setColumnSizeChange(uint32_t change) = 0;
    virtual void resetColumnSizeChange() = 0;
    virtual bool getHorizontalStretch(bool& out) = 0;
    virtual void setHorizontalStretch(bool stretch) = 0;
    virtual void resetHorizontalStretch() = 0;
    virtual bool getWidthWeightFactor(uint32_t& out) = 0;
    virtual void setWidthWeightFactor(uint32_t factor) = 0;
    virtual void resetWidthWeightFactor() = 0;
    virtual void merge() = 0;
    virtual void unmerge() = 0;
    // Groups the rows or columns of the area under the name; flags go to the model unchanged.
    virtual void group(const core::LocalWString& name, uint32_t flags) = 0;
    virtual void ungroup() = 0;
    // Draws the given sides around the area; a null line leaves that side alone.
    virtual void outline(const core::Y4Line* left, const core::Y4Line* top, const core::Y4Line* right,
                         const core::Y4Line* bottom) = 0;
    // The used cells within the area; all -1 when none or without a document.
    virtual void getUsedRect(core::Rect& out) = 0;
    virtual bool getPicVerticalAlignment(uint32_t& out) = 0;
    virtual void setPicVerticalAlignment(uint32_t code) = 0;
    virtual void resetPicVerticalAlignment() = 0;
    virtual bool getPicHorizontalAlignment(uint32_t& out) = 0;
    virtual void setPicHorizontalAlignment(uint32_t code) = 0;
    virtual void resetPicHorizontalAlignment() = 0;
    virtual bool getPictureSizeMode(uint32_t& out) = 0;
    virtual void setPictureSizeMode(uint32_t mode) = 0;
    virtual void resetPictureSizeMode() = 0;
    virtual bool getTextPosition(uint32_t& out) = 0;
    virtual void setTextPosition(uint32_t position) = 0;
    virtual void resetTextPosition() = 0;
    // The first cell's picture.
    virtual bool getPicture(core::Y4Picture& out) = 0;
    // A value holding a picture.
    virtual void setPicture(const core::Value& picture) = 0;
    virtual bool getPictureParameter(std::u16string& out) = 0;
    virtual void setPictureParameter(std::u16string_view parameter) = 0;
    virtual void resetPictureParameter() = 0;

protected:
    ~IAreaFormat() = default;
};

}  // namespace tabra

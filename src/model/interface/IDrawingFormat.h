#pragma once
// The format interface of a drawing object: the operations areas and drawings share
// (IFormatAccess) followed by the drawing's own. A drawing object answers this interface under its
// own identifier and under that of IFormatAccess.
#include <cstdint>

#include "core/Com.h"
#include "model/interface/CellArea.h"
#include "model/interface/IFormatAccess.h"

namespace core {
class Value;
struct Y4Line;
class Y4Picture;
}  // namespace core

namespace tabra {

struct IDrawingFormat : IFormatAccess {
    static constexpr GUID iid = core::guid("{339C112D-BE7E-4326-8CAB-EFA4410EF93A}");

    // Printed; false without a document or a drawing.
    virtual bool getPrint() = 0;
    virtual void setPrint(bool print) = 0;
    // The drawing's line; the default drawing line while it has none; out unchanged without a
    // document or a drawing.
    virtual void getLine(core::Y4Line& out) = 0;
    virtual void setLine(const core::Y4Line& line) = 0;
    // The kind as stored; 1 without a drawing.
    virtual uint32_t getDrawingType() = 0;
    virtual bool getAutoSize() = 0;
    virtual void setAutoSize(bool autoSize) = 0;
    // The border sides (every side on while the drawing has none).
    virtual bool getLeftBorder() = 0;
    virtual void setLeftBorder(bool on) = 0;
    virtual bool getRightBorder() = 0;
    virtual void setRightBorder(bool on) = 0;
    virtual bool getTopBorder() = 0;
    virtual void setTopBorder(bool on) = 0;
    virtual bool getBottomBorder() = 0;
    virtual void setBottomBorder(bool on) = 0;
    // The drawing's place; all zero without a drawing.
    virtual void getArea(CellArea& out) = 0;
    virtual void setArea(const CellArea& area) = 0;
    // The picture of a picture drawing; other kinds leave out unchanged.
    virtual void getPicture(core::Y4Picture& out) = 0;
    virtual void setPicture(const core::Value& picture) = 0;
    // 1 without a drawing.
    virtual uint32_t getPictureSize() = 0;
    virtual void setPictureSize(uint32_t mode) = 0;
    // The embedded object, counted; null without one.
    virtual core::ComPtr<IUnknown> getObject() = 0;
    // Covers the cells of an area object's rectangle.
    virtual void place(IUnknown* range) = 0;

protected:
    ~IDrawingFormat() = default;
};

}  // namespace tabra

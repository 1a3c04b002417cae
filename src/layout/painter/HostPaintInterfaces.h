#pragma once
// The interfaces a host's view target may offer beside IPaintTarget, known by the calls the
// content painter makes on them. No class of the component implements them; a target without them
// is painted as a PDF page is.
#include <cstdint>

#include "core/Com.h"
#include "core/Geometry.h"

namespace tabra {

class CellFormat;

// Lets the host override how single cells are painted.
struct IHostCellHooks : IUnknown {
    static constexpr GUID iid = core::guid("{50578FE3-B65A-47A9-ADFD-FC6E2CCA26F1}");

    // Before the cells of a row: an override value for the row and whether to skip cellOverride.
    virtual void beginRow(int32_t row, int32_t& overrideValue, bool& skip) = 0;
    // The host takes the cell when it leaves overrideValue other than 0.
    virtual void cellOverride(int32_t column, int32_t row, int32_t& overrideValue) = 0;
    virtual void formatPainted(int32_t hostContext, const CellFormat& format, const core::Rect& rect) = 0;
    virtual void cellRectPainted(int32_t row, int32_t column, const core::Rect& rect) = 0;
    // Paints a cell the host took, in place of its grid, fill and mark.
    virtual void paintCell(int32_t overrideValue, const core::Rect& box, const core::Rect& area, int32_t column,
                           int32_t row) = 0;
    // The text colour of the cell; color is the one the painter had.
    virtual uint32_t textColor(int32_t column, int32_t row, uint32_t color) = 0;
    virtual void endPass(int32_t firstRow, int32_t lastRow, const core::Rect& rect) = 0;

protected:
    ~IHostCellHooks() = default;
};

// Page-break marks painted before, between and after the cells.
struct IHostPageBreakHooks : IUnknown {
    static constexpr GUID iid = core::guid("{56CE229C-F013-4E60-9698-3CA3743A4153}");

    virtual void beforeCells(const core::Rect& rect) = 0;
    virtual void betweenLayers(const core::Rect& rect) = 0;
    virtual void afterCells(const core::Rect& rect) = 0;

protected:
    ~IHostPageBreakHooks() = default;
};

// The view's own background.
struct IHostBackgroundHooks : IUnknown {
    static constexpr GUID iid = core::guid("{9EEC076C-A831-4E45-93EC-AF2DF23CA334}");

    // After the background picture was tiled.
    virtual void afterBackgroundPicture(int32_t hostContext, const core::Rect& rect) = 0;
    // In place of a background picture.
    virtual void paintBackground(int32_t hostContext, const core::Rect& rect) = 0;

protected:
    ~IHostBackgroundHooks() = default;
};

// The lock of a view's target, held while repainting.
struct IHostPaintLock : IUnknown {
    static constexpr GUID iid = core::guid("{96014219-C219-41DE-90D2-AAD061162D00}");

    virtual int32_t getLockState() = 0;
    virtual void setLockState(int32_t state) = 0;

protected:
    ~IHostPaintLock() = default;
};

}  // namespace tabra

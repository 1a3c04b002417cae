#pragma once
// The interface of an embedded object (a chart and its kin) that draws itself: the drawing
// renderer sets the zoom it is drawn at around each drawing, and the web client asks a chart for
// its index among the host's charts.
#include <cstdint>

#include "core/Com.h"
#include "model/drawing/EmbeddedObjectClasses.h"

namespace tabra {

struct ISelfRenderingObject : IUnknown {
    static constexpr GUID iid = kChartIid;

    // Percent.
    virtual int32_t getZoom() = 0;
    virtual void setZoom(int32_t percent) = 0;
    // The chart's index among the host's charts; -1 when it has none.
    virtual int32_t getChartIndex() = 0;

protected:
    ~ISelfRenderingObject() = default;
};

}  // namespace tabra

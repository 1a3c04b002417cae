#pragma once
// The platform objects behind the chart-like drawings: charts, Gantt charts, pivot charts,
// dendrograms and geographical schemas, created by class identifier (their identifiers are in
// model/drawing/EmbeddedObjectClasses.h).
#include "core/Com.h"
#include "model/drawing/EmbeddedObjectClasses.h"

namespace tabra {

// The shape of the chart, Gantt chart, pivot chart and dendrogram interfaces as the component
// uses them: their first operation, which a new object gets false with.
struct IChartLikeObject : IUnknown {
    virtual void setDesignMode(bool on) = 0;

protected:
    ~IChartLikeObject() = default;
};

// A new object of one of the five classes as its IUnknown: the first four are created with their
// interface and set out of design mode, the geographical schema is created plain and left as it
// is. Null for any other class or when the process cannot make it.
core::ComPtr<IUnknown> createChartLikeObject(const GUID& classId);

}  // namespace tabra

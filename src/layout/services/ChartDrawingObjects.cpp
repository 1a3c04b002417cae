#include "layout/services/ChartDrawingObjects.h"

#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

struct ChartLikeClass {
    const GUID& classId;
    const GUID& iid;
};

constexpr ChartLikeClass kChartLikeClasses[] = {
    {kChartClassId, kChartIid},
    {kGanttChartClassId, kGanttChartIid},
    {kPivotChartClassId, kPivotChartIid},
    {kDendrogramClassId, kDendrogramIid},
};

}  // namespace

core::ComPtr<IUnknown> createChartLikeObject(const GUID& classId)
{
    if (classId == kGeographicalSchemaClassId) return createByIds(classId, IUnknown::iid);
    for (const ChartLikeClass& chartLike : kChartLikeClasses) {
        if (chartLike.classId != classId) continue;
        const core::ComPtr<IUnknown> created = createByIds(classId, chartLike.iid);
        if (!created) return nullptr;
        static_cast<IChartLikeObject*>(created.get())->setDesignMode(false);
        return core::query<IUnknown>(created.get());
    }
    return nullptr;
}

}  // namespace tabra

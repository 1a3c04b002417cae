#pragma once
// The classes of the embedded objects that drawings of type 10 hold as data source (charts, Gantt
// charts, pivot charts, dendrograms and geographical schemas) with the interfaces they are created
// with, and the scripting drawing types (100 to 104) that stand for them.
#include <array>
#include <cstdint>

#include "core/Com.h"
#include "model/drawing/DrawingItem.h"

namespace tabra {

inline constexpr GUID kChartClassId = core::guid("{A8B97779-1A4B-4059-B09C-807F86D2A461}");
inline constexpr GUID kChartIid = core::guid("{D8134D95-129D-4D13-8915-0F3E2C7816DB}");
inline constexpr GUID kGanttChartClassId = core::guid("{E5FDC112-5C84-4A16-9728-72B85692B6E2}");
inline constexpr GUID kGanttChartIid = core::guid("{DDF10D2D-F4CC-4F5C-9EF6-767C1E38CFE4}");
inline constexpr GUID kPivotChartClassId = core::guid("{A26DA99E-184A-4823-B0D6-62816D38DC4E}");
inline constexpr GUID kPivotChartIid = core::guid("{D69CE673-B3EF-437E-B6A3-81C2BFD57D23}");
inline constexpr GUID kDendrogramClassId = core::guid("{984981B1-622D-4EBC-94F7-885F0CDFB59A}");
inline constexpr GUID kDendrogramIid = core::guid("{1E0EFCEA-20D3-4731-9C7B-6ED3B415FF7C}");
inline constexpr GUID kGeographicalSchemaClassId = core::guid("{D7356CC7-1841-4A4F-AB4D-DCB87B3C4B26}");

struct EmbeddedObjectClass {
    GUID classId;
    uint32_t scriptType;
};

inline constexpr std::array kEmbeddedObjectClasses = {
    EmbeddedObjectClass{kChartClassId, kChartScriptType},
    EmbeddedObjectClass{kGanttChartClassId, kGanttChartScriptType},
    EmbeddedObjectClass{kPivotChartClassId, kPivotChartScriptType},
    EmbeddedObjectClass{kDendrogramClassId, kDendrogramScriptType},
    EmbeddedObjectClass{kGeographicalSchemaClassId, kGeographicalSchemaScriptType},
};

// The class of the embedded object of a scripting drawing type; the null identifier for the
// types that hold none.
constexpr GUID embeddedObjectClassOf(uint32_t scriptType) noexcept
{
    for (const EmbeddedObjectClass& entry : kEmbeddedObjectClasses)
        if (entry.scriptType == scriptType) return entry.classId;
    return GUID{};
}

}  // namespace tabra

#pragma once
// The classes of the embedded objects that drawings of type 10 hold as data source, and the
// scripting drawing types (100 to 104) that stand for them.
#include <array>
#include <cstdint>

#include "core/Com.h"
#include "model/drawing/DrawingItem.h"

namespace tabra {

struct EmbeddedObjectClass {
    GUID classId;
    uint32_t scriptType;
};

inline constexpr std::array kEmbeddedObjectClasses = {
    EmbeddedObjectClass{core::guid("{A8B97779-1A4B-4059-B09C-807F86D2A461}"), kChartScriptType},
    EmbeddedObjectClass{core::guid("{E5FDC112-5C84-4A16-9728-72B85692B6E2}"), kGanttChartScriptType},
    EmbeddedObjectClass{core::guid("{A26DA99E-184A-4823-B0D6-62816D38DC4E}"), kPivotChartScriptType},
    EmbeddedObjectClass{core::guid("{984981B1-622D-4EBC-94F7-885F0CDFB59A}"), kDendrogramScriptType},
    EmbeddedObjectClass{core::guid("{D7356CC7-1841-4A4F-AB4D-DCB87B3C4B26}"), kGeographicalSchemaScriptType},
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

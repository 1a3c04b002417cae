#pragma once
// What the named areas and live ranges of a document ask of the document beyond its main
// interface: change marking, the undo records of an open step, and growing the sheet and its
// column sets to hold a named area.
#include <cstdint>
#include <string>

#include "model/area/NamedAreas.h"

namespace tabra {

struct ITabraDocument;
class ColumnSet;

class NamedAreaHost {
public:
    // The document's main interface: its column sets, areas and drawings.
    virtual ITabraDocument& namedAreaDocument() = 0;
    // The document changed (a plain change mark).
    virtual void markNamedAreasChanged() = 0;
    // A named area's change, recorded only while a step records.
    virtual void recordNamedAreaChange(int32_t kind, const std::u16string& name, const NamedAreaRef& entry) = 0;
    // The used row count grows to hold the row; the set's column count grows to count.
    virtual void coverRow(int32_t row) = 0;
    virtual void ensureColumnCount(ColumnSet& set, int32_t count) = 0;

protected:
    ~NamedAreaHost() = default;
};

}  // namespace tabra

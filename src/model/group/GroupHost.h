#pragma once
// What the outline groups of a document ask of the document beyond its main interface: change
// marking, the undo record of a group whose collapsed state changes, and growing the sheet and
// its column sets to hold a group.
#include <cstdint>

namespace tabra {

struct ITabraDocument;
class ColumnSet;

class GroupHost {
public:
    // The document's main interface: hiding and showing areas, the column set of a row, where
    // the totals of groups are.
    virtual ITabraDocument& groupDocument() = 0;
    // The document changed (a plain change mark).
    virtual void markGroupsChanged() = 0;
    // The group's collapsed state before it changes, recorded only while a step records.
    virtual void recordGroupCollapsed(bool columns, int32_t index) = 0;
    // The used row count grows to hold the row; the set's column count grows to count.
    virtual void coverRow(int32_t row) = 0;
    virtual void ensureColumnCount(ColumnSet& set, int32_t count) = 0;

protected:
    ~GroupHost() = default;
};

}  // namespace tabra

#pragma once
// What the formats on areas ask of the document beyond its main interface: change marking, the
// texts of cells in the document's language, the pools of format attributes, the merges' presence
// and the sheet's width, growing the sheet and its column sets to hold a row or column format,
// and invalidating the views.
#include <cstdint>

namespace tabra {

struct IDocumentText;
struct ITabraDocument;
class ColumnSet;
class FormatAttributePools;

class AreaFormatHost {
public:
    // The document's main interface: its cells, rows, column sets, format and font pools, merges
    // and groups.
    virtual ITabraDocument& areaFormatDocument() = 0;
    // The document's texts of cells, turned between their plain and multilingual forms.
    virtual IDocumentText& areaFormatText() = 0;
    // The document's pools as the default test of format attributes reads them.
    virtual FormatAttributePools& areaFormatPools() = 0;
    // The document changed (a plain change mark).
    virtual void markAreaFormatsChanged() = 0;
    // What the views show is no longer valid (the page flags changed where pages break).
    virtual void invalidateViews() = 0;
    // Whether the document has any merged area; the widest column count of its column sets.
    virtual bool hasMergedAreas() = 0;
    virtual int32_t getMaxColumnCount() = 0;
    // The used row count grows to hold the row; the set's column count grows to count.
    virtual void coverRow(int32_t row) = 0;
    virtual void ensureColumnCount(ColumnSet& set, int32_t count) = 0;

protected:
    ~AreaFormatHost() = default;
};

}  // namespace tabra

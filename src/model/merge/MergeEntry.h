#pragma once
// One merged area of a document: a rectangle of cells, the kind of the entry and the column set
// in which its columns count. Left and right -1 stand for all columns (a whole-row merge), else
// top and bottom -1 for all rows (a whole-column merge); anything else is a rectangle entry.
// Rectangle entries of the two unmerge kinds take the cells they cover out of the whole-row or
// the whole-column merges.
#include <cstdint>
#include <utility>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

struct IStreamContext;

class MergeEntry {
public:
    // The kinds, with their stored numbers.
    static constexpr int32_t kMerge = 0;
    static constexpr int32_t kHorizontalUnmerge = 1;  // out of the whole-row merges
    static constexpr int32_t kVerticalUnmerge = 2;    // out of the whole-column merges
    static constexpr int32_t kAllLines = -1;

    enum class Shape { WholeRows, WholeColumns, Rectangle };

    MergeEntry() noexcept = default;
    MergeEntry(const core::Rect& rect, int32_t kind, core::ComPtr<ColumnSet> columnSet) noexcept
        : rect(rect), kind(kind), columnSet(std::move(columnSet))
    {
    }

    // Columns left..right and rows top..bottom, both ends included.
    core::Rect rect{};
    int32_t kind = kMerge;
    // Null stands for the document's default column set.
    core::ComPtr<ColumnSet> columnSet;

    Shape shape() const noexcept
    {
        if (rect.left == kAllLines) return Shape::WholeRows;
        if (rect.top == kAllLines) return Shape::WholeColumns;
        return Shape::Rectangle;
    }
    // bottom - top and right - left, without overflow.
    int64_t height() const noexcept { return int64_t{rect.bottom} - rect.top; }
    int64_t width() const noexcept { return int64_t{rect.right} - rect.left; }

    // The same rectangle, the same kind and the same column-set object.
    static bool isSame(const MergeEntry& a, const MergeEntry& b) noexcept
    {
        return a.rect == b.rect && a.kind == b.kind && a.columnSet == b.columnSet;
    }
};

// The list-stream form of one entry: begin of list, left, top, right, bottom (long each), the
// kind (int), for an entry with top -1 the identifier of its column set (GUID), end of list.
void writeMergeEntry(IStreamContext& context, const MergeEntry& entry);
// Reads that form (streams before 8.0.0 carry it without the list frame). An entry with a top
// row gets the column set of that row in the document being read; one with top -1 the set of the
// stored identifier, else the default set and false. A malformed stream raises
// core::ListStreamException.
bool readMergeEntry(IStreamContext& context, MergeEntry& entry);
// The older list form of all merges: begin of list, the count (u64), the entries, end of list.
// Appends every entry that readMergeEntry accepts.
void readMergeEntryList(IStreamContext& context, MergeList& list);

}  // namespace tabra

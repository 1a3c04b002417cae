#pragma once
// The names a document gives to areas of its sheet, to embedded tables and to drawings: a map
// from names (compared without regard to case) to the records they designate, an index from
// records back to names, and a shared list of the names in order.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/String.h"
#include "model/area/AreaRef.h"
#include "model/common/RefCounted.h"

namespace core {
struct IByteStream;
}

namespace tabra {

class DrawingItem;
struct IStreamContext;
class StreamDocument;

// What a name designates.
class NamedAreaRef {
public:
    static constexpr uint32_t kNone = 0;
    static constexpr uint32_t kArea = 1;
    static constexpr uint32_t kDrawing = 2;
    // Flags of an area record.
    static constexpr uint32_t kOrdinaryArea = 0;
    static constexpr uint32_t kEmbeddedTableArea = 1;
    static constexpr uint32_t kBoundRangeArea = 2;

    // Designates nothing: kind kNone, and an empty rectangle without an owner.
    NamedAreaRef() noexcept { area.setEmptyRectangle(); }
    // An ordinary area, stored normalized.
    explicit NamedAreaRef(const AreaRef& area) noexcept;
    // A drawing, by its id, with an empty rectangle (defined with the drawing item).
    explicit NamedAreaRef(const DrawingItem& drawing) noexcept;
    // A drawing record takes no area from its source: it keeps an empty rectangle and no owner.
    NamedAreaRef(const NamedAreaRef& other) noexcept;
    NamedAreaRef& operator=(const NamedAreaRef& other) noexcept;

    uint32_t kind = kNone;
    // For an area: kOrdinaryArea, kEmbeddedTableArea or kBoundRangeArea; only the first two are
    // written to streams.
    uint32_t flag = kOrdinaryArea;
    // A drawing's id; the number (from 1) of the embedded table of an embedded-table area; the
    // binding index of a bound range.
    uint64_t id = 0;
    // The area of an area record.
    AreaRef area;
    // The nesting level that the level index of NamedAreas gives a rows or columns area (0 the
    // outermost); not persisted.
    uint32_t level = 0;

    // Same kind and, for a drawing, the same id; otherwise equal areas and the same flag. The id
    // of an area record takes no part.
    static bool equals(const NamedAreaRef& a, const NamedAreaRef& b) noexcept;
    // Consistent with equals; 32-bit arithmetic.
    uint32_t hash() const noexcept;

    // The list-stream form: begin of list, kind (int), the area's list form (its column set by
    // identifier) or the id (u64), flag (u32), for an embedded-table area its table's stream id
    // (u64), end of list.
    static void writeListStream(IStreamContext& context, const NamedAreaRef& ref);
    // Reads that form; before (1,0,32) there is no flag (0) and no table number. The area's
    // column set is the document's set of the stored identifier, else its default column set. An
    // unknown kind raises core::ListStreamException; the record is only changed by a whole read.
    static void readListStream(IStreamContext& context, NamedAreaRef& ref);
};

// The list of all names in map order, shared with holders; the collection drops its reference
// whenever its names change.
struct NameList : RefCounted {
    std::vector<std::u16string> names;
};

// The change log's operation for named areas.
class NamedAreaChangeRecorder {
public:
    // Kind kNowDesignates: name now designates entry; kNoLongerDesignates: it no longer does.
    static constexpr int32_t kNowDesignates = 29;
    static constexpr int32_t kNoLongerDesignates = 30;
    virtual void recordNamedAreaChange(int32_t kind, const std::u16string& name, const NamedAreaRef& entry) = 0;

protected:
    ~NamedAreaChangeRecorder() = default;
};

// What set does with a name that is already taken.
enum class NamePolicy : int {
    Replace = 0,         // the new record replaces the old one
    RenameExisting = 1,  // the old record moves to a unique name, the new one takes the name
    RenameNew = 2,       // the new record goes under a unique name
    KeepExisting = 3,    // nothing changes
};

// The policy of a named-area mode as callers pass it (0 to 3); any other mode replaces.
NamePolicy namePolicyOf(int32_t mode) noexcept;

// The order of the level index: by the smaller end of the span (the rows of a rows area, the
// columns otherwise), and with equal smaller ends the larger span first.
bool NamedAreaRefAreaLess(const NamedAreaRef& a, const NamedAreaRef& b) noexcept;

class NamedAreas {
public:
    struct RefHash {
        size_t operator()(const NamedAreaRef& ref) const noexcept { return ref.hash(); }
    };
    struct RefEqual {
        bool operator()(const NamedAreaRef& a, const NamedAreaRef& b) const noexcept { return NamedAreaRef::equals(a, b); }
    };
    using NameMap = std::map<std::u16string, NamedAreaRef, core::NoCaseLess>;
    using AreaIndex = std::unordered_multimap<NamedAreaRef, std::u16string, RefHash, RefEqual>;
    using iterator = NameMap::iterator;
    using const_iterator = NameMap::const_iterator;

    static constexpr size_t kInitialBuckets = 8;

    NamedAreas();

    void clear();
    bool empty() const noexcept { return names_.empty(); }
    size_t size() const noexcept { return names_.size(); }
    iterator begin() noexcept { return names_.begin(); }
    iterator end() noexcept { return names_.end(); }
    const_iterator begin() const noexcept { return names_.begin(); }
    const_iterator end() const noexcept { return names_.end(); }
    // The entry of the name, without regard to case; end() when none.
    iterator find(std::u16string_view name) { return names_.find(name); }
    const_iterator find(std::u16string_view name) const { return names_.find(name); }
    // Removes the name with its index entry; false when there is none.
    bool erase(std::u16string_view name);
    // Removes the entry with its index entry; the position after it.
    iterator erase(iterator item);

    // Stores ref under name as the policy says, telling the change log (when given) each name that
    // now designates or no longer designates a record. The entry that holds ref, and whether it
    // was stored (false only for KeepExisting with a taken name).
    std::pair<iterator, bool> set(const std::u16string& name, const NamedAreaRef& ref, NamePolicy policy,
                                  NamedAreaChangeRecorder* changeLog);
    // A name that is not taken, made from name: its prefix before a trailing run of digits,
    // followed by one more than the largest number that follows that prefix in a taken name
    // ("Area" with Area and Area7 taken gives Area8); name itself when nothing is taken.
    std::u16string makeUniqueName(std::u16string_view name) const;

    // The index entry of a record equal to ref (an ordinary area compared normalized), or
    // index().end().
    AreaIndex::const_iterator findByArea(const NamedAreaRef& ref) const;
    // The entry of the name that findByArea finds, or end().
    iterator findByItem(const NamedAreaRef& ref);
    const AreaIndex& index() const noexcept { return index_; }

    // The level index: the named rows areas, and the named columns areas of each column set, each
    // list ordered by NamedAreaRefAreaLess with enclosing areas first and every entry given its
    // nesting level; rectangles are not indexed. Built on demand, cleared by every change.
    struct IndexEntry {
        std::u16string name;
        NamedAreaRef ref;
    };
    using IndexList = std::vector<IndexEntry>;
    void clearIndex() noexcept { spanIndexBuilt_ = false; }
    bool isSpanIndexBuilt() const noexcept { return spanIndexBuilt_; }
    void rebuildItemIndex();
    // The named rows areas, rebuilding the index when it is not built.
    const IndexList& rowItems();
    // The key of a column set in the index: the address of its owner identity.
    static uint64_t keyOf(const IUnknown* owner) noexcept { return reinterpret_cast<uintptr_t>(owner); }
    // The named columns areas of the column set of the key, rebuilding the index when it is not
    // built.
    const IndexList& itemsForKey(uint64_t key);
    // The number of levels of the rows areas, and the largest over the column sets' lists, as of
    // the last rebuild.
    int32_t rowLevelCount() const noexcept { return rowLevelCount_; }
    int32_t columnLevelCount() const noexcept { return columnLevelCount_; }
    // Removes the first index entry of a record equal to ref under the name (without regard to
    // case), and drops the name list.
    void removeIndexEntries(const NamedAreaRef& ref, std::u16string_view name);
    // Adds the index entry ref -> name, and drops the name list.
    void addIndexEntry(const NamedAreaRef& ref, const std::u16string& name);

    // All names in map order, made when absent; shared until the names change.
    RefPtr<NameList> nameList() const;

    // The list-stream form: begin of list, the number of entries written (u32), then per entry in
    // map order the name (string) and the record's list form, end of list. Written are drawings,
    // ordinary areas, and embedded-table areas whose table the document can save.
    static void writeListStream(IStreamContext& context, const NamedAreas& areas);
    // Replaces the collection by the stream's entries (each set with Replace); newer items are
    // skipped. A malformed stream raises core::ListStreamException; entries read before stay.
    static void readListStream(IStreamContext& context, NamedAreas& areas);
    // The legacy native form: the count (u32), then per entry the name as a narrow string, the
    // kind, the low 32 bits of the id, the area kind (u32 each) and left, top, right, bottom
    // (i32 each); a drawing writes area kind 3 and four zeros. Embedded-table areas are left out,
    // and in template mode whole rows and columns as well.
    static void writeLegacy(core::IByteStream& out, StreamDocument& document, const NamedAreas& areas);

private:
    std::pair<iterator, bool> store(const std::u16string& name, const NamedAreaRef& ref);
    void dropNameList() noexcept { nameList_.reset(); }

    NameMap names_;
    AreaIndex index_;
    bool spanIndexBuilt_ = false;
    IndexList rowAreas_;
    std::map<uint64_t, IndexList> columnAreas_;
    int32_t rowLevelCount_ = 0;
    int32_t columnLevelCount_ = 0;
    mutable RefPtr<NameList> nameList_;
};

}  // namespace tabra

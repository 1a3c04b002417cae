#pragma once
// A node of a grouping tree: a group of consecutive rows, or of consecutive columns of one column
// set. Nodes are reference counted and shared between the document's sorted node list, the
// parent-and-children links and copies of the list. A node knows its direct children (counted)
// and its parent (not counted); the links never form a cycle.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "core/LocalWString.h"
#include "model/common/RefCounted.h"
#include "model/sheet/ColumnSet.h"

namespace core {
struct IByteStream;
}

namespace tabra {

struct IStreamContext;
class StreamDocument;

class GroupNode : public RefCounted {
public:
    GroupNode() = default;
    GroupNode(const GroupNode&) = delete;
    GroupNode& operator=(const GroupNode&) = delete;
    // Clears the parent of each child, then releases the children (without recursion).
    ~GroupNode() override;

    // First and last row (row group) or column (column group), inclusive.
    int32_t begin = 0;
    int32_t end = 0;
    // Nesting depth; 0 is the outermost level.
    int32_t level = 0;
    // For a column group the set whose columns are grouped; for a row group the owner of the area
    // it was made from. May be null.
    core::ComPtr<ColumnSet> columnSet;
    // The column set with a new reference; null when there is none.
    core::ComPtr<ColumnSet> getColumnSet() const noexcept { return columnSet; }
    core::LocalWString name;
    bool collapsed = false;
    // A value of the scripting enumeration of group header placements (0 auto, 1 begin, 2 end);
    // stored and compared, never interpreted.
    int32_t headerPlacement = 0;

    // Sets the five fields and clears collapsed; header placement and links stay.
    void init(const core::LocalWString& nodeName, int32_t first, int32_t last, int32_t nodeLevel,
              core::ComPtr<ColumnSet> set);
    // Copies the fields (the column set as a counted reference), not the links.
    void assign(const GroupNode& other);
    // A new node with this node's fields and no links.
    RefPtr<GroupNode> copyFields() const;
    // Same bounds, level, column-set object (null equals null), names over all languages and
    // header placement; collapsed is not compared.
    static bool equals(const GroupNode& a, const GroupNode& b);

    GroupNode* parent() const noexcept { return parent_; }
    const std::vector<RefPtr<GroupNode>>& children() const noexcept { return children_; }
    // Records the new parent (null detaches), first leaving the old parent's children when it
    // lists this node (that reference may be the node's last). It does not add the node to the
    // new parent's children. A parent that is this node or one of its descendants raises
    // core::IllegalArgumentException.
    void setParent(GroupNode* newParent);
    // setParent(this) on the child, then a counted reference appended to the children.
    void addChild(GroupNode& child);
    // As addChild unless the child is among the children already.
    void addChildOnce(GroupNode& child);
    // When the child is among the children: clears its parent and drops it from the list.
    void detachChild(GroupNode& child);

    // True when some ancestor is collapsed; false at level 0.
    bool isHiddenByParent() const noexcept;
    // Clears (sets) collapsed, with recursive for every descendant as well.
    void clearFlagRecursive(bool recursive);
    void setCollapsedRecursive(bool recursive);

    // The list-stream record: begin of list, begin (long), end (long), level (int), with
    // withColumnSet the column set's identifier (GUID; null for none), the name (multilingual
    // string), collapsed (bool), header placement (int), end of list.
    static void writeListStream(IStreamContext& context, const GroupNode& node, bool withColumnSet);
    // Reads the record in the form of the stream's version: before (1,0,23) the name is a plain
    // string, before (1,0,22) a further multilingual string follows and is dropped, before
    // (8,1,1) there is no header placement (the node keeps its own). A column-set identifier that
    // no column set of the document has gives the default column set. Items of newer writers are
    // skipped. A malformed record raises core::ListStreamException and leaves the node as it was.
    static void readListStream(IStreamContext& context, GroupNode& node, bool withColumnSet);
    // The legacy native form: begin, end and level as u32, then the name as a narrow string in
    // the system code page. A short stream raises core::FileException (wrong format).
    static void readLegacy(core::IByteStream& stream, StreamDocument& document, GroupNode& node);

private:
    void setCollapsedInSubtree(bool value, bool recursive);

    std::vector<RefPtr<GroupNode>> children_;
    GroupNode* parent_ = nullptr;
};

}  // namespace tabra

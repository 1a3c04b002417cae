#pragma once
// The parts of a document as the platform's comparer (services/EqualityComparer.h) sees them:
// each part's properties by number in list-stream form, with every pool index replaced by the
// value it indexes, so that parts of two documents with different pools compare by what they
// show. A format's properties keep their numbers (0 to 41); a content record's property k is
// number 48 + k beside its format's properties; the numbers of the other parts are their own.
#include <map>

#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/merge/MergeEntry.h"
#include "model/settings/PageBreak.h"
#include "services/EqualityComparer.h"

namespace tabra {

class CellFormat;
class ColumnSet;
class DrawingItem;
class ContentRecord;
class GroupNode;
struct ITabraDocument;

class PartDescriber {
public:
    // The document does not change while its parts are described.
    explicit PartDescriber(ITabraDocument& document);

    services::ComparedPart format(const CellFormat& format);
    services::ComparedPart formatAt(uint64_t index);
    // A content record with the properties of its format.
    services::ComparedPart record(const ContentRecord& record);
    services::ComparedPart area(const AreaRef& area);
    // Its own default format and its column entries; not its column count, which the cells give.
    services::ComparedPart columnSet(ColumnSet& set);
    // Type, anchor, content, picture, sizing; the members of a group as member parts.
    services::ComparedPart drawing(DrawingItem& drawing);
    services::ComparedPart namedArea(const NamedAreaRef& entry);
    services::ComparedPart mergeEntry(const MergeEntry& entry);
    // Bounds, level, column set, name, collapsed flag, header placement; the children as member parts.
    services::ComparedPart group(const GroupNode& node);
    services::ComparedPart pageBreak(const PageBreak& pageBreak);

    // Each column set of the document by the first row that has it; the default set by -1.
    const std::map<const ColumnSet*, int32_t>& firstRows() const noexcept { return firstRows_; }

private:
    // A column set by the first row that has it (another document's set of the same row stands
    // for it there), the default set, a set no row has, or none.
    std::vector<uint8_t> columnSetKey(const ColumnSet* set);
    void addFormatProperties(services::ComparedPart& out, const CellFormat& format);
    // The place of the drawing of the id among the document's drawings.
    int32_t drawingPlace(uint64_t id) const;

    ITabraDocument& document_;
    std::map<const ColumnSet*, int32_t> firstRows_;
    std::map<uint64_t, int32_t> drawingPlaces_;
};

}  // namespace tabra

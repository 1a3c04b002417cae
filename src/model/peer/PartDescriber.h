#pragma once
// The parts of a document as the platform's comparer (services/EqualityComparer.h) sees them:
// each part's properties by number in list-stream form, with every pool index replaced by the
// value it indexes, so that parts of two documents with different pools compare by what they
// show. A format's properties keep their numbers (0 to 41); a content record's property k is
// number 48 + k beside its format's properties; the numbers of the other parts are their own.
#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/merge/MergeEntry.h"
#include "model/settings/PageBreak.h"
#include "services/EqualityComparer.h"

namespace tabra {

class CellFormat;
class ColumnSet;
class DrawingItem;
class DrawingItemProperties;
class GroupNode;
struct ITabraDocument;

class PartDescriber {
public:
    explicit PartDescriber(ITabraDocument& document) : document_(document) {}

    services::ComparedPart format(const CellFormat& format);
    services::ComparedPart formatAt(uint64_t index);
    // A content record with the properties of its format.
    services::ComparedPart record(const DrawingItemProperties& record);
    services::ComparedPart area(const AreaRef& area);
    // Its column count, its own default format and its column entries.
    services::ComparedPart columnSet(ColumnSet& set);
    // Type, anchor, content, picture, sizing; the members of a group as member parts.
    services::ComparedPart drawing(DrawingItem& drawing);
    services::ComparedPart namedArea(const NamedAreaRef& entry);
    services::ComparedPart mergeEntry(const MergeEntry& entry);
    // Bounds, level, column set, name, collapsed flag, header placement; the children as member parts.
    services::ComparedPart group(const GroupNode& node);
    services::ComparedPart pageBreak(const PageBreak& pageBreak);

private:
    // A column set by what it stands for here: the document's default set, another set by its
    // identifier, or none.
    std::vector<uint8_t> columnSetKey(const IUnknown* set);
    void addFormatProperties(services::ComparedPart& out, const CellFormat& format);

    ITabraDocument& document_;
};

}  // namespace tabra

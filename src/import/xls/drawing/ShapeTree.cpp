/*
 * Parses a sheet's OfficeArt stream piece by piece, since a record's header or fields may be split
 * between two calls of read. Bytes wait in a buffer until a whole header and the wanted fields are
 * there; the rest of a body is skipped by count. A stack of open containers, with ends measured
 * from the start of the stream, decides which group receives a new node and which shape receives
 * the fields of an atom. The pieces must therefore come in file order.
 */
#include "import/xls/drawing/ShapeTree.h"

#include <algorithm>
#include <limits>

#include "import/xls/drawing/OfficeArtStream.h"
#include "model/excel/OfficeArtShapeProperties.h"

namespace tabra::xls {

namespace {

// Containers nest no deeper than this; a deeper one is passed over whole.
constexpr size_t kMaxDepth = 64;
constexpr size_t kPropertySize = 6;
constexpr size_t kRectSize = 16;
constexpr size_t kFspSize = 8;
constexpr size_t kClientAnchorSize = 18;
// Shape ids come in blocks of 1024 per drawing; an OBJ record counts within the block.
constexpr uint32_t kObjectIdMask = 0x3FF;

ShapeRect rectAt(std::span<const uint8_t> body)
{
    return {int32_t(u32At(body, 0)), int32_t(u32At(body, 4)), int32_t(u32At(body, 8)), int32_t(u32At(body, 12))};
}

ClientAnchor anchorAt(std::span<const uint8_t> body)
{
    ClientAnchor a;
    a.flags = u16At(body, 0);
    a.col1 = u16At(body, 2), a.dx1 = u16At(body, 4), a.row1 = u16At(body, 6), a.dy1 = u16At(body, 8);
    a.col2 = u16At(body, 10), a.dx2 = u16At(body, 12), a.row2 = u16At(body, 14), a.dy2 = u16At(body, 16);
    return a;
}

// How many body bytes of an atom the reader takes: the fields it keeps, no more than the atom has.
size_t fieldBytes(uint16_t type, uint16_t instance, uint64_t length)
{
    size_t wanted = 0;
    switch (type) {
    case kFsp: wanted = kFspSize; break;
    case kFspgr: case kChildAnchor: wanted = kRectSize; break;
    case kClientAnchor: wanted = kClientAnchorSize; break;
    // The instance of an FOPT is its property count: 3 properties want 18 bytes, and complex data
    // behind them is left to the skip count.
    case kFopt: wanted = size_t{instance} * kPropertySize; break;
    default: break;
    }
    return size_t(std::min<uint64_t>(wanted, length));
}

OfficeArtShape* findIn(const std::vector<ShapeNode>& nodes, uint16_t objectId)
{
    // Searches depth first in file order and compares the low ten bits: shape id 1029 answers to
    // object id 5.
    for (const ShapeNode& node : nodes) {
        if (node.shape && !node.shape->takenByNote && (node.shape->id & kObjectIdMask) == objectId) return node.shape.get();
        if (node.group)
            if (OfficeArtShape* found = findIn(node.group->children, objectId)) return found;
    }
    return nullptr;
}

}  // namespace

bool OfficeArtShape::hasProperty(uint16_t number) const noexcept
{
    return std::any_of(properties.begin(), properties.end(),
                       [&](const ShapeProperty& p) { return shape::propertyNumber(p.id) == number; });
}

const OfficeArtShape* ShapeGroup::groupShape() const noexcept
{
    // The first child that is a shape decides: if it lacks the group flag the result is null, even
    // when a later one carries it.
    for (const ShapeNode& node : children)
        if (node.shape) return node.shape->flags & shape::kGroupShapeFlag ? node.shape.get() : nullptr;
    return nullptr;
}

OfficeArtShape* ShapeTreeReader::findShapeOfObject(uint16_t objectId) const noexcept { return findIn(top_, objectId); }

void ShapeTreeReader::read(std::span<const uint8_t> bytes)
{
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    const std::span<const uint8_t> all(pending_);
    size_t at = 0;
    while (true) {
        // Positions count from the start of the drawing, not of the buffer, so container ends stay
        // valid across calls. Ended containers are closed before the next header is read, or its
        // record would land in the wrong parent.
        const uint64_t here = position_ + at;
        while (!open_.empty() && open_.back().end <= here) open_.pop_back();
        if (skip_ > 0) {
            const size_t step = size_t(std::min<uint64_t>(skip_, all.size() - at));
            at += step;
            skip_ -= step;
            if (skip_ > 0) break;
            continue;
        }
        if (all.size() - at < kOfficeArtHeaderSize) break;
        const OfficeArtHeader header = officeArtHeaderAt(all.subspan(at));
        // A record reaches no further than the container around it.
        const uint64_t limit = open_.empty() ? std::numeric_limits<uint64_t>::max() : open_.back().end;
        const uint64_t bodyStart = here + kOfficeArtHeaderSize;
        // The end is kept from falling before the body, as the unsigned subtraction below would
        // wrap. With a container ending at 100 and a header at 96, the body starts at 104, the
        // limit gives 100, and the end becomes 104, an empty body.
        const uint64_t end = std::max(bodyStart, std::min(bodyStart + header.length, limit));
        // An opened container gives up its header alone, so the next rounds read its children. One
        // that is refused falls through and is skipped whole, since fieldBytes wants nothing of
        // it.
        if (header.isContainer() && openContainer(header.type, end)) {
            at += kOfficeArtHeaderSize;
            continue;
        }
        const size_t taken = fieldBytes(header.type, header.instance, end - bodyStart);
        if (all.size() - at - kOfficeArtHeaderSize < taken) break;  // the fields continue in the next record
        readAtom(header.type, header.instance, all.subspan(at + kOfficeArtHeaderSize, taken));
        at += kOfficeArtHeaderSize + taken;
        // May be more than the buffer holds; the remainder is then dropped at the start of the
        // following calls without being collected.
        skip_ = end - bodyStart - taken;
    }
    // Both must move by the same amount, because position_ is the place of the first byte kept.
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(at));
    position_ += at;
}

std::vector<ShapeNode>& ShapeTreeReader::childrenOfInnermostGroup()
{
    // Shape and drawing containers on the stack have no group and are stepped over; without an
    // open group the node belongs to the top level.
    for (auto open = open_.rbegin(); open != open_.rend(); ++open)
        if (open->group) return open->group->children;
    return top_;
}

bool ShapeTreeReader::openContainer(uint16_t type, uint64_t end)
{
    if (open_.size() >= kMaxDepth) return false;
    Open open{end, nullptr, nullptr};
    switch (type) {
    case kDgContainer: break;
    case kSpgrContainer: {
        ShapeNode node;
        node.group = std::make_unique<ShapeGroup>();
        // The pointer outlives the move of the node and later growth of the vector, because the
        // group itself lies on the heap.
        open.group = node.group.get();
        childrenOfInnermostGroup().push_back(std::move(node));
        break;
    }
    case kSpContainer: {
        ShapeNode node;
        node.shape = std::make_unique<OfficeArtShape>();
        open.shape = last_ = node.shape.get();
        childrenOfInnermostGroup().push_back(std::move(node));
        break;
    }
    default: return false;
    }
    open_.push_back(open);
    return true;
}

void ShapeTreeReader::readAtom(uint16_t type, uint16_t instance, std::span<const uint8_t> body)
{
    // Only the records of a shape's own container fill the shape; any other record, such as a
    // text record (0xF00C), is passed over by its length.
    OfficeArtShape* target = open_.empty() ? nullptr : open_.back().shape;
    if (!target) return;
    switch (type) {
    case kFsp:
        // A record too short for its fields leaves the shape's defaults in place.
        if (body.size() < kFspSize) return;
        target->id = u32At(body, 0);
        target->flags = u32At(body, 4);
        break;
    case kFspgr:
        if (body.size() == kRectSize) target->groupSpace = rectAt(body);
        break;
    case kChildAnchor:
        if (body.size() == kRectSize) target->childAnchor = rectAt(body);
        break;
    case kClientAnchor:
        if (body.size() < kClientAnchorSize) return;
        target->anchor = anchorAt(body);
        break;
    case kFopt: {
        std::vector<ShapeProperty> table = readPropertyTable(body, instance);
        // A shape with several tables collects them in file order.
        target->properties.insert(target->properties.end(), table.begin(), table.end());
        break;
    }
    // Records that the shape has a text. The value 0 is enough, as hasProperty looks at the
    // number, and the check avoids a second entry.
    case kClientTextbox:
        // The text of a text box or note is the TXO record that follows.
        if (!target->hasProperty(shape::kTextId)) target->properties.push_back({shape::kTextId, 0});
        break;
    default: break;
    }
}

}  // namespace tabra::xls

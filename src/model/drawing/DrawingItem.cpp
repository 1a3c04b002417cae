/*
 * Builds, changes and copies the drawings placed on a sheet and keeps an optional aggregated
 * extension in step with them. The object kit's finalConstruct step attaches the extension; later
 * the document and data source are passed on to it, and getAnchor asks it first. Document and
 * extension are plain pointers without a count, so the document has to outlive its use here. How
 * an anchor is stored depends on the type, so type and control type must be set before it. Setting
 * an id or adding a member raises one process-wide counter.
 */
#include "model/drawing/DrawingItem.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>

#include "core/Environment.h"
#include "core/Exception.h"
#include "core/Process.h"
#include "model/area/NamedAreas.h"
#include "model/common/Saturate.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// Relaxed order makes each increment exact but orders no other memory, so a thread that sees a new
// count has no guarantee of seeing the changed ids.
std::atomic<uint64_t> identityChanges{0};

// The least size of an object drawing within one cell, in offset units.
constexpr int32_t kMinObjectWidth = 8;
constexpr int32_t kMinObjectHeight = 16;
// From this compatibility version on a note is scripted as a comment, before as a text.
constexpr int32_t kCommentScriptTypeVersion = 80314;

// A corner on a negative cell moves to that cell's 0, offset 0.
void clampCorner(CellCorner& corner) noexcept
{
    if (corner.column < 0) corner.column = corner.columnOffset = 0;
    if (corner.row < 0) corner.row = corner.rowOffset = 0;
}

// The second offset of a cell stays at least least after the first; a script may give offsets
// up to the largest int32, where the sum stops.
void keepLeastSize(int32_t first, int32_t& second, int32_t least) noexcept
{
    second = std::max(second, saturatingAdd(first, least));
}

bool viewOffersControlHost(ITabraDocument* document)
{
    if (!document) return false;
    // Every attached view is the host's IAttachedView.
    auto* view = static_cast<IAttachedView*>(document->getAttachedView());
    return view && view->getControlHost();
}

}  // namespace

HRESULT DrawingItem::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<DrawingItem>(outer, iid, out);
}

core::ComPtr<DrawingItem> DrawingItem::create()
{
    core::ComPtr<IDrawingItem> item;
    HRESULT hr = core::create_plain<DrawingItem>(IDrawingItem::iid, item.putVoid());
    if (failed(hr)) throw core::Exception(u"drawing item: a new item cannot be made");
    return from(item.get());
}

core::ComPtr<DrawingItem> DrawingItem::from(IUnknown* object) noexcept
{
    core::ComPtr<IDrawingItem> item = core::query<IDrawingItem>(object);
    // Only this class answers the drawing interface.
    return core::ComPtr<DrawingItem>(static_cast<DrawingItem*>(item.get()));
}

DrawingItem::DrawingItem() = default;

DrawingItem::~DrawingItem()
{
    // The event link goes first, while the item's members still exist; the uncounted extension
    // pointer is cleared before the release that can end the extension's life.
    dataSource_.unadviseEvents();
    extension_ = nullptr;
    extensionInner_.reset();
}

void* DrawingItem::findInterface(const IID& iid) noexcept
{
    return core::findIn<IDrawingItem, ICloneable, INoteObject>(this, iid);
}

HRESULT DrawingItem::finalConstruct()
{
    core::ZOKA_Process* process = core::current_process();
    // Every early return is S_OK, because an item without an extension is complete and the other
    // methods test the pointer.
    if (extension_ || !process) return S_OK;
    const std::vector<GUID> classes = process->classesInCategory(IDrawingExtension::iid);
    if (classes.empty()) return S_OK;
    core::ComPtr<IUnknown> inner;
    if (!process->createAggregated(classes.front(), controllingUnknown(), inner.put()) || !inner) return S_OK;
    core::ComPtr<IDrawingExtension> extension = core::query<IDrawingExtension>(inner);
    if (!extension) return S_OK;
    // The extension's interface counts on this item; keep it without that count.
    extensionInner_ = std::move(inner);
    extension_ = extension.detach();
    controllingUnknown()->Release();
    extension_->setItem(this);
    return S_OK;
}

void DrawingItem::setDocument(ITabraDocument* document)
{
    document_ = document;
    if (extension_) extension_->setDocument(document);
    // The temporary holds its own count until the call ends, so the object survives while the data
    // source lets go of it to link it again.
    setDataSource(core::ComPtr<IUnknown>(dataSource_.object()).get());
}

void DrawingItem::initControl(ITabraDocument* document, uint32_t controlType)
{
    type_ = kControlDrawing;
    setId(0);
    document_ = document;
    controlType_ = controlType;
    if (extension_) extension_->setDocument(document);
}

void DrawingItem::initialize(ITabraDocument* document, uint32_t type)
{
    type_ = type;
    setId(0);
    document_ = document;
    if (extension_) extension_->setDocument(document);
}

void DrawingItem::initializeNote() { initialize(nullptr, kCommentDrawing); }

CellArea DrawingItem::getAnchor() const { return extension_ ? extension_->getAnchor() : anchor_; }

void DrawingItem::setAnchor(const CellArea& anchor)
{
    if (type_ == kCommentDrawing) {
        anchor_ = anchor;
        return;
    }
    // Negative cells are moved first, because this can bring both corners into one cell: columns
    // -2 and 0 both end as 0 and then need the least width.
    CellArea cleaned = anchor;
    clampCorner(cleaned.first);
    clampCorner(cleaned.second);
    if (type_ == kObjectDrawing) {
        // After normalizing, the second corner is the later one, so only it is pushed out. With
        // both corners in one cell at offsets (10, 10), the second becomes (18, 26).
        CellArea::normalize(cleaned);
        CellCorner& a = cleaned.first;
        CellCorner& b = cleaned.second;
        if (a.column == b.column) keepLeastSize(a.columnOffset, b.columnOffset, kMinObjectWidth);
        if (a.row == b.row) keepLeastSize(a.rowOffset, b.rowOffset, kMinObjectHeight);
    }
    if (type_ == kControlDrawing && controlType_ != 0 && viewOffersControlHost(document_)) {
        if (!extension_ || extension_->setAnchor(cleaned)) return;
    }
    anchor_ = cleaned;
}

// Works on the stored anchor, even when an extension has another one that getAnchor would return.
core::Rect DrawingItem::getOffsetRect() const noexcept
{
    return {anchor_.first.columnOffset, anchor_.first.rowOffset, anchor_.second.columnOffset, anchor_.second.rowOffset};
}

void DrawingItem::setOffsetRect(const core::Rect& rect) noexcept
{
    anchor_.first.columnOffset = rect.left;
    anchor_.first.rowOffset = rect.top;
    anchor_.second.columnOffset = rect.right;
    anchor_.second.rowOffset = rect.bottom;
}

void DrawingItem::setCell(int32_t column, int32_t row) noexcept
{
    cellColumn_ = column;
    cellRow_ = row;
}

void DrawingItem::getCell(int32_t& column, int32_t& row) const noexcept
{
    column = cellColumn_;
    row = cellRow_;
}

void DrawingItem::addChild(DrawingItem& item)
{
    members_.emplace_back(&item);
    noteIdentityChange();
}

void DrawingItem::setId(uint32_t id) noexcept
{
    id_ = id;
    noteIdentityChange();
}

uint64_t DrawingItem::identityRevision() noexcept { return identityChanges.load(std::memory_order_relaxed); }

void DrawingItem::noteIdentityChange() noexcept { identityChanges.fetch_add(1, std::memory_order_relaxed); }

// Appends to out, a group ahead of its members. For a line A and a group G holding a text B, flags
// 0 give A, kCollectGroups gives A G, kCollectRecursive gives A B, and both give A G B.
void DrawingItem::collectChildren(Members& out, uint32_t flags) const
{
    for (const core::ComPtr<DrawingItem>& member : members_) {
        const bool group = member->type_ == kGroupDrawing;
        if (!(flags & kCollectRecursive)) {
            if ((flags & kCollectGroups) || !group) out.push_back(member);
            continue;
        }
        if (!group || (flags & kCollectGroups)) out.push_back(member);
        if (group) member->collectChildren(out, flags);
    }
}

// An index beyond its table is kept: with formats {4, 7}, format 1 becomes 7 and format 2 stays. A
// second run would map the new indexes again.
void DrawingItem::rebind(const RebindTable& table)
{
    const uint64_t format = content_.getFormatIndex();
    if (format < table.formats.size()) content_.setFormatIndex(table.formats[format]);
    if (type_ == kPictureDrawing && pictureId_ < table.pictures.size()) pictureId_ = table.pictures[pictureId_];
    for (const core::ComPtr<DrawingItem>& member : members_) member->rebind(table);
}

void DrawingItem::setDataSource(IUnknown* object)
{
    dataSource_.set(object);
    if (extension_) extension_->setDataSource(object);
}

uint32_t DrawingItem::getScriptDrawingType() const
{
    if (type_ == kEmbeddedObjectDrawing) return dataSource_.scriptType();
    if (type_ == kCommentDrawing) {
        core::IPlatformEnvironment* environment = getPlatformEnvironment();
        const bool textBefore = environment && environment->getCompatibilityVersion() < kCommentScriptTypeVersion;
        return textBefore ? kTextDrawing : kCommentDrawing;
    }
    return type_;
}

bool DrawingItem::isSvgChart() const { return getScriptDrawingType() == kChartScriptType && dataSource_.offersChart(); }

int32_t DrawingItem::getChartIndex() const { return isSvgChart() ? dataSource_.chartIndex() : -1; }

// Leaves out the anchor, id, document, members and data source, which assignFrom and cloneItem
// treat differently, and the list position, which neither copies. A new plain field must be added
// here to survive a copy.
void DrawingItem::copyFieldsFrom(const DrawingItem& other)
{
    content_ = other.content_;
    cellColumn_ = other.cellColumn_;
    cellRow_ = other.cellRow_;
    pictureId_ = other.pictureId_;
    type_ = other.type_;
    controlType_ = other.controlType_;
    pictureSizeMode_ = other.pictureSizeMode_;
    autoSize_ = other.autoSize_;
    userData_ = other.userData_;
    zOrder_ = other.zOrder_;
}

void DrawingItem::assignFrom(const DrawingItem& other)
{
    // Copying onto itself would set the id to 0 and drop the data source before it is read.
    if (&other == this) return;
    copyFieldsFrom(other);
    // With an extension the anchor goes through setAnchor, which may hand it on; the type copied
    // just above decides the branch taken there.
    if (extension_)
        setAnchor(other.getAnchor());
    else
        anchor_ = other.anchor_;
    setId(0);
    if (other.document_) setDocument(other.document_);
    if (type_ == kObjectDrawing || type_ == kEmbeddedObjectDrawing) {
        setDataSource(nullptr);
        setDataSource(other.dataSource_.copy().get());
    }
    if (type_ == kGroupDrawing) {
        // The copies are gathered aside, since making one can throw. Each comes out of assignFrom
        // with id 0, so the member's id is put back; only the outermost item keeps 0.
        Members members;
        for (const core::ComPtr<DrawingItem>& member : other.members_) {
            core::ComPtr<DrawingItem> copy = create();
            copy->assignFrom(*member);
            copy->setId(member->getId());
            members.push_back(std::move(copy));
        }
        members_ = std::move(members);
        noteIdentityChange();
    }
}

void DrawingItem::assignFrom(INoteObject& other)
{
    core::ComPtr<DrawingItem> item = from(&other);
    if (!item) throw core::IllegalArgumentException(u"other", u"tabra", u"DrawingItem::assignFrom", u"only a drawing item can be copied into a drawing item");
    assignFrom(*item);
}

core::ComPtr<DrawingItem> DrawingItem::cloneItem() const
{
    core::ComPtr<DrawingItem> copy = create();
    copy->copyFieldsFrom(*this);
    copy->anchor_ = anchor_;
    copy->id_ = id_;
    copy->document_ = document_;
    for (const core::ComPtr<DrawingItem>& member : members_) copy->members_.push_back(member->cloneItem());
    // The clone is handed the same object, where assignFrom asks for a copy of it.
    copy->setDataSource(dataSource_.object().get());
    // Copied last, because setDataSource above also calls into the new extension and could change
    // what it took over.
    if (copy->extension_ && extension_) copy->extension_->assignFrom(*extension_);
    return copy;
}

// Each of the three interfaces brings its own IUnknown base, so the cast names one; the query then
// gives the object's single identity.
core::ComPtr<IUnknown> DrawingItem::clone() { return core::query<IUnknown>(static_cast<IDrawingItem*>(cloneItem().get())); }

NamedAreaRef::NamedAreaRef(const DrawingItem& drawing) noexcept : NamedAreaRef()
{
    kind = kDrawing;
    id = drawing.getId();
}

}  // namespace tabra

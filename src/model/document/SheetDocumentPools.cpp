// The document's value pools and format pool: add-or-find marks the document changed when it
// appends; the bulk setters replace a pool or its lookup index wholesale.
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/Exception.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// The style colour of a new drawing's background, pooled unresolved.
constexpr int32_t kDrawingBackStyle = core::kStyleColorBack;

}  // namespace

// An equal font already in the pool gives its existing index and leaves the document unmarked. The
// other adders that test result.added work the same way.
int32_t SheetDocument::addFont(const core::Font& font)
{
    const PoolAddResult result = pools_.fonts().add(font);
    if (result.added) markChanged(kMarkChanged);
    return result.index;
}

int32_t SheetDocument::addLine(const core::Y4Line& line)
{
    const PoolAddResult result = pools_.lines().add(line);
    if (result.added) markChanged(kMarkChanged);
    return result.index;
}

int32_t SheetDocument::addColor(const core::Color& color)
{
    const PoolAddResult result = pools_.colors().add(color);
    if (result.added) markChanged(kMarkChanged);
    return result.index;
}

// Marks the change itself, because the slot can change when the pool does not. If the slot holds 2
// and the colour is already pooled at 4, addColor adds nothing and marks nothing, yet the setting
// has moved from 2 to 4.
int32_t SheetDocument::storeColor(int32_t& slot, const core::Color& color)
{
    markChanged(kMarkChanged);
    slot = addColor(color);
    return slot;
}

int32_t SheetDocument::setGroupsBackColorValue(const core::Color& color)
{
    return storeColor(settings_.groupsBackColor, color);
}
int32_t SheetDocument::setGroupsColorValue(const core::Color& color)
{
    return storeColor(settings_.groupsColor, color);
}
int32_t SheetDocument::setHeadersBackColorValue(const core::Color& color)
{
    return storeColor(settings_.headersBackColor, color);
}
int32_t SheetDocument::setHeadersColorValue(const core::Color& color)
{
    return storeColor(settings_.headersColor, color);
}

int32_t SheetDocument::addFormatString(const core::LocalWString& text)
{
    const PoolAddResult result = pools_.formatStrings().add(text);
    if (result.added) markChanged(kMarkChanged);
    return result.index;
}

// The result is the caller's own string, filled and returned by reference, so it lives as long as
// out does.
core::LocalWString& SheetDocument::getFormatString(core::LocalWString& out, uint64_t index)
{
    out = pools_.formatStrings().get(index);
    return out;
}

int32_t SheetDocument::addMaskString(const core::LocalWString& text)
{
    const PoolAddResult result = pools_.maskStrings().add(text);
    if (result.added) markChanged(kMarkChanged);
    return result.index;
}

core::LocalWString& SheetDocument::getMaskString(core::LocalWString& out, uint64_t index)
{
    out = pools_.maskStrings().get(index);
    return out;
}

int32_t SheetDocument::addTypePattern(const core::TypeDomainPattern& pattern)
{
    const PoolAddResult result = pools_.typePatterns().add(pattern);
    if (result.added) markChanged(kMarkChanged);
    return result.index;
}

int32_t SheetDocument::addControlTypeId(const GUID& id)
{
    const PoolAddResult result = pools_.controlTypeIds().add(id);
    if (result.added) markChanged(kMarkChanged);
    return result.index;
}

// Marks the document changed on every call, without comparing the new list with the old one; the
// other bulk setters do the same.
void SheetDocument::setColors(const ColorList& colors)
{
    pools_.colors().replaceItems(colors);
    markChanged(kMarkChanged);
}

void SheetDocument::setColorIndex(const ColorIndex& index)
{
    pools_.colors().replaceLookup(index);
    markChanged(kMarkChanged);
}

void SheetDocument::setLines(const LineList& lines)
{
    pools_.lines().replaceItems(lines);
    markChanged(kMarkChanged);
}

// Adds the lines of the stream to those already pooled instead of replacing them, and leaves the
// changed mark alone.
void SheetDocument::readLinePool(IStreamContext& context) { pools_.lines().appendFromStream(context.listIn()); }

void SheetDocument::setControlTypeIds(const GuidList& ids)
{
    pools_.controlTypeIds().replaceItems(ids);
    markChanged(kMarkChanged);
}

void SheetDocument::setTypePatterns(const TypePatternList& patterns)
{
    pools_.typePatterns().replaceItems(patterns);
    markChanged(kMarkChanged);
}

void SheetDocument::setFormatStringIndex(const StringIndex& index)
{
    pools_.formatStrings().replaceLookup(index);
    markChanged(kMarkChanged);
}

void SheetDocument::setFormatStrings(const StringList& strings)
{
    pools_.formatStrings().replaceItems(strings);
    markChanged(kMarkChanged);
}

void SheetDocument::setMaskStringIndex(const StringIndex& index)
{
    pools_.maskStrings().replaceLookup(index);
    markChanged(kMarkChanged);
}

void SheetDocument::setMaskStrings(const StringList& strings)
{
    pools_.maskStrings().replaceItems(strings);
    markChanged(kMarkChanged);
}

void SheetDocument::setFonts(const FontList& fonts)
{
    pools_.fonts().replaceItems(fonts);
    markChanged(kMarkChanged);
}

// Rows, cells, column sets and drawings refer to formats by index, so the new list has to keep the
// positions they use.
void SheetDocument::setFormats(const FormatList& formats)
{
    formats_.replaceItems(formats);
    markChanged(kMarkChanged);
}

void SheetDocument::setFormatIndex(const FormatSet& set)
{
    formats_.replaceLookup(set);
    markChanged(kMarkChanged);
}

int32_t SheetDocument::addFormat(const CellFormat& format)
{
    const PoolAddResult result = formats_.add(format);
    if (result.added) markChanged(kMarkChanged);
    return result.index;
}

// Puts the format of the handle into the pool and points its record at the result. A handle
// without a record is refused first, so the pool gains no format that nothing uses.
int32_t SheetDocument::applyRecordFormat(CellFormatRef& handle)
{
    if (!handle.owner())
        throw core::IllegalArgumentException(u"handle", u"tabra", u"SheetDocument::applyRecordFormat",
                                             u"the format handle has no record");
    const int32_t index = addFormat(handle.format());
    handle.owner()->setFormatIndex(static_cast<uint64_t>(index));
    return index;
}

// A format refers to its colour by pool index, so the colour has to be pooled before the property
// is set. Only the format of the handle changes here; it enters the format pool when the handle is
// applied.
void SheetDocument::applyNewDrawingDefaults(CellFormatRef& handle)
{
    const int32_t backColor = addColor(core::Color(core::CompositeID(kDrawingBackStyle)));
    handle.format().setProperty(kPropBackColor, static_cast<uint32_t>(backColor));
    handle.format().setProperty(kPropVerticalAlignment, 0);
}

// Marks the change even when addFormat finds an equal format, because the drawing may still move
// to another index.
void SheetDocument::applyDrawingFormat(CellFormatRef& handle)
{
    if (!handle.owner())
        throw core::IllegalArgumentException(u"handle", u"tabra", u"SheetDocument::applyDrawingFormat",
                                             u"the format handle has no drawing");
    handle.owner()->setFormatIndex(static_cast<uint64_t>(addFormat(handle.format())));
    markChanged(kMarkChanged);
}

namespace {

// Another document as the target of a translation of this document's formats.
class DocumentTranslationTarget final : public FormatTranslationTarget {
public:
    // Holds plain references, so it must not outlive either document; getFormatMapToDocument uses
    // it for a single mapTo call.
    DocumentTranslationTarget(ITabraDocument& target, ITabraDocument& source) : target_(target), source_(source) {}
    virtual ~DocumentTranslationTarget() = default;

    GUID instanceId() override { return target_.getInstanceId(); }
    // Only a target of this class can tell its epoch. For any other implementation nullopt says
    // that it is not known.
    std::optional<uint64_t> formatPoolEpoch() override
    {
        if (const auto* document = dynamic_cast<const SheetDocument*>(&target_)) return document->getFormatPoolEpoch();
        return std::nullopt;
    }
    void importFormat(CellFormat& out, const CellFormat& sourceRecord, uint8_t rekeyFlag, uint64_t mask) override
    {
        target_.importFormatFromDocument(out, &source_, sourceRecord, rekeyFlag != 0, mask);
    }
    int32_t addFormat(const CellFormat& record) override { return target_.addFormat(record); }

private:
    ITabraDocument& target_;
    ITabraDocument& source_;
};

}  // namespace

// Translates format indexes of this document into those of the target. The vector is returned by
// reference from formatMapCache_, so a caller that needs to keep or change it should take a copy.
std::vector<int32_t>& SheetDocument::getFormatMapToDocument(ITabraDocument* target, uint32_t rekey)
{
    if (!target)
        throw core::IllegalArgumentException(u"target", u"tabra", u"SheetDocument::getFormatMapToDocument",
                                             u"a target document is required");
    std::vector<int32_t> drawingFormats;
    for (const core::ComPtr<DrawingItem>& drawing : drawings_.list()) {
        const uint64_t index = drawing->getContent().getFormatIndex();
        // Indexes past the end of the pool have no record to translate and are left out: with 10
        // formats, 9 is taken and 10 is skipped.
        if (index < formats_.size()) drawingFormats.push_back(static_cast<int32_t>(index));
    }
    // Revisions only grow, so the sum changes with every change of a pool the records point into
    // (or of what its getters answer). Growth alone would keep a map valid; it is rebuilt anyway.
    const uint64_t valuePoolsRevision =
        pools_.fonts().revision() + pools_.lines().revision() + pools_.colors().revision() +
        pools_.formatStrings().revision() + pools_.maskStrings().revision() + pools_.typePatterns().revision() +
        pools_.controlTypeIds().revision() + pools_.fonts().substitutes().entries().size() +
        pools_.colors().substitutes().entries().size() + pools_.typePatterns().substitutes().entries().size() +
        (presentation_.remapMode ? 1 : 0);
    DocumentTranslationTarget translationTarget(*target, *this);
    // The inputs a map depends on travel together, so the cache can tell whether an earlier map
    // still holds. Any nonzero rekey becomes 1, which keeps values such as 256 from turning into 0
    // in the narrower type.
    return formatMapCache_.mapTo({formats_, settings_.instanceId, drawingFormats, valuePoolsRevision},
                                 translationTarget, static_cast<uint8_t>(rekey != 0));
}

namespace {

// Every format index the document stores, in the order that compaction numbers them anew.
class DocumentFormatUsers : public FormatIndexUsers {
public:
    using Walk = std::function<void(const std::function<void(int32_t& index)>& visit)>;
    // Keeps the walk rather than a list of indexes, so each forEachFormatIndex call goes through
    // the document anew and visit can change the indexes where they are stored.
    explicit DocumentFormatUsers(Walk walk) : walk_(std::move(walk)) {}
    virtual ~DocumentFormatUsers() = default;
    void forEachFormatIndex(const std::function<void(int32_t& index)>& visit) override { walk_(visit); }

private:
    Walk walk_;
};

// Hands a stored index of a wider type to visit and stores the result back. An index beyond the
// 32-bit range is beyond every pool and is handed on as such.
template <class Index>
void visitStored(Index& stored, const std::function<void(int32_t& index)>& visit)
{
    // A stored 5 reaches visit as 5, and if visit makes it 2, then 2 is stored. A 64-bit value of
    // 5000000000 is handed on as 2147483647 rather than cut down to a small number that would name
    // a real format.
    constexpr int32_t kBeyond = std::numeric_limits<int32_t>::max();
    bool fits = false;
    // The negative test exists only for signed types. For unsigned ones the bound is cast instead,
    // so that both sides of the comparison have the same type.
    if constexpr (std::is_signed_v<Index>)
        fits = stored >= 0 && stored <= kBeyond;
    else
        fits = stored <= static_cast<Index>(kBeyond);
    int32_t index = fits ? static_cast<int32_t>(stored) : kBeyond;
    visit(index);
    stored = static_cast<Index>(index);
}

}  // namespace

// The walk has to reach every place that stores a format index. A place left out would keep its
// old number after the renumbering and show another format, and its format might be dropped as
// unused. Anything new that stores a format index needs a visit here too.
void SheetDocument::compactFormatPool()
{
    DocumentFormatUsers users([this](const std::function<void(int32_t& index)>& visit) {
        // The drawing gives its index by value, so the new number has to be written back through
        // the setter. The same goes for print parts, cells and the default of a column set.
        const auto visitDrawing = [&visit](DrawingItem& drawing) {
            uint64_t index = drawing.getContent().getFormatIndex();
            visitStored(index, visit);
            drawing.getContent().setFormatIndex(index);
        };
        // Bound directly as an int32_t reference, so it needs neither visitStored nor a setter.
        visit(areaFormats_.defaultIndex());
        print_.setup().forEachPart([&visit](ContentRecord& part) {
            uint64_t index = part.getFormatIndex();
            visitStored(index, visit);
            part.setFormatIndex(index);
        });
        // The row's own format comes before those of its cells, and a row without cells still has
        // its own format visited.
        for (auto& [row, entry] : rows_.rowMap()) {
            visitStored(entry.formatIndex, visit);
            CellVector* cells = nullptr;
            if (!getRowCells(row, cells)) continue;
            for (CellRecord& cell : cells->records()) {
                uint64_t index = cell.properties.getFormatIndex();
                visitStored(index, visit);
                cell.properties.setFormatIndex(index);
                // A note that is a drawing has a format of its own, reached through its cell here.
                INoteObject* note = ContentRecord::getObject(cell.properties);
                if (const core::ComPtr<DrawingItem> noteDrawing = DrawingItem::from(note)) visitDrawing(*noteDrawing);
            }
        }
        for (ColumnSet* set : getColumnSetSummary().sets) {
            uint64_t index = set->getDefaultFormat();
            visitStored(index, visit);
            set->setDefaultFormat(index);
            // The entries are bound by reference, so visitStored changes the column formats inside
            // the set.
            for (auto& [column, columnFormat] : *set) visitStored(columnFormat, visit);
        }
        for (const core::ComPtr<DrawingItem>& drawing : drawings_.list()) {
            visitDrawing(*drawing);
            // Grouped drawings carry formats too. The collection is recursive, so members of
            // nested groups are visited as well as the direct ones.
            DrawingItem::Members members;
            drawing->collectChildren(members, DrawingItem::kCollectGroups | DrawingItem::kCollectRecursive);
            for (const core::ComPtr<DrawingItem>& member : members) visitDrawing(*member);
        }
        // The undo history holds formats that the document may no longer use.
        undoHistory_.visitFormatIndexes([&visit](uint64_t& index) { visitStored(index, visit); });
    });
    // The walk runs only from inside this call; up to here nothing has been visited or renumbered.
    formats_.compact(users);
}

}  // namespace tabra

// The document's value pools and format pool (DocumentFormatStore.h).
#include "model/pool/DocumentFormatStore.h"

#include <optional>
#include <utility>

#include "core/Exception.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// The style colour of a new drawing's background, pooled unresolved.
constexpr int32_t kDrawingBackStyle = core::kStyleColorBack;

}  // namespace

// The pool answers with an index whether the font is new or already there, and the host is told
// only when the pool grew. The other add methods follow the same pattern.
int32_t DocumentFormatStore::addFont(const core::Font& font)
{
    const PoolAddResult result = pools_.fonts().add(font);
    if (result.added) host_.markFormatStoreChanged();
    return result.index;
}

int32_t DocumentFormatStore::addLine(const core::Y4Line& line)
{
    const PoolAddResult result = pools_.lines().add(line);
    if (result.added) host_.markFormatStoreChanged();
    return result.index;
}

int32_t DocumentFormatStore::addColor(const core::Color& color)
{
    const PoolAddResult result = pools_.colors().add(color);
    if (result.added) host_.markFormatStoreChanged();
    return result.index;
}

// Marks the change even when the colour is already pooled, because the slot can change without the
// pool. If the slot held 2 and the colour sits at 4, the slot becomes 4 and addColor alone would
// report nothing.
int32_t DocumentFormatStore::storeColor(int32_t& slot, const core::Color& color)
{
    host_.markFormatStoreChanged();
    slot = addColor(color);
    return slot;
}

int32_t DocumentFormatStore::addFormatString(const core::LocalWString& text)
{
    const PoolAddResult result = pools_.formatStrings().add(text);
    if (result.added) host_.markFormatStoreChanged();
    return result.index;
}

int32_t DocumentFormatStore::addMaskString(const core::LocalWString& text)
{
    const PoolAddResult result = pools_.maskStrings().add(text);
    if (result.added) host_.markFormatStoreChanged();
    return result.index;
}

int32_t DocumentFormatStore::addTypePattern(const core::TypeDomainPattern& pattern)
{
    const PoolAddResult result = pools_.typePatterns().add(pattern);
    if (result.added) host_.markFormatStoreChanged();
    return result.index;
}

int32_t DocumentFormatStore::addControlTypeId(const GUID& id)
{
    const PoolAddResult result = pools_.controlTypeIds().add(id);
    if (result.added) host_.markFormatStoreChanged();
    return result.index;
}

// The list and its lookup arrive through separate calls, this one and setColorIndex, and neither
// checks that they agree. Callers have to supply a matching pair, since positions in the lookup
// refer to the list. The same holds for the format strings, the mask strings and the formats.
void DocumentFormatStore::setColors(const ColorList& colors)
{
    pools_.colors().replaceItems(colors);
    host_.markFormatStoreChanged();
}

void DocumentFormatStore::setColorIndex(const ColorIndex& index)
{
    pools_.colors().replaceLookup(index);
    host_.markFormatStoreChanged();
}

void DocumentFormatStore::setLines(const LineList& lines)
{
    pools_.lines().replaceItems(lines);
    host_.markFormatStoreChanged();
}

// Appends to the lines already in the pool, where setLines replaces them, and does not itself mark
// the store as changed.
void DocumentFormatStore::readLinePool(IStreamContext& context) { pools_.lines().appendFromStream(context.listIn()); }

void DocumentFormatStore::setControlTypeIds(const GuidList& ids)
{
    pools_.controlTypeIds().replaceItems(ids);
    host_.markFormatStoreChanged();
}

void DocumentFormatStore::setTypePatterns(const TypePatternList& patterns)
{
    pools_.typePatterns().replaceItems(patterns);
    host_.markFormatStoreChanged();
}

void DocumentFormatStore::setFormatStringIndex(const StringIndex& index)
{
    pools_.formatStrings().replaceLookup(index);
    host_.markFormatStoreChanged();
}

void DocumentFormatStore::setFormatStrings(const StringList& strings)
{
    pools_.formatStrings().replaceItems(strings);
    host_.markFormatStoreChanged();
}

void DocumentFormatStore::setMaskStringIndex(const StringIndex& index)
{
    pools_.maskStrings().replaceLookup(index);
    host_.markFormatStoreChanged();
}

void DocumentFormatStore::setMaskStrings(const StringList& strings)
{
    pools_.maskStrings().replaceItems(strings);
    host_.markFormatStoreChanged();
}

void DocumentFormatStore::setFonts(const FontList& fonts)
{
    pools_.fonts().replaceItems(fonts);
    host_.markFormatStoreChanged();
}

// Records hold formats by index, so a new list changes what the indexes already handed out refer
// to.
void DocumentFormatStore::setFormats(const FormatList& formats)
{
    formats_.replaceItems(formats);
    host_.markFormatStoreChanged();
}

void DocumentFormatStore::setFormatIndex(const FormatSet& set)
{
    formats_.replaceLookup(set);
    host_.markFormatStoreChanged();
}

// The record's own font, line, colour and string indexes must already refer to this document's
// value pools; nothing is translated here.
int32_t DocumentFormatStore::addFormat(const CellFormat& format)
{
    const PoolAddResult result = formats_.add(format);
    if (result.added) host_.markFormatStoreChanged();
    return result.index;
}

int32_t DocumentFormatStore::applyRecordFormat(CellFormatRef& handle)
{
    // Tested before addFormat, so a handle without an owner leaves the pool as it was.
    if (!handle.owner())
        throw core::IllegalArgumentException(u"handle", u"tabra", u"SheetDocument::applyRecordFormat",
                                             u"the format handle has no record");
    const int32_t index = addFormat(handle.format());
    handle.owner()->setFormatIndex(static_cast<uint64_t>(index));
    return index;
}

// Changes only the format inside the handle, and so needs no owner. The colour is pooled at once,
// but the format reaches the pool and the drawing only through applyDrawingFormat.
void DocumentFormatStore::applyNewDrawingDefaults(CellFormatRef& handle)
{
    const int32_t backColor = addColor(core::Color(core::CompositeID(kDrawingBackStyle)));
    handle.format().setProperty(kPropBackColor, static_cast<uint32_t>(backColor));
    handle.format().setProperty(kPropVerticalAlignment, 0);
}

void DocumentFormatStore::applyDrawingFormat(CellFormatRef& handle)
{
    if (!handle.owner())
        throw core::IllegalArgumentException(u"handle", u"tabra", u"SheetDocument::applyDrawingFormat",
                                             u"the format handle has no drawing");
    handle.owner()->setFormatIndex(static_cast<uint64_t>(addFormat(handle.format())));
    // Marked even when the format was already pooled, since the drawing's index may have changed
    // all the same; applyRecordFormat leaves the marking to addFormat.
    host_.markFormatStoreChanged();
}

namespace {

// Another document as the target of a translation of this document's formats.
class DocumentTranslationTarget final : public FormatTranslationTarget {
public:
    // Holds references only and is built on the stack of mapFormatsTo, so it must not be kept
    // beyond that call.
    DocumentTranslationTarget(ITabraDocument& target, ITabraDocument& source, FormatStoreHost& host)
        : target_(target), source_(source), host_(host)
    {
    }
    virtual ~DocumentTranslationTarget() = default;

    GUID instanceId() override { return target_.getInstanceId(); }
    // The epoch is asked of the host and not of the target, whose interface is used for the other
    // answers.
    std::optional<uint64_t> formatPoolEpoch() override { return host_.formatPoolEpochOf(target_); }
    // The target does the importing, with this document passed along as the one the record's pool
    // indexes belong to.
    void importFormat(CellFormat& out, const CellFormat& sourceRecord, uint8_t rekeyFlag, uint64_t mask) override
    {
        target_.importFormatFromDocument(out, &source_, sourceRecord, rekeyFlag != 0, mask);
    }
    int32_t addFormat(const CellFormat& record) override { return target_.addFormat(record); }

private:
    ITabraDocument& target_;
    ITabraDocument& source_;
    FormatStoreHost& host_;
};

}  // namespace

// Gathers what the cached map depends on and leaves it to formatMapCache_ to reuse or rebuild. The
// result is a reference obtained from that cache, which takePoolsOf clears, so a caller that needs
// the map after such a call must copy it.
std::vector<int32_t>& DocumentFormatStore::mapFormatsTo(ITabraDocument* target, ITabraDocument& self, uint32_t rekey)
{
    if (!target)
        throw core::IllegalArgumentException(u"target", u"tabra", u"SheetDocument::getFormatMapToDocument",
                                             u"a target document is required");
    std::vector<int32_t> drawingFormats;
    for (const core::ComPtr<DrawingItem>& drawing : host_.formatStoreDrawings()) {
        // Indexes outside the format pool are left out: with 10 formats, a drawing with index 12
        // adds nothing. The test also comes before the narrowing to 32 bits.
        const uint64_t index = drawing->getContent().getFormatIndex();
        if (index < formats_.size()) drawingFormats.push_back(static_cast<int32_t>(index));
    }
    DocumentTranslationTarget translationTarget(*target, self, host_);
    // Comparing with 0 first keeps every non-zero value a 1; a plain cast to 8 bits would turn 256
    // into 0.
    return formatMapCache_.mapTo({formats_, host_.formatStoreInstanceId(), drawingFormats, valuePoolsRevision()},
                                 translationTarget, static_cast<uint8_t>(rekey != 0));
}

// Revisions only grow, so the sum changes with every change of a pool the records point into (or
// of what its getters answer). Growth alone would keep a map valid; it is rebuilt anyway.
uint64_t DocumentFormatStore::valuePoolsRevision()
{
    // Substitutes count by their number of entries and style remapping adds 1, so with unchanged
    // pools at a sum of 40, switching the remapping on gives 41.
    return pools_.fonts().revision() + pools_.lines().revision() + pools_.colors().revision() +
           pools_.formatStrings().revision() + pools_.maskStrings().revision() + pools_.typePatterns().revision() +
           pools_.controlTypeIds().revision() + pools_.fonts().substitutes().entries().size() +
           pools_.colors().substitutes().entries().size() + pools_.typePatterns().substitutes().entries().size() +
           (host_.isStyleRemapped() ? 1 : 0);
}

// Swaps instead of copying, so read ends up with the former pools. Value pools and formats have to
// move together, because the format records refer to the values by index.
void DocumentFormatStore::takePoolsOf(DocumentFormatStore& read)
{
    std::swap(pools_, read.pools_);
    std::swap(formats_, read.formats_);
    // The cached maps were built for the formats just swapped out, so their entries no longer fit
    // the indexes of the new pool.
    formatMapCache_.clear();
}

}  // namespace tabra

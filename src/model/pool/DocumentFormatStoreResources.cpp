// The host's visits and conversions of the resources in the pools: fonts and colours, value-type
// patterns, pictures with the document's background picture. The objects nested in the document
// get each kind first. A conversion works on copies and puts them in only when the visitor has
// converted every element of the kind, so that a visitor that raises leaves the kind as it was;
// converted pictures take the pool positions of the pictures they were made from, so that cells
// show them.
#include <utility>
#include <vector>

#include "core/TypeIds.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/DocumentFormatStore.h"
#include "model/pool/PictureHolder.h"

namespace tabra {

namespace {

// Marks the pools as being visited for the life of one pass.
class PassMark {
public:
    explicit PassMark(bool& running) noexcept : running_(running) { running_ = true; }
    ~PassMark() { running_ = false; }
    PassMark(const PassMark&) = delete;
    PassMark& operator=(const PassMark&) = delete;

private:
    bool& running_;
};

// The reference values of one conversion pass.
core::Font referenceFont()
{
    core::Font font;
    font.setKind(core::kAutomaticFont);
    return font;
}

const core::Color kReferenceColor{core::Color::kAutoColor, core::kNullCompositeID};

}  // namespace

void DocumentFormatStore::visitResources(IUnknown* visitor, const ResourceKinds& kinds)
{
    if (kinds.empty() || resourcePassRunning_) return;
    const PassMark mark(resourcePassRunning_);
    host_.visitNestedResources(visitor, kinds, false);
    for (const GUID& kind : kinds) {
        if (kind == IStyleItemVisitor::iid) {
            if (const core::ComPtr<IStyleItemVisitor> styles = core::query<IStyleItemVisitor>(visitor)) {
                for (size_t i = 0; i < pools_.fonts().size(); ++i) styles->visitFont(pools_.fonts().items()[i]);
                for (size_t i = 0; i < pools_.colors().size(); ++i) styles->visitColor(pools_.colors().items()[i]);
            }
        } else if (kind == ITypeVisitor::iid) {
            if (const core::ComPtr<ITypeVisitor> types = core::query<ITypeVisitor>(visitor))
                for (size_t i = 0; i < pools_.typePatterns().size(); ++i)
                    types->visitTypePattern(pools_.typePatterns().items()[i]);
        } else if (kind == IPictureVisitor::iid) {
            if (const core::ComPtr<IPictureVisitor> pictures = core::query<IPictureVisitor>(visitor)) {
                pictures->visitPicture(host_.backgroundPicture());
                for (size_t i = 0; i < pools_.pictures().size(); ++i) {
                    const core::ComPtr<PictureHolder> holder = pools_.pictures().items()[i];
                    pictures->visitPicture(*holder->picture());
                }
            }
        }
    }
}

void DocumentFormatStore::convertResources(IUnknown* visitor, const ResourceKinds& kinds)
{
    if (kinds.empty() || resourcePassRunning_) return;
    const PassMark mark(resourcePassRunning_);
    host_.visitNestedResources(visitor, kinds, true);
    for (const GUID& kind : kinds) {
        if (kind == IStyleItemVisitor::iid) {
            if (const core::ComPtr<IStyleItemVisitor> styles = core::query<IStyleItemVisitor>(visitor))
                convertStyleItems(*styles);
        } else if (kind == ITypeVisitor::iid) {
            if (const core::ComPtr<ITypeVisitor> types = core::query<ITypeVisitor>(visitor))
                convertTypePatterns(*types);
        } else if (kind == IPictureVisitor::iid) {
            if (const core::ComPtr<IPictureVisitor> pictures = core::query<IPictureVisitor>(visitor))
                convertPictures(*pictures);
        }
    }
}

void DocumentFormatStore::convertStyleItems(IStyleItemVisitor& visitor)
{
    const core::Font font = referenceFont();
    FontList fonts = pools_.fonts().items();
    for (core::Font& f : fonts) visitor.convertFont(f, font);
    ColorList colors = pools_.colors().items();
    ColorIndex index;
    for (size_t p = 0; p < colors.size(); ++p) {
        visitor.convertColor(colors[p], kReferenceColor);
        // Of colours that became equal the first keeps the index entry.
        index.try_emplace(colors[p], static_cast<int32_t>(p));
    }
    pools_.fonts().replaceItems(std::move(fonts));
    pools_.colors().replaceItems(std::move(colors));
    pools_.colors().replaceLookup(std::move(index));
}

void DocumentFormatStore::convertTypePatterns(ITypeVisitor& visitor)
{
    const core::TypeDomainPattern reference(core::kStringTypeId);
    TypePatternList patterns = pools_.typePatterns().items();
    for (core::TypeDomainPattern& pattern : patterns) visitor.convertTypePattern(pattern, reference);
    pools_.typePatterns().replaceItems(std::move(patterns));
}

void DocumentFormatStore::convertPictures(IPictureVisitor& visitor)
{
    const core::Y4Picture reference;
    core::Y4Picture& documentBackground = host_.backgroundPicture();
    core::Y4Picture background = documentBackground;
    visitor.convertPicture(background, reference);
    std::vector<core::Y4Picture> copies;
    copies.reserve(pools_.pictures().size());
    for (const core::ComPtr<PictureHolder>& holder : pools_.pictures().items()) copies.push_back(*holder->picture());
    for (core::Y4Picture& copy : copies) visitor.convertPicture(copy, reference);
    host_.picturesReplacing();
    ITabraDocument& document = host_.formatStoreDocument();
    std::vector<core::ComPtr<PictureHolder>> holders;
    holders.reserve(copies.size());
    for (const core::Y4Picture& copy : copies) {
        core::ComPtr<PictureHolder> holder = PictureHolder::create();
        holder->setPicture(copy, document.getPictureContext().get());
        holders.push_back(std::move(holder));
    }
    host_.markFormatStoreChanged();
    // Each converted picture takes the position of the one it was made from.
    PictureList previous = pools_.pictures().items();
    const core::Y4Picture previousBackground = documentBackground;
    documentBackground = std::move(background);
    pools_.pictures().clear();
    try {
        for (const core::ComPtr<PictureHolder>& holder : holders) document.addPicture(holder.get());
    } catch (...) {
        pools_.pictures().editItems() = std::move(previous);
        pools_.pictures().rebuildIndex();
        documentBackground = previousBackground;
        throw;
    }
}

}  // namespace tabra

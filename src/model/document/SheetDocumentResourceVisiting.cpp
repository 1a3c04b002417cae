// The host's visits and conversions of the resources in the document's pools: fonts and colours,
// value-type patterns, pictures. The documents nested in this one (behind the cells' controls and
// as the data sources of drawings) get each kind first. A conversion works on copies and puts
// them in only when the visitor has converted every element of the kind, so that a visitor that
// raises leaves the kind as it was; converted pictures take the pool positions of the pictures
// they were made from, so that cells show them.
#include <utility>
#include <vector>

#include "core/TypeIds.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IDocumentControl.h"

namespace tabra {

namespace {

// Marks a document as being visited for the life of one pass.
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

void passOn(IResourceVisitable& nested, IUnknown* visitor, const ResourceKinds& kinds, bool convert)
{
    for (const GUID& kind : kinds) {
        if (convert)
            nested.convertResourcesOfKind(visitor, kind);
        else
            nested.visitResourcesOfKind(visitor, kind);
    }
}

}  // namespace

std::vector<core::ComPtr<IUnknown>> SheetDocument::collectControlObjects()
{
    std::vector<CellPosition> cells;
    collectControlCells(cells);
    std::vector<core::ComPtr<IUnknown>> controls;
    for (const CellPosition& cell : cells)
        if (core::ComPtr<IUnknown> control = getCellControl(cell, true)) controls.push_back(std::move(control));
    return controls;
}

void SheetDocument::visitNestedResources(IUnknown* visitor, const ResourceKinds& kinds, bool convert)
{
    for (const core::ComPtr<IUnknown>& object : collectControlObjects()) {
        const core::ComPtr<IDocumentControl> control = core::query<IDocumentControl>(object);
        if (!control) continue;
        if (const core::ComPtr<IResourceVisitable> nested = core::query<IResourceVisitable>(control->getShownObject()))
            passOn(*nested, visitor, kinds, convert);
    }
    // Over a copy of the list: a nested object is the host's and may change this document's drawings.
    const DrawingList drawings = getDrawings();
    for (const core::ComPtr<DrawingItem>& drawing : drawings) {
        if (!drawing) continue;
        if (const core::ComPtr<IResourceVisitable> nested = core::query<IResourceVisitable>(drawing->getDataSource()))
            passOn(*nested, visitor, kinds, convert);
    }
}

void SheetDocument::visitResources(IUnknown* visitor, const ResourceKinds& kinds)
{
    if (kinds.empty() || resourcePassRunning_) return;
    const PassMark mark(resourcePassRunning_);
    visitNestedResources(visitor, kinds, false);
    for (const GUID& kind : kinds) {
        if (kind == IStyleItemVisitor::iid) {
            if (const core::ComPtr<IStyleItemVisitor> styles = core::query<IStyleItemVisitor>(visitor)) {
                for (size_t i = 0; i < formatStore_.pools().fonts().size(); ++i)
                    styles->visitFont(formatStore_.pools().fonts().items()[i]);
                for (size_t i = 0; i < formatStore_.pools().colors().size(); ++i)
                    styles->visitColor(formatStore_.pools().colors().items()[i]);
            }
        } else if (kind == ITypeVisitor::iid) {
            if (const core::ComPtr<ITypeVisitor> types = core::query<ITypeVisitor>(visitor))
                for (size_t i = 0; i < formatStore_.pools().typePatterns().size(); ++i)
                    types->visitTypePattern(formatStore_.pools().typePatterns().items()[i]);
        } else if (kind == IPictureVisitor::iid) {
            if (const core::ComPtr<IPictureVisitor> pictures = core::query<IPictureVisitor>(visitor)) {
                pictures->visitPicture(settings_.backgroundPicture);
                for (size_t i = 0; i < formatStore_.pools().pictures().size(); ++i) {
                    const core::ComPtr<PictureHolder> holder = formatStore_.pools().pictures().items()[i];
                    pictures->visitPicture(*holder->picture());
                }
            }
        }
    }
}

void SheetDocument::convertResources(IUnknown* visitor, const ResourceKinds& kinds)
{
    if (kinds.empty() || resourcePassRunning_) return;
    const PassMark mark(resourcePassRunning_);
    visitNestedResources(visitor, kinds, true);
    for (const GUID& kind : kinds) {
        if (kind == IStyleItemVisitor::iid) {
            if (const core::ComPtr<IStyleItemVisitor> styles = core::query<IStyleItemVisitor>(visitor)) convertStyleItems(*styles);
        } else if (kind == ITypeVisitor::iid) {
            if (const core::ComPtr<ITypeVisitor> types = core::query<ITypeVisitor>(visitor)) convertTypePatterns(*types);
        } else if (kind == IPictureVisitor::iid) {
            if (const core::ComPtr<IPictureVisitor> pictures = core::query<IPictureVisitor>(visitor)) convertPictures(*pictures);
        }
    }
}

void SheetDocument::visitResourcesOfKind(IUnknown* visitor, const GUID& kind) { visitResources(visitor, ResourceKinds{kind}); }

void SheetDocument::convertResourcesOfKind(IUnknown* visitor, const GUID& kind) { convertResources(visitor, ResourceKinds{kind}); }

void SheetDocument::convertStyleItems(IStyleItemVisitor& visitor)
{
    const core::Font font = referenceFont();
    FontList fonts = formatStore_.pools().fonts().items();
    for (core::Font& f : fonts) visitor.convertFont(f, font);
    ColorList colors = formatStore_.pools().colors().items();
    ColorIndex index;
    for (size_t p = 0; p < colors.size(); ++p) {
        visitor.convertColor(colors[p], kReferenceColor);
        // Of colours that became equal the first keeps the index entry.
        index.try_emplace(colors[p], static_cast<int32_t>(p));
    }
    formatStore_.pools().fonts().replaceItems(std::move(fonts));
    formatStore_.pools().colors().replaceItems(std::move(colors));
    formatStore_.pools().colors().replaceLookup(std::move(index));
}

void SheetDocument::convertTypePatterns(ITypeVisitor& visitor)
{
    const core::TypeDomainPattern reference(core::kStringTypeId);
    TypePatternList patterns = formatStore_.pools().typePatterns().items();
    for (core::TypeDomainPattern& pattern : patterns) visitor.convertTypePattern(pattern, reference);
    formatStore_.pools().typePatterns().replaceItems(std::move(patterns));
}

void SheetDocument::convertPictures(IPictureVisitor& visitor)
{
    const core::Y4Picture reference;
    core::Y4Picture background = settings_.backgroundPicture;
    visitor.convertPicture(background, reference);
    std::vector<core::Y4Picture> copies;
    copies.reserve(formatStore_.pools().pictures().size());
    for (const core::ComPtr<PictureHolder>& holder : formatStore_.pools().pictures().items())
        copies.push_back(*holder->picture());
    for (core::Y4Picture& copy : copies) visitor.convertPicture(copy, reference);
    notifyPicturesReplacing();
    std::vector<core::ComPtr<PictureHolder>> holders;
    holders.reserve(copies.size());
    for (const core::Y4Picture& copy : copies) {
        core::ComPtr<PictureHolder> holder = PictureHolder::create();
        holder->setPicture(copy, pictures_.context().get());
        holders.push_back(std::move(holder));
    }
    recordChangeKind(kMarkChanged);
    // Each converted picture takes the position of the one it was made from.
    PictureList previous = formatStore_.pools().pictures().items();
    const core::Y4Picture previousBackground = settings_.backgroundPicture;
    settings_.backgroundPicture = std::move(background);
    formatStore_.pools().pictures().clear();
    try {
        for (const core::ComPtr<PictureHolder>& holder : holders) addPicture(holder.get());
    } catch (...) {
        formatStore_.pools().pictures().editItems() = std::move(previous);
        formatStore_.pools().pictures().rebuildIndex();
        settings_.backgroundPicture = previousBackground;
        throw;
    }
}

}  // namespace tabra

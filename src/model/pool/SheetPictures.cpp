// The pictures of the document's picture pool and the context they are bound to.
#include "model/pool/SheetPictures.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/PictureValue.h"
#include "core/Value.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

core::Y4Picture pictureOfValue(const core::Value& value)
{
    const core::ComPtr<core::IPictureValue> picture = core::query<core::IPictureValue>(value.getIValue());
    if (!picture)
        throw core::IllegalArgumentException(u"value", u"tabra", u"SheetDocument::addPictureFromValue",
                                             u"a picture value is required");
    return picture->getPicture();
}

}  // namespace

core::ComPtr<IPictureContext> SheetPictures::defaultContext()
{
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        if (core::ComPtr<IPictureContext> context = environment->getDefaultPictureContext()) return context;
    return createByIds<IPictureContext>(core::kPictureContextClassId, IPictureContext::iid);
}

uint32_t SheetPictures::add(PictureHolder* holder)
{
    const uint32_t position = pool().append(core::ComPtr<PictureHolder>(holder));
    host_.markPicturesChanged();
    if (IAttachedView* view = host_.pictureView()) view->pictureAdded(holder);
    return position;
}

core::ComPtr<PictureHolder> SheetPictures::get(uint64_t index)
{
    if (index == 0) return nullptr;
    if (host_.pictureDocument().isRemapMode()) {
        if (const core::Y4Picture* substitute = pool().substitutes().find(index - 1)) {
            core::ComPtr<PictureHolder> holder = PictureHolder::create();
            holder->setPicture(*substitute, context_.get());
            return holder;
        }
    }
    return pool().get(index);
}

uint32_t SheetPictures::addFromValue(const core::Value& value) { return addOrFind(pictureOfValue(value)); }

uint32_t SheetPictures::addOrFind(const core::Y4Picture& picture)
{
    const core::ComPtr<PictureHolder> holder = PictureHolder::create();
    holder->setPicture(picture, context_.get());
    if (const uint32_t found = pool().findIndex(*holder->picture())) return found;
    return add(holder.get()) + 1;
}

void SheetPictures::setContext(IPictureContext* context)
{
    if (context == context_.get()) return;
    const core::ComPtr<IPictureContext> previous = context_;
    const bool previousGiven = contextGiven_;
    if (context) {
        context_ = core::ComPtr<IPictureContext>(context);
        contextGiven_ = true;
    } else {
        context_ = defaultContext();
    }
    // Every picture is rendered before any holder changes, so that a failing view or render
    // leaves the pool and the context as they were.
    std::vector<std::pair<size_t, core::Y4Picture>> rendered;
    // The pictures the holders had, in the order of rendered, for putting them back.
    std::vector<core::Y4Picture> replaced;
    const PictureList& holders = pool().items();
    try {
        if (IAttachedView* view = host_.pictureView()) {
            for (size_t i = 0; i < holders.size(); ++i) view->pictureReset(holders[i].get());
            view->backgroundPictureReset(host_.pictureDocument().getBackgroundPicture());
        }
        for (size_t i = 0; i < holders.size(); ++i) {
            core::Y4Picture copy = *holders[i]->picture();
            if (refresh(copy, false)) rendered.emplace_back(i, std::move(copy));
        }
        replaced.reserve(rendered.size());
        for (const auto& [position, picture] : rendered) {
            replaced.push_back(*holders[position]->picture());
            holders[position]->setPicture(picture, context_.get());
        }
    } catch (...) {
        for (size_t i = 0; i < replaced.size(); ++i) *holders[rendered[i].first]->picture() = std::move(replaced[i]);
        context_ = previous;
        contextGiven_ = previousGiven;
        throw;
    }
    if (!rendered.empty()) pool().rebuildIndex();
    // Drawings hand the context on to their embedded objects.
    ITabraDocument& document = host_.pictureDocument();
    if (!document.getDrawings().empty()) document.registerServiceInDrawings(context_.get(), IPictureContext::iid);
}

bool SheetPictures::refresh(core::Y4Picture& picture, bool flag)
{
    const core::PictureKind kind = picture.kind();
    core::IPictureService* service = getPictureService();
    if (!service) return false;
    picture.setKind(core::kLibraryPicture);
    core::ComPtr<IUnknown> rendered;
    try {
        rendered = service->render(picture, context_.get(), core::kFullPictureScale, host_.isRightToLeft(), flag);
    } catch (...) {
        picture.setKind(kind);
        throw;
    }
    if (rendered) return true;
    picture.setKind(kind);
    return false;
}

bool SheetPictures::embedReference(core::Y4Picture& picture)
{
    if (picture.kind() != core::kLibraryPicture || picture.hasBytes()) return false;
    core::IPictureService* service = getPictureService();
    if (!service) return false;
    const core::Y4Picture copy = picture;
    core::ComPtr<IUnknown> rendered = service->render(copy, context_.get(), core::kFullPictureScale, false, false);
    // A reference that does not render has nothing to embed: it stays a reference.
    if (!rendered) return false;
    picture.setObject(std::move(rendered));
    picture.setKind(core::kHeldPicture);
    return true;
}

void SheetPictures::collectSubstitutes()
{
    const PictureList& holders = pool().items();
    for (size_t i = 0; i < holders.size(); ++i) {
        core::Y4Picture copy = *holders[i]->picture();
        if (embedReference(copy)) pool().substitutes().add(i, copy);
    }
}

}  // namespace tabra

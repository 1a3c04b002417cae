/*
 * Holds one picture, renders it on demand through the picture service, and lets a host extension
 * take part by COM aggregation. Once attached, the extension hears of later setPicture calls and
 * is asked for interfaces that the holder does not answer itself. Without a process or a
 * registered extension class, attachExtension returns quietly and the holder works alone.
 */
#include "model/pool/PictureHolder.h"

#include <utility>
#include <vector>

#include "core/Process.h"
#include "image/ImageException.h"
#include "model/common/TabraException.h"

namespace tabra {

HRESULT PictureHolder::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<PictureHolder>(outer, iid, out);
}

core::ComPtr<PictureHolder> PictureHolder::from(IUnknown* object) noexcept
{
    core::ComPtr<IPictureHolder> holder = core::query<IPictureHolder>(object);
    // Only this class answers IPictureHolder.
    return core::ComPtr<PictureHolder>(static_cast<PictureHolder*>(holder.get()));
}

core::ComPtr<PictureHolder> PictureHolder::create()
{
    core::ComPtr<PictureHolder> holder = from(createPictureHolder().get());
    if (!holder) throw TabraException(TabraException::kFailure, u"no picture holder can be made");
    return holder;
}

void* PictureHolder::findInterface(const IID& iid) noexcept
{
    if (void* own = core::findIn<IPictureHolder>(this, iid)) return own;
    // Blind aggregation: what the holder does not answer, the extension may.
    return core::find_in_inner(extensionInner_.get(), iid);
}

void PictureHolder::setPicture(const core::Y4Picture& picture, core::IPictureContext* context)
{
    picture_ = picture;
    if (extension_) extension_->pictureSet(picture_, context);
}

void PictureHolder::attachExtension()
{
    if (extensionInner_) return;
    core::ZOKA_Process* process = core::current_process();
    if (!process) return;
    const std::vector<GUID> classes = process->classesInCategory(kPictureHolderExtensionCategory);
    if (classes.empty()) return;
    IUnknown* inner = nullptr;
    if (!process->createAggregated(classes.front(), controllingUnknown(), &inner)) return;
    core::ComPtr<IUnknown> extensionInner = core::ComPtr<IUnknown>::adopt(inner);
    void* extension = nullptr;
    if (failed(inner->QueryInterface(IPictureHolderExtension::iid, &extension)) || !extension) return;
    extensionInner_ = std::move(extensionInner);
    extension_ = static_cast<IPictureHolderExtension*>(extension);
    // The interface came from an aggregated object, so QueryInterface counted a reference on the
    // controlling object. Giving it back avoids a cycle that would keep the holder alive for good;
    // extensionInner_ keeps the extension alive.
    extension_->Release();
    extension_->attach(this);
}

void PictureHolder::buildShownPicture(core::Y4Picture& out, core::IPictureContext* context, bool flag)
{
    // Cleared first, so a missing service, an ImageException or a null result leaves an empty
    // picture, which resolveFormatPicture reads as none. Other exceptions pass to the caller.
    out.clear();
    core::IPictureService* service = getPictureService();
    if (!service) return;
    core::ComPtr<IUnknown> rendered;
    try {
        rendered = service->render(picture_, context, core::kFullPictureScale, false, flag);
    } catch (const image::ImageException&) {
        return;
    }
    if (!rendered) return;
    // The copy brings along whatever else picture_ holds; kind and object are then replaced by
    // those of the rendering.
    out = picture_;
    out.setKind(core::kHeldPicture);
    out.setObject(std::move(rendered));
}

}  // namespace tabra

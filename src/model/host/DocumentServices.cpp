/*
 * Routes a service by its key: three keys lead to setters of the document, and any other service
 * is stored in the registry and passed on to the drawings at once. A single drawing can also be
 * given the whole set in one go, by the host's view or, without one, from here. Embedded objects
 * that do not take services are passed over on both ways.
 */
#include "model/host/DocumentServices.h"

#include "core/PictureContext.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/AttachedView.h"
#include "model/interface/IDocumentCopyTarget.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/ILanguageService.h"

namespace tabra {

namespace {

// The embedded object of a drawing as a receiver of services, or null.
core::ComPtr<IDocumentCopyTarget> serviceReceiverOf(const DrawingItem& drawing)
{
    const core::ComPtr<IUnknown> object = drawing.getDataSource();
    return object ? core::query<IDocumentCopyTarget>(object.get()) : nullptr;
}

// The result of QueryInterface need not be tested: by the COM rules a failed query sets the
// pointer to null, so a null object and a missing interface look alike to the caller. The separate
// iid allows asking for an interface that is then held only as IUnknown.
template <typename Interface>
core::ComPtr<Interface> queried(IUnknown* object, const GUID& iid)
{
    core::ComPtr<Interface> result;
    if (object) object->QueryInterface(iid, result.putVoid());
    return result;
}

}  // namespace

void DocumentServices::registerService(IUnknown* object, const GUID& key)
{
    // The view hears of each key before the document handles it, the three special ones included.
    if (IAttachedView* view = parts_.views.hostView()) view->registerServiceInView(object, key);
    if (key == ILanguageService::iid) {
        parts_.document.mergeLanguageSettings(
            LanguageSettings::from(queried<IUnknown>(object, ILanguageService::iid).get()).get());
    } else if (key == kMeasureSourceIid) {
        parts_.document.setStyleDesign(queried<IUnknown>(object, kMeasureSourceIid).get());
    } else if (key == IPictureContext::iid) {
        parts_.document.setPictureContext(queried<IPictureContext>(object, IPictureContext::iid).get());
    } else {
        // Registering again under a key replaces the service kept there.
        parts_.document.getServiceRegistry()[key] = object;
        parts_.settings.saveContextFlag = true;
        registerServiceInDrawings(object, key);
    }
}

void DocumentServices::registerServiceInDrawings(IUnknown* object, const GUID& key)
{
    for (const core::ComPtr<DrawingItem>& drawing : parts_.drawings.list())
        if (const core::ComPtr<IDocumentCopyTarget> receiver = serviceReceiverOf(*drawing))
            receiver->registerService(object, key);
}

void DocumentServices::attachServicesToDrawing(DrawingItem* drawing)
{
    if (!drawing) return;
    // The view does the whole job when there is one; going on would register the services a second
    // time.
    if (IAttachedView* view = parts_.views.hostView()) {
        view->attachServicesInView(drawing);
        return;
    }
    const core::ComPtr<IDocumentCopyTarget> receiver = serviceReceiverOf(*drawing);
    if (!receiver) return;
    // These three are held outside the registry, so the loop over the registry below would not
    // deliver them. The cast makes the pointer match the interface named by the key.
    receiver->registerService(static_cast<ILanguageService*>(parts_.languages.settings().get()), ILanguageService::iid);
    receiver->registerService(parts_.document.getPictureContext().get(), IPictureContext::iid);
    receiver->registerService(parts_.document.getStyleDesign().get(), kMeasureSourceIid);
    // A copy: a receiver may register services with the document in turn.
    const ServiceRegistry services = parts_.document.getServiceRegistry();
    for (const auto& [key, service] : services) receiver->registerService(service.get(), key);
}

}  // namespace tabra

// Services registered with the document: the language settings, the style object and the picture
// context go to their setters; every other service is kept in the registry and handed to the
// embedded objects of the drawings, so that they see the services the document sees.
#include "core/PictureContext.h"
#include "model/document/SheetDocument.h"
#include "model/interface/AttachedView.h"
#include "model/interface/IDocumentCopyTarget.h"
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

template <typename Interface>
core::ComPtr<Interface> queried(IUnknown* object, const GUID& iid)
{
    core::ComPtr<Interface> result;
    if (object) object->QueryInterface(iid, result.putVoid());
    return result;
}

}  // namespace

void SheetDocument::registerService(IUnknown* object, const GUID& key)
{
    if (IAttachedView* view = hostView()) view->registerServiceInView(object, key);
    if (key == ILanguageService::iid) {
        mergeLanguageSettings(LanguageSettings::from(queried<IUnknown>(object, ILanguageService::iid).get()).get());
    } else if (key == kMeasureSourceIid) {
        setStyleDesign(queried<IUnknown>(object, kMeasureSourceIid).get());
    } else if (key == IPictureContext::iid) {
        setPictureContext(queried<IPictureContext>(object, IPictureContext::iid).get());
    } else {
        getServiceRegistry()[key] = object;
        settings_.saveContextFlag = true;
        registerServiceInDrawings(object, key);
    }
}

void SheetDocument::registerServiceInDrawings(IUnknown* object, const GUID& key)
{
    for (const core::ComPtr<DrawingItem>& drawing : drawings_.list())
        if (const core::ComPtr<IDocumentCopyTarget> receiver = serviceReceiverOf(*drawing))
            receiver->registerService(object, key);
}

void SheetDocument::attachServicesToDrawing(DrawingItem* drawing)
{
    if (!drawing) return;
    if (IAttachedView* view = hostView()) {
        view->attachServicesInView(drawing);
        return;
    }
    const core::ComPtr<IDocumentCopyTarget> receiver = serviceReceiverOf(*drawing);
    if (!receiver) return;
    receiver->registerService(static_cast<ILanguageService*>(languages_.settings().get()), ILanguageService::iid);
    receiver->registerService(getPictureContext().get(), IPictureContext::iid);
    receiver->registerService(getStyleDesign().get(), kMeasureSourceIid);
    // A copy: a receiver may register services with the document in turn.
    const ServiceRegistry services = getServiceRegistry();
    for (const auto& [key, service] : services) receiver->registerService(service.get(), key);
}

}  // namespace tabra

#pragma once
// A picture holder: the component's small registered object that holds one picture. The pool of
// a document's pictures is a list of holders; a holder may aggregate the host's picture-holder
// extension, which then hears of every picture the holder is given.
#include "core/Com.h"
#include "core/Picture.h"
#include "core/PictureContext.h"
#include "model/pool/IPictureHolderExtension.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

struct IPictureHolder : IUnknown {
    static constexpr GUID iid = kPictureHolderIid;

    // The held picture, changeable in place.
    virtual core::Y4Picture* picture() = 0;
    // Holds the picture, then hands it and the context to the extension when one is attached.
    virtual void setPicture(const core::Y4Picture& picture, core::IPictureContext* context) = 0;
    // Aggregates the first class of the extension category unless an extension is attached;
    // without a registered class the holder stays without one.
    virtual void attachExtension() = 0;

protected:
    ~IPictureHolder() = default;
};

class PictureHolder : public core::ObjectRoot, public IPictureHolder {
public:
    static constexpr GUID kClassId = kPictureHolderClassId;

    // The creator of the class record: plain, or aggregated with an outer object.
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    // The holder behind an object that answers IPictureHolder; null otherwise.
    static core::ComPtr<PictureHolder> from(IUnknown* object) noexcept;
    // A new holder made through the process (createPictureHolder); TabraException code 2 when the
    // process cannot make one.
    static core::ComPtr<PictureHolder> create();

    // The holder's own interface; every other identifier goes to the extension when one is
    // attached.
    void* findInterface(const IID& iid) noexcept override;

    core::Y4Picture* picture() override { return &picture_; }
    void setPicture(const core::Y4Picture& picture, core::IPictureContext* context) override;
    void attachExtension() override;

    // The held picture bound to the context for showing, held with its rendered object at full
    // scale (flag: the table-layout hint the picture service is given). out stays empty when the
    // picture cannot be built or there is no picture service; image errors do not pass.
    void buildShownPicture(core::Y4Picture& out, core::IPictureContext* context, bool flag);

private:
    core::Y4Picture picture_;
    // The extension's inner IUnknown, and its interface, kept uncounted: the extension counts on
    // the holder and lives exactly as long as the holder.
    core::ComPtr<IUnknown> extensionInner_;
    IPictureHolderExtension* extension_ = nullptr;
};

}  // namespace tabra

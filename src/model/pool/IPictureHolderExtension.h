#pragma once
// The host's extension of a picture holder: the first class registered under the category is
// aggregated into a holder when the holder is asked to attach one; the interface of the same
// identifier is what the holder calls. What the extension does with the calls is the host's.
#include "core/Com.h"
#include "core/Picture.h"
#include "core/PictureContext.h"

namespace tabra {

struct IPictureHolder;

// The picture-holder extension category; the extension's interface has the same identifier.
inline constexpr GUID kPictureHolderExtensionCategory = core::guid("{00B6648F-6F5B-490F-B04B-5F30FFBD4D4C}");

struct IPictureHolderExtension : IUnknown {
    static constexpr GUID iid = kPictureHolderExtensionCategory;

    // Once, when the holder has aggregated the extension.
    virtual void attach(IPictureHolder* holder) = 0;
    // The holder was given a picture bound to the context.
    virtual void pictureSet(const core::Y4Picture& picture, core::IPictureContext* context) = 0;

protected:
    ~IPictureHolderExtension() = default;
};

}  // namespace tabra

#pragma once
// The URL under which a host's web client fetches a picture: the document's link factory gives
// it, or, for a document without one, the writer's picture URL provider.
#include <optional>
#include <string>

#include "core/Guid.h"
#include "core/Picture.h"

namespace tabra {
struct ILinkFactory;
struct IPictureUrlProvider;
}  // namespace tabra

namespace tabra::html {

struct PictureUrlSources {
    ILinkFactory* linkFactory = nullptr;
    IPictureUrlProvider* urlProvider = nullptr;
    GUID providerId{};
};

// The URL as it may be written (relative, http(s) or data:image, percent-encoded); none without
// a source, for an empty answer or for any other reference. The link factory takes the first
// eight bytes of the provider identifier as its option.
std::optional<std::u16string> providedPictureUrl(const PictureUrlSources& sources, const core::Y4Picture& picture);

}  // namespace tabra::html

#pragma once
// A strict order of pictures by what they refer to, for maps that give each distinct picture one
// entry (the media files of the exporters): the kind; then whether the picture carries its first
// point and, when it does, the point (x, then y); then the identity of the rendered object; then,
// for library pictures, the composite identifier and, for pictures by URL, the URL. Pictures of
// other kinds that agree so far are equal.
#include "core/Picture.h"

namespace tabra {

bool lessPictureRef(const core::Y4Picture& a, const core::Y4Picture& b) noexcept;

struct PictureRefLess {
    bool operator()(const core::Y4Picture& a, const core::Y4Picture& b) const noexcept { return lessPictureRef(a, b); }
};

}  // namespace tabra

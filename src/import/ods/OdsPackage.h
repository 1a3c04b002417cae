#pragma once
// An ODS package held by the platform ZIP reader, read in place: nothing is extracted to disk or
// held whole, a part is inflated as it is read, within the bounds of OdsLimits.h. Parts are found
// by their names as the package writes them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Picture.h"
#include "core/Stream.h"
#include "ext/Zip.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::ods {

class OdsPackage {
public:
    // Reads the archive's directory from the stream, which must not change while the package
    // lives. A malformed or hostile archive raises ext::ZIP64Exception.
    explicit OdsPackage(core::IByteStream& stream);

    // name: a part name such as "/content.xml", compared exactly.
    bool hasPart(std::u16string_view name) const;
    // The part's bytes as a stream that inflates them as they are read; null when there is none.
    core::ComPtr<core::IByteStream> openPart(std::u16string_view name) const;
    // The part read node by node; none when the package has no such part.
    std::optional<excel::XmlPartReader> openXmlPart(std::u16string_view name) const;

    // The picture that a link of content.xml (xlink:href) names inside the package; the empty
    // picture for a link to no part of it. Only relative links that stay inside the package are
    // followed: an absolute link, one with a scheme or a NUL, or one whose ".." parts leave the
    // package loads nothing, and nothing outside the package is ever opened or fetched.
    core::Y4Picture loadPackagePicture(std::u16string_view link) const;

private:
    core::ComPtr<ext::IZipReader> reader_;
    std::map<std::u16string, size_t, std::less<>> entries_;  // "/" + entry name -> entry index
};

// The part name a link of content.xml names, none for a link that leaves the package.
std::optional<std::u16string> packagePartOfLink(std::u16string_view link);

}  // namespace tabra::ods

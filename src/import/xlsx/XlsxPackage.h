#pragma once
// An XLSX package held by the platform ZIP reader, its parts found by their lower-case names.
// Nothing is extracted to disk or held whole: the archive is read from its stream as a part is
// inflated while it is read, within the bounds of XlsxLimits.h. Two entries whose names differ
// only in case are refused.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "ext/Zip.h"

namespace tabra::xlsx {

class XlsxPackage {
public:
    // Reads the archive's directory from the stream, which the package holds and which must not
    // change while it lives, and checks its entries. A malformed or hostile archive
    // raises ext::ZIP64Exception; clashing names raise core::FileException code 8.
    explicit XlsxPackage(core::IByteStream& stream);

    // name: a part name such as "/xl/workbook.xml", compared without regard to case.
    bool hasPart(std::u16string_view name) const;
    // The part's bytes as a stream that inflates them as they are read; null when the package has
    // no such part. A read past a bound raises ext::ZIP64Exception.
    core::ComPtr<core::IByteStream> openPart(std::u16string_view name) const;

private:
    core::ComPtr<ext::IZipReader> reader_;
    std::map<std::u16string, size_t, std::less<>> entries_;  // lower-case part name -> entry index
};

}  // namespace tabra::xlsx

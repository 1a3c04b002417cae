#pragma once
// The parts of an Open Packaging Conventions package (Word and Excel), kept in the order they are
// made, as bytes or, for a large part, as its ZIP entry deflated while it was written; and the
// package they make: a ZIP archive written by the platform's packer into a stream or over a file,
// which the packer replaces only when the archive is complete.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Stream.h"
#include "ext/Zip.h"

namespace tabra {

struct ZipPackagePart {
    std::u16string name;  // relative to the package root: "word/document.xml"
    std::vector<uint8_t> bytes;
    ext::ZipDeflatedEntry deflated;  // the part's entry instead of its bytes when it has data
};

class ZipPackage {
public:
    void add(std::u16string name, std::vector<uint8_t> bytes);
    // A part deflated at the package's level as it was written.
    void add(std::u16string name, ext::ZipDeflatedEntry deflated);
    bool holds(std::u16string_view name) const;
    // The deflate level of the parts, 1 (fastest) to 9; 0 the packer's default.
    void setDeflateLevel(int32_t level) noexcept { level_ = level; }
    int32_t deflateLevel() const noexcept { return level_; }
    const std::vector<ZipPackagePart>& parts() const noexcept { return parts_; }

    // "[Content_Types].xml" and the package relationships go first, the other parts follow in
    // the order they were added.
    void writeToStream(core::IByteStream& stream) const;
    void writeToFile(const std::u16string& path) const;

private:
    std::vector<ZipPackagePart> parts_;
    int32_t level_ = 0;
};

}  // namespace tabra

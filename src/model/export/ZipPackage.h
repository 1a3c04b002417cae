#pragma once
// The parts of an Open Packaging Conventions package (Word and Excel), kept in memory in the order
// they are made, and the package they make: a ZIP archive written by the platform's packer into a
// stream or over a file, which the packer replaces only when the archive is complete.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Stream.h"

namespace tabra {

struct ZipPackagePart {
    std::u16string name;  // relative to the package root: "word/document.xml"
    std::vector<uint8_t> bytes;
};

class ZipPackage {
public:
    void add(std::u16string name, std::vector<uint8_t> bytes);
    bool holds(std::u16string_view name) const;
    // The deflate level of the parts, 1 (fastest) to 9; 0 the packer's default.
    void setDeflateLevel(int32_t level) noexcept { level_ = level; }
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

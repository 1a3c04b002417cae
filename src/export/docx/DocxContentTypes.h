#pragma once
// "[Content_Types].xml" of the Word package: a default type for the relationships parts, the PNG
// media and other XML, and an override for every main, styles, settings, header and footer part
// the package holds, and for no other.
#include <cstdint>
#include <vector>

namespace tabra {

class ZipPackage;

std::vector<uint8_t> contentTypesPart(const ZipPackage& package);

}  // namespace tabra

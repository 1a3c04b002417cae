#pragma once
// The relationships part of a package part.
#include <string>
#include <vector>

namespace tabra::ooxml {

struct Relationship {
    std::u16string Id;
    std::u16string TargetMode;  // "External" for a target outside the package
    std::u16string Target;
    std::u16string Type;
};

}  // namespace tabra::ooxml

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::xlsx {

// The Relationship elements in document order (the reader before the part's first node); of
// several with one id only the first.
std::vector<ooxml::Relationship> readRelationships(excel::XmlPartReader& part);

}  // namespace tabra::xlsx

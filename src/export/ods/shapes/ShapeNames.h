#pragma once
// The names a shape entry gives its files and styles: a prefix, the entry's id and a suffix.
#include <cstdint>
#include <string>
#include <string_view>

namespace tabra::ods {

struct ShapeEntry;

std::u16string numberedName(std::u16string_view prefix, int64_t id, std::u16string_view suffix = u"");
// Marks the entry as having a picture, stored as "img<id>.png" and named "pict<id>".
void namePicture(ShapeEntry& entry);

}  // namespace tabra::ods

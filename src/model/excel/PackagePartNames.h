#pragma once
// Part names of a package: a relationship's target resolved against the part it comes from.
#include <optional>
#include <string>
#include <string_view>

namespace tabra::excel {

// The part name ("/xl/worksheets/sheet1.xml", lower case) that target names relative to the
// source part ("/xl/workbook.xml"); a target beginning with "/" starts at the package root. No
// result for an empty target, one with a scheme or a drive (":"), a backslash, a control
// character, or ".." parts that leave the package.
std::optional<std::u16string> resolvePartTarget(std::u16string_view sourcePart, std::u16string_view target);
// The same with the letters as the source and target write them.
std::optional<std::u16string> resolvePartName(std::u16string_view sourcePart, std::u16string_view target);

// The relationships part of a part: "/xl/worksheets/sheet1.xml" gives
// "/xl/worksheets/_rels/sheet1.xml.rels" (the last "/" decides).
std::u16string relationshipsPartOf(std::u16string_view partName);

}  // namespace tabra::excel

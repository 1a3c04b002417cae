#pragma once
// settings.xml: the view of each sheet with frozen rows or columns, frozen at the grid row and
// column where the document's frozen part ends. Empty when no sheet has frozen panes: the
// package then holds no settings.xml.
#include <cstdint>
#include <vector>

namespace tabra::ods {

struct SheetData;

std::vector<uint8_t> writeSettingsPart(const std::vector<SheetData>& sheets);

}  // namespace tabra::ods

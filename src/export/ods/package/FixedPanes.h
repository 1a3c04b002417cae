#pragma once
// Whether a sheet needs view settings: its document's view has frozen rows or columns. The
// package holds settings.xml only when a sheet needs them.
namespace tabra::ods {

struct SheetData;

bool hasFixedPanes(const SheetData& sheet);

}  // namespace tabra::ods

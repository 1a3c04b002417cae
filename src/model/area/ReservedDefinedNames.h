#pragma once
// The defined names of a workbook that spreadsheet programs reserve for a sheet's print settings;
// the XLSX writer records a sheet's print area and print titles under them.
namespace tabra {

inline constexpr char16_t kPrintAreaDefinedName[] = u"_xlnm.Print_Area";
inline constexpr char16_t kPrintTitlesDefinedName[] = u"_xlnm.Print_Titles";

}  // namespace tabra

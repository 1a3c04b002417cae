#pragma once
// The error of a document too large for an Excel workbook (XLS or XLSX): more rows, columns, fonts,
// cell formats or number formats than a workbook may hold.

namespace tabra {

// Raises tabra::TabraException (export error) with the text IDS_TABRAEXCEPTION_EXPORT_EXCEL_MAXSIZE.
[[noreturn]] void throwXlsSizeError();

}  // namespace tabra

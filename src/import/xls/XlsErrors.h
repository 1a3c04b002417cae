#pragma once
// The failures of the XLS import: core::FileException code 8 with the source "ImportXLS" and the
// wrong-format or file-not-found text, followed by what was wrong where that is known.
#include <string>
#include <string_view>

namespace tabra::xls {

// Where in the importer a failure was raised, the exception's line.
enum XlsFailureLine : int {
    kLineNoCompoundFile = 1,
    kLineNoWorkbookStream,
    kLineWrongVersion,
    kLineEncrypted,
    kLineCutRecord,
    kLineNoGlobalsEnd,
    kLineBadSheetOffset,
    kLineBadXfIndex,
    kLineTooManyRows,
    kLineTableStyleFormat,
};

[[noreturn]] void raiseWrongFormat(XlsFailureLine line, std::u16string_view detail, std::u16string_view url = {});
[[noreturn]] void raiseFileNotFound(XlsFailureLine line, std::u16string_view detail, std::u16string_view url = {});

}  // namespace tabra::xls

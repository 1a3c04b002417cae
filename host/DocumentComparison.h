#pragma once
// Comparing two document files through the component's DocumentComparator: both are read by Read
// (any readable file type), compared, and every cell that the compared document stores is
// reported as one line "row\tcolumn\tcode\tmask\n" (code 0 equal, 1 different, 2 only in the
// compared document; the mask of the properties that differ in hexadecimal).
#include <functional>
#include <string>
#include <string_view>

#include "FileTypes.h"
#include "core/Process.h"

namespace host {

// Raises std::runtime_error when a file cannot be read or the component offers no comparator.
void compareDocuments(core::ZOKA_Process& process, const std::string& reference, const FileType& referenceType,
                      const std::string& compared, const FileType& comparedType,
                      const std::function<void(std::string_view line)>& sink);

}  // namespace host

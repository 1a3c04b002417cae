#pragma once
// Merging three versions of a document file through the component's DocumentMerger: the base,
// the second and the third version are read by Read (any readable file type), merged, and the
// result is written by Write in the type that OUT's extension names.
#include <string>

#include "FileTypes.h"
#include "core/Process.h"

namespace host {

struct MergeInput {
    std::string path;
    const FileType* type = nullptr;
};

// Raises std::runtime_error when a file cannot be read or written or the component offers no
// merger.
void mergeDocuments(core::ZOKA_Process& process, const MergeInput& base, const MergeInput& second, const MergeInput& third,
                    const std::string& out, const FileType& outType);

}  // namespace host

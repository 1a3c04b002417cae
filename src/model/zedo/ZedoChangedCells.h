#pragma once
// What a Changes form gives besides its part of the document, read whole before it is applied:
// the changed cells with their contents and the collapsed states of row groups; and the names of
// the form's parts.
#include <cstdint>
#include <string_view>

#include "model/content/ContentRecord.h"

namespace tabra::zedo {

struct ChangedCell {
    int32_t row = 0;
    int32_t column = 0;
    ContentRecord content;
};

struct GroupState {
    int32_t begin = 0;
    int32_t end = 0;
    bool collapsed = false;
};

// The form's element and its parts: the whole document, the part outside the cells, and the
// whole document without its cells.
inline constexpr std::u16string_view kChangesElement = u"changes";
inline constexpr std::u16string_view kFullDocument = u"fullDocument";
inline constexpr std::u16string_view kCommonPart = u"commonPart";
inline constexpr std::u16string_view kFullDocumentWithoutContent = u"fullDocumentWithoutContent";

}  // namespace tabra::zedo

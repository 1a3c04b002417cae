#pragma once
// What a Changes form gives besides its part of the document, read whole before it is applied:
// the changed cells with their contents and the collapsed states of row groups.
#include <cstdint>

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

}  // namespace tabra::zedo

#pragma once
// The opening of one row of output: a table row, or in the layered layouts an absolutely
// positioned row layer.
#include <cstdint>
#include <optional>
#include <string>

#include "export/html/css/CssContext.h"

namespace tabra::html {

struct RowElementInput {
    int32_t row = 0;
    // The layer's top and height, CSS pixels.
    int32_t top = 0;
    int32_t height = 0;
    // The row's style reference (a class name, or with inline styles its declarations).
    std::optional<std::u16string> styleReference;
    // The row's class sets a height of its own.
    bool classHasHeight = false;
    bool inlineStyles = false;
    bool compactOutput = false;
};

// The row's opening tag. The style reference is written as the writer built it: class names and
// declaration texts carry no document text that is not escaped already.
std::u16string rowElementOpening(const CssContext& context, const RowElementInput& input);

}  // namespace tabra::html

#pragma once
// What a row or cell element names as its style: its class, or with inline styles the class's
// declarations.
#include <cstdint>
#include <optional>
#include <string>

#include "export/html/css/CellStyleRegistry.h"
#include "export/html/css/CssContext.h"

namespace tabra::html {

struct StyleReferenceOptions {
    bool inlineStyles = false;
    // The web-client form's enlargement and the writer's zoom, for inline font sizes.
    double enlargement = 1.0;
    int32_t zoomPercent = 100;
};

// The class name of the position, or its declaration text; none for a position without a class
// (and inline, for the sheet default).
std::optional<std::u16string> cellStyleReference(const CellStyleRegistry& registry, const CssContext& context,
                                                 const StyleReferenceOptions& options, int32_t column, int32_t row);

}  // namespace tabra::html

#pragma once
// The looks of comment boxes, registered as CMNT classes.
#include <cstdint>
#include <vector>

#include "export/html/css/CellStyleRegistry.h"
#include "export/html/css/CssContext.h"

namespace tabra {
class CellFormat;
struct ITabraDocument;
}

namespace tabra::html {

struct CommentBox {
    // The comment object, by identity only.
    const void* object = nullptr;
    // Its cell format; may be null.
    const CellFormat* format = nullptr;
};

struct CommentStyleOptions {
    int32_t mode = kTableLayout;
    bool blackAndWhite = false;
    // The web-client form's enlargement and the writer's zoom.
    double enlargement = 1.0;
    int32_t zoomPercent = 100;
};

// Starts the comment classes again at CMNT0 and registers the look of every comment that sets
// any: font, text, background and border colours that differ from the comment defaults, and the
// four lines; the layered layouts take what a comment's format leaves open from the document's
// default format.
void buildCommentStyles(ITabraDocument& document, const CommentStyleOptions& options,
                        const std::vector<CommentBox>& comments, CellStyleRegistry& registry);

}  // namespace tabra::html

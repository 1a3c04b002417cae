/*
 * Turns each comment's format into a cell style and hands it to the registry if at least one
 * attribute bit was set. Each attribute takes the same path: the source lookup picks the format
 * that holds the property, the document or the colour helper resolves it, and a bit in the style's
 * mask records that the value counts. The comment classes are restarted before the loop, so
 * numbering begins anew with each call.
 */
#include "export/html/css/CommentStyles.h"

#include "core/Environment.h"
#include "export/html/css/FontScale.h"
#include "export/html/css/FormatColors.h"
#include "export/html/css/LineBorder.h"
#include "model/format/AbsoluteFont.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra::html {

namespace {

using Style = HtmlCellStyle;

struct LineSide {
    int property;
    Style::Attribute bit;
    core::Y4Border Style::*line;
};

// Ties each line property to its mask bit and its style member, so one loop serves the four sides;
// the three entries of a row must name the same side.
constexpr LineSide kLineSides[] = {
    {kPropTopBorder, Style::kTopBorder, &Style::topBorder},
    {kPropLeftBorder, Style::kLeftBorder, &Style::leftBorder},
    {kPropRightBorder, Style::kRightBorder, &Style::rightBorder},
    {kPropBottomBorder, Style::kBottomBorder, &Style::bottomBorder},
};

}  // namespace

void buildCommentStyles(ITabraDocument& document, const CommentStyleOptions& options,
                        const std::vector<CommentBox>& comments, CellStyleRegistry& registry)
{
    registry.restartCommentStyles();
    const bool layered = options.mode != kTableLayout;
    const CellFormat& defaults = document.getDefaultFormatRecord();
    const FormatColors colors(document, options.blackAndWhite);
    for (const CommentBox& comment : comments) {
        // The format a property comes from: the comment's, else in the layered layouts the default.
        const auto source = [&](int property) -> const CellFormat* {
            if (comment.format && comment.format->hasProperty(property)) return comment.format;
            // In the table layout an open property yields null, so its block below is skipped and
            // its bit stays unset.
            return layered && defaults.hasProperty(property) ? &defaults : nullptr;
        };
        Style style;
        if (const CellFormat* format = source(kPropFont)) {
            style.font = document.getFont(format->storedValue(kPropFont));
            if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
                environment->resolveStyleFont(style.font, document.getStyleDesign().get(), core::kInvalidY4StyleEntryId);
            // Tested only after the environment has resolved the font against the style design,
            // because that step works on the same font.
            if (style.font.kind() == core::kRelativeFont) resolveFont(style.font, style.font);
            const double factor = options.mode == kWebClientLayout ? options.enlargement : 1.0;
            // Size 90 at factor 1.25 and zoom 100 gives -90 * 125 / 750 = -15 pixels; without the
            // enlargement it is -12.
            const FontPixelHeight pixels = fontPixelHeight(style.font.logFont().height, factor, options.zoomPercent);
            style.font.logFont().height = pixels.height;
            style.fontSize = pixels.size;
            style.set(Style::kFont);
        }
        if (const CellFormat* format = source(kPropTextColor)) {
            style.textColor = colors.textColor(format, core::kStyleColorNoteText);
            // The colour is stored either way but flagged only when it differs from the default;
            // in black and white it is the ink that is compared, not the format's colour.
            if (!(style.textColor == styleColor(core::kStyleColorNoteText))) style.set(Style::kTextColor);
        }
        if (const CellFormat* format = source(kPropBackColor)) {
            style.backColor = colors.backColor(format, core::kStyleColorNoteBack);
            if (!(style.backColor == styleColor(core::kStyleColorNoteBack))) style.set(Style::kBackColor);
        }
        if (const CellFormat* format = source(kPropBorderColor)) {
            style.borderColor = colors.borderColor(format, core::kStyleColorText);
            if (!(style.borderColor == styleColor(core::kStyleColorText))) style.set(Style::kBorderColor);
        }
        for (const LineSide& side : kLineSides) {
            const CellFormat* format = source(side.property);
            if (!format) continue;
            style.*side.line = lineBorder(document.getLine(static_cast<int32_t>(format->storedValue(side.property))));
            // Unlike the colours, a line is flagged whenever a format holds the property, with no
            // comparison to a default.
            style.set(side.bit);
        }
        if (style.mask != 0) registry.findOrAddCommentStyle(style, comment.object);
    }
}

}  // namespace tabra::html

/*
 * Makes borders for added grid lines and for pool lines from a kind, a width and a style class.
 */
#include "export/html/css/LineBorder.h"

namespace tabra::html {

core::Y4Border gridBorder() noexcept { return core::Y4Border(1, 1, kGridLineStyleClass); }

core::Y4Border lineBorder(const core::Y4Line& line) noexcept
{
    return core::Y4Border(line.type, line.width, line.styleClass);
}

}  // namespace tabra::html

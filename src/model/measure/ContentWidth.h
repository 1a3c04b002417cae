#pragma once
// The width of a column's content, for automatic column widths: the widest text among the cells
// of the column in the rows that share the given row's column set, measured as the layouter lays
// it out.
#include <cstdint>

namespace tabra {

struct IDocumentText;
struct IMeasureContext;
struct ITabraDocument;

// The device width of the widest cell text of the column in the rows of the row's column set.
int32_t measureColumnContentWidth(ITabraDocument& document, IDocumentText& text, IMeasureContext& context, int32_t row,
                                  int32_t column);
// The device width of one cell's text in the context; -1 for a cell without text.
int32_t measureCellContentWidth(ITabraDocument& document, IDocumentText& text, IMeasureContext& context, int32_t row,
                                int32_t column);

}  // namespace tabra

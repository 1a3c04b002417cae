#pragma once
// A section's rows as Word tables: one table for each run of rows in one column set, scaled to
// the page's usable width, with a fixed layout, its column grid, row heights, header rows and
// cells. A page break after a row ends its table; the next table follows a paragraph that
// carries the break.
#include <cstdint>

namespace tabra {

class CellSpanMap;
class DocxCellPictures;
class DocxShapes;
struct DocxSection;

struct DocxTableOptions {
    // The usable width of the section's page, in twips.
    int64_t pageWidth = 0;
    // A table wider than the page is given the page's width (the cells are scaled either way).
    bool fitToPage = false;
    // The layout of the older platform versions: tables unscaled, of the widths of their columns
    // and the heights their rows are given, without header rows or page breaks.
    bool legacy = false;
};

// Up to this platform compatibility version sections have the legacy table layout and no
// section properties.
inline constexpr int32_t kLastLegacyDocxLayoutVersion = 80302;
// Whether the platform's compatibility version asks for the legacy layout (never without a
// platform environment).
bool isLegacyDocxLayout();

// Writes every table of the section into its body; a section without rows or visible columns
// gets an empty paragraph.
void writeSectionTables(DocxSection& section, const CellSpanMap& spans, const DocxTableOptions& options,
                        DocxCellPictures& pictures, DocxShapes& shapes);

}  // namespace tabra

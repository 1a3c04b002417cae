#pragma once
// styles.xml: the default cell style, each sheet's background fill image, the shapes' fill images
// and stroke dashes, and each sheet's page:
// a page layout (paper, orientation, margins, scale or fit to one page, header and footer
// heights) and a master page "mp" + sheet number with the header and footer, their left, centre
// and right texts with page number, page count, date and time as fields.
#include <cstdint>
#include <string>
#include <vector>

namespace tabra::ods {

class OdsShapeWriter;
struct SheetData;

// The master page of the sheet at the index.
std::u16string masterPageName(size_t index);

// hasBackground[i]: sheet i's background picture is stored in the package; shapes: the writer
// that wrote content.xml's shapes.
std::vector<uint8_t> writeStylesPart(std::vector<SheetData>& sheets, const std::vector<bool>& hasBackground, const OdsShapeWriter& shapes);

}  // namespace tabra::ods

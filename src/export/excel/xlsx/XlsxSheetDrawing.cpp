/*
 * Collects a sheet's picture drawings as PNG data with cell anchors, then turns them into the XML
 * of a drawing part. sheetPictures runs first; each picture it returns needs a relationship id,
 * and writeDrawingPart pairs the two lists by position. Drawings that yield no PNG are dropped in
 * the first step, so positions count the returned pictures, not the document's drawings.
 */
#include "export/excel/xlsx/XlsxSheetDrawing.h"

#include "core/String.h"
#include "export/excel/drawings/XlsDrawingPictures.h"
#include "export/excel/drawings/XlsShapeProperties.h"
#include "export/excel/workbook/XlsSheetPlan.h"
#include "export/excel/xlsx/XmlElementWriter.h"
#include "export/excel/xlsx/schema/XlsxSchema.h"
#include "model/export/PicturePng.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::xlsx {

namespace {

using namespace schema;

// EMU per 1/288 inch (914,400 per inch).
constexpr int64_t kEmuPerUnit = 3175;
constexpr char16_t kRelationshipsNamespace[] = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships";

void addPicture(const XlsShapeSheet& sheet, const core::ComPtr<DrawingItem>& drawing, std::vector<XlsxPicture>& out)
{
    if (!drawing || drawing->getDrawingType() != kPictureDrawing) return;
    const core::ComPtr<image::IPictureImage> picture = getDrawingPicture(sheet.document, *drawing);
    std::vector<uint8_t> png = pngOfImage(picture.get());
    if (png.empty()) return;  // no pixels, or too large to encode
    out.push_back({gridShapeAnchor(sheet, *drawing).anchor, std::move(png)});
}

// Writes one corner as column, column offset, row and row offset, the order the schema fixes.
// Negative values become 0, since cell indexes in the part start there. An offset of 144 units,
// half an inch, becomes 144 * 3175 = 457200 EMU.
void writeMarker(XmlElementWriter& xml, uint16_t child, const CellAnchor& corner)
{
    xml.startChild(child);
    const auto value = [&](uint16_t index, int64_t number) {
        xml.startChild(index);
        xml.text(core::string_ito(number));
        xml.endElement();
    };
    value(marker::child::col, std::max(0, corner.column));
    value(marker::child::colOff, std::max<int64_t>(0, corner.dx * kEmuPerUnit));
    value(marker::child::row, std::max(0, corner.row));
    value(marker::child::rowOff, std::max<int64_t>(0, corner.dy * kEmuPerUnit));
    xml.endElement();
}

void writePicture(XmlElementWriter& xml, const XlsxPicture& picture, size_t index, const std::u16string& relationship)
{
    xml.startChild(wsDr::child::twoCellAnchor);
    // With "oneCell" the picture moves with its first cell but keeps its size when the cells under
    // it are resized.
    xml.attribute(twoCellAnchor::attr::editAs, std::u16string_view(u"oneCell"));
    writeMarker(xml, twoCellAnchor::child::from, picture.anchor.first);
    writeMarker(xml, twoCellAnchor::child::to, picture.anchor.second);
    xml.startChild(twoCellAnchor::child::pic);
    xml.startChild(pic::child::nvPicPr);
    xml.startChild(nvPicPr::child::cNvPr);
    // The first picture gets id 2 and the name "Picture 1"; taking both from the index keeps them
    // distinct within the drawing.
    xml.attribute(cNvPr::attr::id, static_cast<int64_t>(index + 2));
    xml.attribute(cNvPr::attr::name, u"Picture " + core::string_ito(static_cast<int64_t>(index + 1)));
    xml.endElement();
    xml.startChild(nvPicPr::child::cNvPicPr);
    xml.emptyChild(cNvPicPr::child::picLocks, picLocks::attr::noChangeAspect, true);
    xml.endElement();
    xml.endElement();
    xml.startChild(pic::child::blipFill);
    // The image data is not in this part: the embed attribute names a relationship of the drawing
    // part, and that relationship's target is the image.
    xml.emptyChild(blipFill::child::blip, blip::attr::r_embed, std::u16string_view(relationship));
    xml.startChild(blipFill::child::stretch);
    xml.startChild(stretch::child::fillRect);
    xml.endElement();
    xml.endElement();
    xml.endElement();
    xml.startChild(pic::child::spPr);
    xml.startChild(spPr::child::prstGeom);
    xml.attribute(prstGeom::attr::prst, std::u16string_view(u"rect"));
    xml.startChild(prstGeom::child::avLst);
    xml.endElement();
    xml.endElement();
    xml.endElement();
    xml.endElement();
    xml.startChild(twoCellAnchor::child::clientData);
    xml.endElement();
    xml.endElement();
}

}  // namespace

// Dereferences both plan.grid and plan.texts, so both must be set. The document's drawings come
// before the grid's, and where pictures overlap a later one lies on top.
std::vector<XlsxPicture> sheetPictures(ITabraDocument& document, ITabraLayouter& cellLayouter, ITabraLayouter& rowLayouter,
                                       XlsSheetPlan& plan)
{
    const XlsSheetPictureMaps maps;
    const XlsShapeSheet sheet{document, cellLayouter, rowLayouter, *plan.grid, maps, *plan.texts, [](const CellFormat&) {
                                  return uint16_t{0};
                              }};
    std::vector<XlsxPicture> pictures;
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings()) addPicture(sheet, drawing, pictures);
    for (const core::ComPtr<DrawingItem>& drawing : plan.grid->drawings()) addPicture(sheet, drawing, pictures);
    return pictures;
}

std::vector<uint8_t> writeDrawingPart(const std::vector<XlsxPicture>& pictures, const std::vector<std::u16string>& relationships)
{
    XmlElementWriter xml(drawingPart::type);
    xml.startChild(drawingPart::child::wsDr);
    // Both namespaces go on the root before its first child starts, because a declaration belongs
    // to the start tag.
    xml.declareNamespace(blip::type);
    xml.declareNamespace(u"r", kRelationshipsNamespace);
    // relationships must hold an id for every picture, as it is indexed by the picture's position.
    for (size_t i = 0; i < pictures.size(); ++i) writePicture(xml, pictures[i], i, relationships[i]);
    xml.endElement();
    return xml.finish();
}

}  // namespace tabra::xlsx

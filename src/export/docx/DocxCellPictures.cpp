/*
 * Puts cell pictures into the Word output and collects the image parts they refer to. A picture is
 * measured, placed in its cell and given a media name before its anchored drawing is written,
 * followed by a text box when there is text. The image bytes do not go out at that point: they
 * gather in the store under names drawn from the section's record, and addMedia puts them into the
 * package, so it has to run after the last section is written.
 */
#include "export/docx/DocxCellPictures.h"

#include <algorithm>
#include <cmath>

#include "core/String.h"

#include "export/docx/DocxCellPicturePlace.h"
#include "export/docx/DocxNamespaces.h"
#include "model/export/ZipPackage.h"
#include "export/docx/DocxRelationships.h"
#include "export/docx/DocxSection.h"
#include "export/docx/DocxTextBoxes.h"
#include "export/docx/DocxUnits.h"
#include "model/export/CellPictureGeometry.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"
#include "model/export/PicturePng.h"

namespace tabra {

namespace {

// Up to this platform compatibility version a cell shows its text and not its picture.
constexpr int32_t kLastVersionWithoutCellPictures = 80308;
// Behind the text box of the cell's text.
constexpr std::u16string_view kCellPictureRelativeHeight = u"251658240";

void writePosition(DocxXmlPart& body, const char16_t* element, const char16_t* relativeFrom, int64_t offset)
{
    body.start(element);
    body.attribute(u"relativeFrom", relativeFrom);
    body.start(u"wp:posOffset");
    body.text(core::string_printf("%lld", static_cast<long long>(offset)));
    body.end();
    body.end();
}

// The picture itself: "a:graphic" with the media part stretched or tiled over its extent.
void writePictureGraphic(DocxXmlPart& body, const std::u16string& name, int64_t cx, int64_t cy, bool tiled, int64_t id)
{
    body.start(u"a:graphic");
    body.attribute(u"xmlns:a", kDrawingMainNamespace);
    body.start(u"a:graphicData");
    body.attribute(u"uri", kDrawingPictureNamespace);
    body.start(u"pic:pic");
    body.attribute(u"xmlns:pic", kDrawingPictureNamespace);
    body.start(u"pic:nvPicPr");
    body.start(u"pic:cNvPr");
    body.attribute(u"id", id);
    body.attribute(u"name", name);
    body.end();
    body.empty(u"pic:cNvPicPr");
    body.end();
    body.start(u"pic:blipFill");
    // The media name serves as the relationship id too; addMedia registers the relationship under
    // the same name, and without it the drawing would have no image.
    body.empty(u"a:blip", u"r:embed", name);
    if (tiled) {
        // Repeats the image unscaled, with the tiles aligned to the bottom right corner of the
        // extent.
        body.start(u"a:tile");
        body.attribute(u"sx", u"100%");
        body.attribute(u"sy", u"100%");
        body.attribute(u"flip", u"none");
        body.attribute(u"algn", u"br");
        body.end();
    } else {
        // An empty fill rectangle has no insets, so the image covers the whole extent.
        body.start(u"a:stretch");
        body.empty(u"a:fillRect");
        body.end();
    }
    body.end();
    body.start(u"pic:spPr");
    body.start(u"a:xfrm");
    body.start(u"a:off");
    body.attribute(u"x", int64_t{0});
    body.attribute(u"y", int64_t{0});
    body.end();
    body.start(u"a:ext");
    body.attribute(u"cx", cx);
    body.attribute(u"cy", cy);
    body.end();
    body.end();
    body.start(u"a:prstGeom");
    body.attribute(u"prst", u"rect");
    body.empty(u"a:avLst");
    body.end();
    body.end();
    body.end();  // pic:pic
    body.end();  // a:graphicData
    body.end();  // a:graphic
}

void writeAnchoredPicture(DocxSection& section, const CellPicturePlace& place, const std::u16string& name, bool tiled, int64_t id)
{
    // These sizes go into both wp:extent and a:ext, so the anchor and the shape in it agree.
    const int64_t cx = devicePixelsToEmu(place.width, section.metrics.horizontalResolution);
    const int64_t cy = devicePixelsToEmu(place.height, section.metrics.verticalResolution);

    DocxXmlPart& body = section.body;
    body.start(u"w:r");
    body.start(u"w:drawing");
    body.start(u"wp:anchor");
    body.attribute(u"xmlns:wp", kWordDrawingNamespace);
    for (const char16_t* distance : {u"distT", u"distB", u"distL", u"distR"}) body.attribute(distance, int64_t{0});
    body.attribute(u"simplePos", u"0");
    body.attribute(u"relativeHeight", kCellPictureRelativeHeight);
    body.attribute(u"behindDoc", u"0");
    body.attribute(u"locked", u"1");
    body.attribute(u"layoutInCell", u"1");
    body.attribute(u"allowOverlap", u"1");
    body.start(u"wp:simplePos");
    body.attribute(u"x", int64_t{0});
    body.attribute(u"y", int64_t{0});
    body.end();
    // Placed from the cell's text area and the cell's paragraph, as the cell's text box is.
    writePosition(body, u"wp:positionH", u"column", devicePixelsToEmu(place.left, section.metrics.horizontalResolution));
    writePosition(body, u"wp:positionV", u"paragraph", devicePixelsToEmu(place.top, section.metrics.verticalResolution));
    body.start(u"wp:extent");
    body.attribute(u"cx", cx);
    body.attribute(u"cy", cy);
    body.end();
    body.start(u"wp:effectExtent");
    for (const char16_t* side : {u"l", u"t", u"r", u"b"}) body.attribute(side, int64_t{0});
    body.end();
    // Text does not flow around the picture, so the cell's text has to be kept clear of it by the
    // position of its own box.
    body.empty(u"wp:wrapNone");
    body.start(u"wp:docPr");
    body.attribute(u"id", id);
    body.attribute(u"name", name);
    body.end();
    writePictureGraphic(body, name, cx, cy, tiled, id);
    body.end();  // wp:anchor
    body.end();  // w:drawing
    body.end();  // w:r
}

}  // namespace

std::u16string DocxCellPictures::mediaName(DocxSection& section, uint64_t pictureIndex)
{
    const core::ComPtr<PictureHolder> holder = section.document.getPicture(pictureIndex);
    if (!holder || !holder->picture() || holder->picture()->isEmpty()) return {};
    // A picture met again gets its first name back and adds no second part.
    if (const auto known = names_.find(holder.get()); known != names_.end()) return known->second;
    std::vector<uint8_t> png = pngOfPicture(*holder->picture());
    // The PNG is made before a name is drawn, so a picture that cannot be converted uses up no
    // name. The failure is not remembered, and the next cell with that picture tries again.
    if (png.empty()) return {};
    const std::u16string name = section.record.nextMediaName();
    names_.emplace(holder.get(), name);
    held_.push_back(holder);
    media_.emplace_back(name, std::move(png));
    return name;
}

// No lookup is done here: storing equal bytes twice gives two names and two parts.
std::u16string DocxCellPictures::storeMedia(DocxSection& section, std::vector<uint8_t> png)
{
    std::u16string name = section.record.nextMediaName();
    media_.emplace_back(name, std::move(png));
    return name;
}

bool DocxCellPictures::writeCellPicture(DocxSection& section, const core::Rect& area, int32_t ownerRow, int32_t ownerColumn,
                                        const CellFormat& format, std::u16string_view text)
{
    const int32_t version = getCompatibilityVersion();
    // The limit is inclusive: 80308 leaves the cell to its text, 80309 shows the picture. A
    // version of 0 or below sets no limit.
    if (!format.hasProperty(kPropPicIndex) || (version > 0 && version <= kLastVersionWithoutCellPictures)) return false;
    core::Rect cell;
    section.layouter.areaRectInView(area, cell);
    // The cell address takes the column first, unlike the parameters of this method.
    const core::Size size = getDrawingExportSize({ownerColumn, ownerRow}, cell, format, section.document, section.layouter);
    const CellPicturePlace place = placeInCell(cell, size, format, section.record.tableScale);
    // Checked before the name is asked for, so a picture scaled down to nothing adds no media
    // part.
    if (place.width <= 0 || place.height <= 0) return false;
    const std::u16string name = mediaName(section, format.propertyOr(kPropPicIndex, 0));
    if (name.empty()) return false;
    // The count goes up after the last early return, so the ids start at 1 and cells without a
    // drawing leave no gap.
    writeAnchoredPicture(section, place, name, isTiledPicture(format), ++drawingCount_);
    // The box is derived from the same place as the picture, so the two fit together. Without text
    // there is no box, yet the result is still true.
    if (!text.empty()) writeCellTextBox(section, textBoxBeside(place, format, section.metrics), format, text);
    return true;
}

void DocxCellPictures::addMedia(ZipPackage& package, DocxRelationships& relationships) const
{
    for (const auto& [name, bytes] : media_) {
        package.add(u"word/media/" + name, bytes);
        // The target is relative to the main document part in the word folder, hence without that
        // folder; the id is the name the drawings carry in r:embed.
        relationships.add(name, kImageRelationshipType, u"media/" + name);
    }
}

}  // namespace tabra

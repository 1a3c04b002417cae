#include "export/docx/DocxCellPictures.h"

#include <algorithm>
#include <cmath>

#include "export/docx/DocxNamespaces.h"
#include "export/docx/DocxPackage.h"
#include "export/docx/DocxRelationships.h"
#include "export/docx/DocxSection.h"
#include "export/docx/DocxUnits.h"
#include "image/ImageException.h"
#include "image/PictureEncoder.h"
#include "image/PictureService.h"
#include "model/export/CellPictureGeometry.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

constexpr uint32_t kSizeModeTile = 3;

std::vector<uint8_t> pngOf(const core::Y4Picture& picture)
{
    core::IPictureService* pictures = getPictureService();
    if (!pictures) return {};
    try {
        const core::ComPtr<image::IPictureImage> image = pictures->getImage(picture);
        if (!image || image->isErrorImage() || !image->pixels()) return {};
        return image::encode_png(image->pixels(), image->size());
    } catch (const image::ImageException&) {
        return {};
    }
}

}  // namespace

std::u16string DocxCellPictures::mediaName(DocxSection& section, uint64_t pictureIndex)
{
    const core::ComPtr<PictureHolder> holder = section.document.getPicture(pictureIndex);
    if (!holder || !holder->picture() || holder->picture()->isEmpty()) return {};
    if (const auto known = names_.find(holder.get()); known != names_.end()) return known->second;
    std::vector<uint8_t> png = pngOf(*holder->picture());
    if (png.empty()) return {};
    const std::u16string name = section.record.nextMediaName();
    names_.emplace(holder.get(), name);
    held_.push_back(holder);
    media_.emplace_back(name, std::move(png));
    return name;
}

std::u16string DocxCellPictures::storeMedia(DocxSection& section, std::vector<uint8_t> png)
{
    std::u16string name = section.record.nextMediaName();
    media_.emplace_back(name, std::move(png));
    return name;
}

void DocxCellPictures::writeCellPicture(DocxSection& section, const core::Rect& area, int32_t ownerRow, int32_t ownerColumn,
                                        const CellFormat& format)
{
    if (!format.hasProperty(kPropPicIndex)) return;
    core::Rect cell;
    section.layouter.areaRectInView(area, cell);
    const core::Size size = getDrawingExportSize({ownerColumn, ownerRow}, cell, format, section.document, section.layouter);
    const int64_t width = static_cast<int64_t>(std::trunc(std::max(0, size.cx - 2) * section.record.tableScale));
    const int64_t height = std::max(0, size.cy - 2);
    if (width <= 0 || height <= 0) return;
    const std::u16string name = mediaName(section, format.propertyOr(kPropPicIndex, 0));
    if (name.empty()) return;
    const int64_t cx = devicePixelsToEmu(width, section.metrics.horizontalResolution);
    const int64_t cy = devicePixelsToEmu(height, section.metrics.verticalResolution);
    const int64_t id = ++drawingCount_;

    DocxXmlPart& body = section.body;
    body.start(u"w:r");
    body.start(u"w:drawing");
    body.start(u"wp:inline");
    body.attribute(u"xmlns:wp", kWordDrawingNamespace);
    for (const char16_t* distance : {u"distT", u"distB", u"distL", u"distR"}) body.attribute(distance, int64_t{0});
    body.start(u"wp:extent");
    body.attribute(u"cx", cx);
    body.attribute(u"cy", cy);
    body.end();
    body.start(u"wp:docPr");
    body.attribute(u"id", id);
    body.attribute(u"name", name);
    body.end();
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
    body.empty(u"a:blip", u"r:embed", name);
    if (getEffectivePictureSizeMode(format) == kSizeModeTile) {
        body.start(u"a:tile");
        body.attribute(u"sx", u"100%");
        body.attribute(u"sy", u"100%");
        body.attribute(u"flip", u"none");
        body.attribute(u"algn", u"br");
        body.end();
    } else {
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
    body.end();  // wp:inline
    body.end();  // w:drawing
    body.end();  // w:r
}

void DocxCellPictures::addMedia(DocxPackage& package, DocxRelationships& relationships) const
{
    for (const auto& [name, bytes] : media_) {
        package.add(u"word/media/" + name, bytes);
        relationships.add(name, kImageRelationshipType, u"media/" + name);
    }
}

}  // namespace tabra

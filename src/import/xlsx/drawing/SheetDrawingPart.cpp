/*
 * Turns the drawing part of a worksheet into drawings of the document. The relationship id leads
 * from the sheet to the drawing part, whose images are read into one map before the first anchor
 * is looked at. Each anchor is then read into a record and handed at once to importDrawing, along
 * with a DrawingSheet that carries the shared document, colours, images, row offset and outcome.
 * An id, part or root element that does not fit ends the work with a plain return.
 */
#include "import/xlsx/drawing/SheetDrawingPart.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "core/Stream.h"
#include "import/xlsx/MeasuringLayouter.h"
#include "import/xlsx/Relationships.h"
#include "import/xlsx/WorksheetReader.h"
#include "import/xlsx/XlsxImporter.h"
#include "import/xlsx/XlsxLimits.h"
#include "import/xlsx/XlsxPackage.h"
#include "import/xlsx/XlsxStyles.h"
#include "import/xlsx/drawing/DrawingConversion.h"
#include "import/xlsx/drawing/DrawingReaders.h"
#include "model/excel/XmlPartReader.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra::xlsx {

namespace {

bool equalsNoCase(std::u16string_view a, std::u16string_view b)
{
    // The size test comes first because std::equal is given no end for b and would read past a
    // shorter one. Folding touches A to Z alone, so other letters must match exactly.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
               const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

bool isImage(const ooxml::Relationship& relationship)
{
    const std::u16string_view type = relationship.Type;
    // The last five characters decide, so the type matches whatever namespace precedes it; the
    // length test keeps the subtraction from wrapping below zero.
    return type.size() >= 5 && equalsNoCase(type.substr(type.size() - 5), u"image");
}

// The images the drawing part's relationships name, by relationship id; a later one of an id
// replaces an earlier.
std::map<std::u16string, std::vector<uint8_t>> readImages(const XlsxPackage& package, std::u16string_view drawingPart)
{
    std::map<std::u16string, std::vector<uint8_t>> images;
    for (const ooxml::Relationship& relationship : relationshipsOf(package, drawingPart)) {
        if (!isImage(relationship) || equalsNoCase(relationship.TargetMode, u"External")) continue;
        // A target that yields no part, or a part that does not open, costs that one image; the
        // loop goes on with the others.
        const std::optional<std::u16string> part = relationshipPart(package, drawingPart, relationship);
        if (!part) continue;
        const core::ComPtr<core::IByteStream> stream = package.openPart(*part);
        if (!stream) continue;
        images[relationship.Id] = core::read_all(*stream, kMaxPartSize);
    }
    return images;
}

// A layouter over the document in document units, for anchors given by position.
bool isAnchor(std::u16string_view name)
{
    return name == u"twoCellAnchor" || name == u"oneCellAnchor" || name == u"absoluteAnchor";
}

}  // namespace

void importSheetDrawing(const WorkbookContext& workbook, std::u16string_view sheetPart, std::u16string_view drawingId,
                        int32_t rowOffset, SheetOutcome& outcome)
{
    if (!workbook.package || drawingId.empty()) return;
    const XlsxPackage& package = *workbook.package;
    const std::vector<ooxml::Relationship> relationships = relationshipsOf(package, sheetPart);
    const auto relationship = std::find_if(relationships.begin(), relationships.end(),
                                           [&](const ooxml::Relationship& r) { return r.Id == drawingId; });
    if (relationship == relationships.end()) return;
    const std::optional<std::u16string> drawingPart = relationshipPart(package, sheetPart, *relationship);
    std::optional<excel::XmlPartReader> part = drawingPart ? openPart(package, *drawingPart) : std::nullopt;
    // Past this line drawingPart holds a value, since without it part would be empty too, and the
    // reader stands on the root.
    if (!part || !part->next() || !part->isStart(u"wsDr")) return;

    const std::map<std::u16string, std::vector<uint8_t>> images = readImages(package, *drawingPart);
    ITabraDocument& document = *workbook.document;
    const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document);
    core::ComPtr<ITabraLayouter> layouter;
    DrawingSheet sheet{document, texts.get(), workbook.styles->colors(), images, rowOffset, nullptr, outcome};
    while (part->next() && !part->isEnd(u"wsDr")) {
        if (!part->isStart()) continue;
        if (!isAnchor(part->localName())) {
            part->skip();
            continue;
        }
        const AnchoredDrawing drawing = readAnchor(*part);
        // The layouter is made at the first absolute anchor and reused for later ones, so a sheet
        // without such anchors needs none. The local pointer owns it; sheet holds a bare one.
        if (drawing.anchor.kind == excel::DrawingAnchor::Kind::Absolute && !layouter) sheet.layouter = (layouter = measuringLayouter(document)).get();
        importDrawing(sheet, drawing);
    }
    part->finish();
}

}  // namespace tabra::xlsx

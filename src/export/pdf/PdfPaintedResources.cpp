/*
 * Writes the resources the painter collected and returns the table of their names and object
 * numbers for the page dictionaries. The order matters: colour spaces, fonts, images and gradients
 * come first, because the groups and patterns written last look up their numbers, and a number not
 * yet in the table would drop the entry from a group's dictionary.
 */
#include "export/pdf/PdfPaintedResources.h"

#include <map>

#include "export/pdf/PdfFontObjects.h"
#include "export/pdf/PdfImages.h"
#include "export/pdf/PdfPagePainter.h"
#include "export/pdf/PdfPatternObjects.h"
#include "export/pdf/PdfShadings.h"
#include "pdf/PdfFileObjectSink.h"
#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterText.h"

namespace tabra::pdf {

PageResourceObjects writePaintedResources(PDFWriterState& state, core::IByteStream* output, const PDFPagePainter& painter,
                                          int32_t documentCount, int32_t pdfaLevel)
{
    PageResourceObjects objects;
    std::map<int, uint32_t> colorSpaceNumbers;
    for (const auto& [id, colorSpace] : painter.colorSpaces()) {
        writeRawObject(state, output, static_cast<int>(id), colorSpace.definition, colorSpaceNumbers);
        objects.colorSpaces[id] = {escapeNameW(colorSpace.name), colorSpaceNumbers[static_cast<int>(id)]};
    }

    PdfFileObjectSink sink(state, output);
    const PdfFontCache& fonts = painter.fonts();
    // Fonts keep the cache's own number as key, the one a page record lists in fontsUsed.
    for (const auto& [number, object] : writeFonts(sink, fonts, documentCount, pdfaLevel))
        objects.fonts[number] = {escapeNameW(fonts.entries().at(number).name), static_cast<uint32_t>(object)};

    std::map<uint32_t, uint32_t> imageNumbers;
    for (const auto& [number, image] : painter.images()) {
        writeImage(state, output, number, image, pdfaLevel, imageNumbers);
        objects.images[number] = {escapeNameW(image.name), imageNumbers[number]};
    }

    for (const auto& [name, gradient] : painter.gradients()) {
        // Filed under the pattern name, not the map's key, because page records name gradients
        // that way.
        objects.shadings[gradient.patternName] = writeShadingPattern(state, output, gradient.gradient, false);
        if (!gradient.maskName.empty())
            objects.softMasks[gradient.maskName] = writeSoftMask(state, output, gradient.gradient, gradient.box);
    }

    // One graphics state serves all tiling patterns, and a file without patterns gets none.
    const uint32_t patternState = painter.patterns().empty() ? kNoObjectNumber : writeDefaultExtGState(state, output);
    std::map<uint64_t, uint32_t> patternNumbers;
    writeGroupsAndPatterns(
        state, output, painter.groups(), painter.patterns(),
        [&](uint64_t number, const CustomPatternDesc& pattern) {
            return writeTilingPattern(state, output, number, pattern, imageNumbers, painter.images(), patternNumbers,
                                      objects.groups, patternState);
        },
        objects, pdfaLevel);
    return objects;
}

}  // namespace tabra::pdf

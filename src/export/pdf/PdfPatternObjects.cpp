/*
 * Writes one tiling pattern as a PDF stream object, followed by a second object that holds the
 * stream's length. The dictionary goes out before the compressed cell content, so the compressed
 * size is not yet known when the dictionary has to name it. Images and the group are entered under
 * their names with the object numbers found in the caller's maps, so those objects have to be
 * numbered before the pattern is written.
 */
#include "export/pdf/PdfPatternObjects.h"

#include <cmath>

#include "core/Utf.h"
#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterText.h"

namespace tabra::pdf {

uint32_t writeTilingPattern(PDFWriterState& state, core::IByteStream* stream, uint64_t patternNumber,
                            const CustomPatternDesc& pattern, const std::map<uint32_t, uint32_t>& imageIds,
                            const std::map<uint32_t, ImageResource>& images, std::map<uint64_t, uint32_t>& patternIds,
                            const std::map<std::string, uint32_t>& groupIds, uint32_t defaultStateNumber)
{
    const uint32_t number = beginNewObject(state, stream, "Pattern");
    patternIds[patternNumber] = number;
    writeFormatted(stream, "/PatternType 1\n/PaintType %d\n/TilingType 1\n/BBox [0 0 %d %d]\n/XStep %.4f\n/YStep %.4f\n",
                   pattern.paintType, pattern.bboxWidth, pattern.bboxHeight, pattern.xStep, pattern.yStep);
    pdf_write_bytes(stream, "/Resources\n<<\n/ProcSet [/PDF /ImageB]\n");
    // The dictionary opens when the pattern names an image or a group, even if none of them turns
    // out to have a number; it then stays empty, which PDF allows.
    if (!pattern.images.empty() || !pattern.groupName.empty()) {
        pdf_write_bytes(stream, "/XObject <<\n");
        for (uint32_t image : pattern.images) {
            const auto entry = images.find(image);
            const auto id = imageIds.find(image);
            if (entry != images.end() && id != imageIds.end())
                writeFormatted(stream, "/%s %u 0 R\n", escapeNameW(entry->second.name), id->second);
        }
        if (const auto group = groupIds.find(pattern.groupName); !pattern.groupName.empty() && group != groupIds.end())
            writeFormatted(stream, "/%s %u 0 R\n", escapeNameW(core::utf8_to_utf16(pattern.groupName)), group->second);
        pdf_write_bytes(stream, ">>\n");
    }
    if (defaultStateNumber != kNoObjectNumber) writeFormatted(stream, "/ExtGState\n<<\n/PGS %u 0 R\n>>\n", defaultStateNumber);
    pdf_write_bytes(stream, ">>\n");
    // A hatch tile, drawn in the unit square, becomes four points wide; other patterns keep their matrix.
    if (patternNumber < kFirstCustomPattern && matrixIsIdentity(pattern.matrix)) {
        pdf_write_bytes(stream, "/Matrix [4 0 0 4 0 0 ]\n");
    } else {
        const AffineMatrix& m = pattern.matrix;
        // Infinity and not-a-number have no PDF notation, so such a matrix entry is written as 0.
        auto finite = [](float v) { return std::isfinite(v) ? static_cast<double>(v) : 0.0; };
        writeFormatted(stream, "/Matrix [%f %f %f %f %f %f ]\n", finite(m[0]), finite(m[1]), finite(m[2]), finite(m[3]),
                       finite(m[4]), finite(m[5]));
    }
    // The length object's number is promised here and taken at takeObjectNumber, after the stream.
    // No other object may be begun in between, or /Length would point to the wrong one.
    const uint32_t lengthNumber = state.nextObjectNumber;
    writeFormatted(stream, "/Filter /FlateDecode\n/Length %u 0 R\n>>\nstream\n", lengthNumber);
    CompressedWriter compressed(stream);
    compressed.write(pattern.content.data(), pattern.content.size());
    const uint64_t length = compressed.finish();
    pdf_write_bytes(stream, "\nendstream\nendobj\n");
    state.takeObjectNumber();
    writeLengthObject(state, stream, lengthNumber, length);
    return number;
}

}  // namespace tabra::pdf

/*
 * Writes an ImageResource as a PDF image object, preceded by a separate grey image when a soft
 * mask is used. Both kinds share writeImageData, which puts out the bytes, closes the object and
 * adds the length object. The length is known only after the data is written, so the dictionary
 * names an object that follows. Its number is read from nextObjectNumber and taken later, so no
 * other number may be taken in between.
 */
#include "export/pdf/PdfImages.h"

#include "core/Exception.h"
#include "pdf/PdfObjects.h"

namespace tabra::pdf {

namespace {

[[noreturn]] void refuse(const char16_t* message)
{
    throw core::IllegalArgumentException(u"image", u"tabra", u"PdfImages.cpp", message);
}

// The palette as the Indexed colour space's lookup string: red, green, blue of each entry.
std::string paletteText(const std::vector<uint8_t>& palette)
{
    // Entries are reordered from blue, green, red: the bytes 10 20 FF 00 become "FF2010 ". Bytes
    // after the last whole entry are left out.
    std::string text = "<";
    for (size_t i = 0; i + 4 <= palette.size(); i += 4)
        text += formatBytes("%02X%02X%02X ", palette[i + 2], palette[i + 1], palette[i]);
    return text + ">\n";
}

// The stream's bytes from its start after "stream", then its end and its length object.
void writeImageData(PDFWriterState& state, core::IByteStream* stream, core::IByteStream* data, bool copyUnchanged,
                    uint32_t lengthNumber)
{
    // The stream may stand at its end after being filled, so reading starts again from the first
    // byte.
    data->seek(0, core::SeekOrigin::Begin);
    uint64_t length = 0;
    if (copyUnchanged) {
        // The length of a plain copy is the distance the output moved: from position 1000 to 5200
        // it is 4200.
        const uint64_t start = streamPosition(stream);
        core::copy_file(*stream, *data);
        length = streamPosition(stream) - start;
    } else {
        length = writeCompressedData(stream, data);
    }
    // The line break before endstream comes after the length was measured and is not part of it.
    pdf_write_bytes(stream, "\nendstream\nendobj\n");
    // Takes the number that the dictionary already names as its length object, which is then
    // written under it.
    state.takeObjectNumber();
    writeLengthObject(state, stream, lengthNumber, length);
}

}  // namespace

uint32_t writeSoftMaskImage(PDFWriterState& state, core::IByteStream* stream, core::IByteStream* softMask,
                            uint32_t width, uint32_t height)
{
    const uint32_t number = beginNewObject(state, stream, "XObject");
    const uint32_t lengthNumber = state.nextObjectNumber;
    writeFormatted(stream,
                   "/Subtype /Image\n/Width %u\n/Height %u\n/ColorSpace /DeviceGray\n/BitsPerComponent 8\n"
                   "/Filter /FlateDecode\n/Length %u 0 R\n>>\nstream\n",
                   width, height, lengthNumber);
    // Passing false compresses the alpha bytes, which must agree with the FlateDecode filter named
    // above.
    writeImageData(state, stream, softMask, false, lengthNumber);
    return number;
}

uint32_t writeImage(PDFWriterState& state, core::IByteStream* stream, uint32_t imageNumber, const ImageResource& entry,
                    int32_t pdfaLevel, std::map<uint32_t, uint32_t>& imageIds)
{
    // Both refusals come before the first write, so a refused entry leaves no half-written object
    // and no number in imageIds.
    if (!entry.data)
        refuse(u"an image has no pixel data");
    // A stencil mask has no colour space, so its palette is neither checked nor written.
    const bool indexed = !entry.isImageMask && entry.colorKind != 1;
    const size_t paletteCount = entry.palette.size() / 4;
    if (indexed && (paletteCount == 0 || paletteCount > kMaxPaletteEntries))
        refuse(u"an indexed image needs 1 to 256 palette entries");

    const bool withMask = pdfaLevel != 1 && entry.softMask;  // PDF/A-1 has no soft masks
    uint32_t mask = 0;
    if (withMask)
        mask = writeSoftMaskImage(state, stream, entry.softMask.get(), entry.width, entry.height);

    // The mask object has to be complete by now, because objects cannot nest and the dictionary
    // below names its number.
    const uint32_t number = beginNewObject(state, stream, "XObject");
    imageIds[imageNumber] = number;
    writeFormatted(stream, "/Subtype /Image\n/Width %u\n/Height %u\n", entry.width, entry.height);
    if (entry.isImageMask) {
        pdf_write_bytes(stream, "/ImageMask true\n");
    } else if (!indexed) {
        pdf_write_bytes(stream, "/ColorSpace /DeviceRGB\n");
    } else {
        // The Indexed colour space takes the highest index, not the count: 16 entries write 15.
        // The check above rules out a count of 0, which would wrap around.
        writeFormatted(stream, "/ColorSpace [ /Indexed\n/DeviceRGB\n%llu\n", static_cast<uint64_t>(paletteCount - 1));
        pdf_write_bytes(stream, paletteText(entry.palette) + "]\n");
    }
    writeFormatted(stream, "/BitsPerComponent %u\n", entry.bitsPerComponent);
    if (withMask)
        writeFormatted(stream, "/SMask %u 0 R\n", mask);
    // Only a JPEG file at hand is written as DCT data; other pixels go compressed with Flate.
    const bool jpeg = entry.encoding == kJpegEncoding && entry.hasSourceData;
    // Read only now, since the mask image has taken numbers for itself and its length.
    const uint32_t lengthNumber = state.nextObjectNumber;
    pdf_write_bytes(stream, jpeg ? "/Filter /DCTDecode\n" : "/Filter /FlateDecode\n");
    writeFormatted(stream, "/Length %u 0 R\n>>\nstream\n", lengthNumber);
    // The same flag picks the filter name and the way of copying; if they disagreed, readers could
    // not decode the stream.
    writeImageData(state, stream, entry.data.get(), jpeg, lengthNumber);
    return number;
}

}  // namespace tabra::pdf

/*
 * Writes gradients and their alpha masks as chains of PDF objects in which each object comes after
 * those it refers to. A colour gradient is a stitching function and a pattern around it. A mask
 * runs through the same code with gray set, so the ramp carries alpha instead of colour, and then
 * wraps that pattern in a form, a mask dictionary and a graphics state. Object numbers come from
 * the shared writer state, and one object has to be ended before the next begins.
 */
#include "export/pdf/PdfShadings.h"

#include <algorithm>
#include <string>

#include "core/Exception.h"

#include "pdf/PdfObjects.h"

namespace tabra::pdf {

namespace {

// Stop colours hold alpha in the top byte, then red, green and blue: 0x80FF0000 gives 1.0 at shift
// 16 and 128 / 255, about 0.502, at shift 24.
double channel(uint32_t color, int shift) { return static_cast<double>((color >> shift) & 0xFF) / 255.0; }

// "/C0 [ ... ]" or "/C1 [ ... ]" of one stop.
std::string stopColor(int which, uint32_t color, float opacity, bool gray)
{
    // The gradient's opacity enters here: alpha 0x80 at opacity 0.5 gives about 0.251. The colour
    // form below leaves out both alpha and opacity, so transparency has to come from a soft mask.
    if (gray)
        return formatBytes("/C%d [ %f ]\n", which, channel(color, 24) * opacity);
    return formatBytes("/C%d [ %f %f %f ]\n", which, channel(color, 16), channel(color, 8), channel(color, 0));
}

}  // namespace

uint32_t writeStitchingFunction(PDFWriterState& state, core::IByteStream* stream, const GradientDesc& gradient, bool gray)
{
    std::string bounds = "/Bounds [ ";
    std::string functions = "/Functions [ ";
    std::string encode = "/Encode [ ";
    // If the lists differ in length, the surplus entries of the longer one are ignored. The check
    // for no stops comes before an object is begun, so the exception leaves nothing half written.
    const size_t stops = std::min(gradient.stopColors.size(), gradient.stopPositions.size());
    if (stops == 0)
        throw core::IllegalArgumentException(u"gradient", u"tabra", u"PdfShadings.cpp", u"a gradient has no stop colour");
    // One stop paints its colour throughout: one function from it to itself.
    const size_t pieces = std::max<size_t>(stops - 1, 1);
    for (size_t i = 0; i < pieces; ++i) {
        const size_t next = std::min(i + 1, stops - 1);
        // Only inner stops are bounds: positions 0, 0.4 and 1 give two functions and the single
        // bound 0.4, since the domain supplies 0 and 1.
        if (i > 0)
            bounds += formatBytes("%f ", gradient.stopPositions[i]);
        encode += "0 1 ";
        const uint32_t number = beginNewObject(state, stream);
        functions += formatBytes("%u 0 R ", number);
        pdf_write_bytes(stream, "<<\n");
        pdf_write_bytes(stream, stopColor(0, gradient.stopColors[i], gradient.opacity, gray));
        pdf_write_bytes(stream, stopColor(1, gradient.stopColors[next], gradient.opacity, gray));
        pdf_write_bytes(stream, "/Domain [ 0 1 ]\n/FunctionType 2\n/N 1\n");
        endObject(stream);
    }
    const uint32_t number = beginNewObject(state, stream);
    pdf_write_bytes(stream, "<<\n" + bounds + "]\n" + functions + "]\n" + encode + "]\n");
    pdf_write_bytes(stream, "/Domain [ 0 1 ]\n/FunctionType 3\n");
    endObject(stream);
    return number;
}

uint32_t writeShadingPattern(PDFWriterState& state, core::IByteStream* stream, const GradientDesc& gradient, bool gray)
{
    const uint32_t function = writeStitchingFunction(state, stream, gradient, gray);
    const uint32_t number = beginNewObject(state, stream, "Pattern");
    const GraphicsTransform& m = gradient.transform;
    writeFormatted(stream, "/PatternType 2\n/Matrix [ %f %f %f %f %f %f ]\n", m.m11, m.m12, m.m21, m.m22, m.dx, m.dy);
    pdf_write_bytes(stream, "/Shading\n <<\n/Domain [ 0 1 ]\n/Extend [ true true ]\n/ColorSpace ");
    pdf_write_bytes(stream, gray ? "/DeviceGray\n" : "/DeviceRGB\n");
    writeFormatted(stream, "/Function %u 0 R\n", function);
    if (gradient.linear)
        writeFormatted(stream, "/ShadingType 2\n/Coords [ %f %f %f %f ]\n", gradient.x1, gradient.y1, gradient.x2,
                       gradient.y2);
    else  // from the focal point with radius 0 to the outer circle
        writeFormatted(stream, "/ShadingType 3\n/Coords [ %f %f %f %f %f %f ]\n", gradient.x2, gradient.y2, 0.0,
                       gradient.x1, gradient.y1, gradient.radius);
    pdf_write_bytes(stream, ">>\n");
    endObject(stream);
    return number;
}

uint32_t writeMaskGroup(PDFWriterState& state, core::IByteStream* stream, const GradientDesc& gradient, const PageBox& box)
{
    const uint32_t pattern = writeShadingPattern(state, stream, gradient, true);
    // The content paints with this name and the resources below define it, so both take it from
    // here.
    const std::string name = formatBytes("maskPattern%u", state.nextObjectNumber);
    const std::string rect = formatBytes(" %f %f %f %f ", box.x, box.y, box.width, box.height);
    const std::string content = "q /a0 gs /Pattern cs /" + name + " scn" + rect + "re f Q";
    const uint32_t number = beginNewObject(state, stream, "XObject");
    pdf_write_bytes(stream, "/FormType 1\n/Subtype /Form\n/Group <<\n/CS /DeviceGray\n/S /Transparency\n/Type /Group\n>>\n"
                            "/Resources <<\n/ExtGState <<\n/a0 << /CA 1\n/ca 1\n>>\n>>\n/Pattern <<\n/");
    writeFormatted(stream, "%s %u 0 R\n>>\n>>\n/BBox [%s]\n/Length %llu\n>>\nstream\n", name, pattern, rect,
                   static_cast<uint64_t>(content.size()));
    pdf_write_bytes(stream, content);
    pdf_write_bytes(stream, "\nendstream\nendobj\n");
    return number;
}

uint32_t writeSoftMask(PDFWriterState& state, core::IByteStream* stream, const GradientDesc& gradient, const PageBox& box)
{
    const uint32_t group = writeMaskGroup(state, stream, gradient, box);
    const uint32_t mask = beginNewObject(state, stream, "Mask");
    // The group's gray is read as luminosity, so white parts of the ramp let paint through and
    // black ones hide it. The graphics state comes last because it refers to the mask, which
    // refers to the group.
    writeFormatted(stream, "/S /Luminosity\n/G %u 0 R\n", group);
    endObject(stream);
    const uint32_t number = beginNewObject(state, stream, "ExtGState");
    writeFormatted(stream, "/AIS false\n/CA 1\n/ca 1\n/SMask %u 0 R\n", mask);
    endObject(stream);
    return number;
}

uint32_t writeDefaultExtGState(PDFWriterState& state, core::IByteStream* stream)
{
    const uint32_t number = beginNewObject(state, stream);
    pdf_write_bytes(stream, "<< \n/Type /ExtGState\n/AIS false\n/BM /Normal\n/CA 1.0\n/OP false\n/OPM 1\n/SA true\n"
                            "/SMask /None\n/ca 1.0\n/op false\n");
    endObject(stream);
    return number;
}

}  // namespace tabra::pdf

#pragma once
// Gradients as PDF objects: the shading pattern with its stitching function of exponential
// functions between neighbouring stops, and for a gradient that is not opaque a luminosity soft
// mask drawn from the gradient's alpha ramp; and the default graphics state that tiling patterns
// refer to.
#include <cstdint>

#include "core/Stream.h"
#include "layout/graphics/IGraphicsContext.h"
#include "layout/painter/IPaintTarget.h"
#include "pdf/PdfWriterState.h"

namespace tabra::pdf {

// The stitching function of the stop colours (with gray, their alpha times the opacity, one
// component). Answers its number; the exponential functions it joins come before it.
uint32_t writeStitchingFunction(PDFWriterState& state, core::IByteStream* stream, const GradientDesc& gradient, bool gray);
// The shading pattern, axial or radial, after its function. Answers the pattern's number.
uint32_t writeShadingPattern(PDFWriterState& state, core::IByteStream* stream, const GradientDesc& gradient, bool gray);
// The transparency group that fills the box with the gradient's alpha ramp. Answers its number.
uint32_t writeMaskGroup(PDFWriterState& state, core::IByteStream* stream, const GradientDesc& gradient, const PageBox& box);
// The luminosity mask of the group and the graphics state that applies it. Answers the state's number.
uint32_t writeSoftMask(PDFWriterState& state, core::IByteStream* stream, const GradientDesc& gradient, const PageBox& box);
// The graphics state of every tiling pattern. Answers its number.
uint32_t writeDefaultExtGState(PDFWriterState& state, core::IByteStream* stream);

}  // namespace tabra::pdf

#pragma once
// The objects a painting names, written once the painting is done: the page painter's colour
// spaces, fonts, images, shadings with their soft masks, and its groups and tiling patterns, each
// after what it refers to. The page writers then name them by the answer.
#include <cstdint>

#include "core/Stream.h"
#include "export/pdf/PdfPages.h"
#include "pdf/PdfWriterState.h"

namespace tabra {

class PDFPagePainter;

namespace pdf {

// documentCount: how many documents the painter painted (their fonts are told apart by it).
PageResourceObjects writePaintedResources(PDFWriterState& state, core::IByteStream* output, const PDFPagePainter& painter,
                                          int32_t documentCount, int32_t pdfaLevel);

}  // namespace pdf
}  // namespace tabra

/*
 * Writes the nested headers of a sheet's drawing twice: at the start with provisional lengths, and
 * at the end, in place, with the lengths raised in between.
 */
#include "export/excel/officeart/BiffSheetDrawingScope.h"

#include "core/Narrow.h"

namespace tabra {
BiffSheetDrawingScope::BiffSheetDrawingScope(uint32_t shapeCount)
    : msoDrawing(biff::kMsoDrawing, 0),
      dgContainer(kOfficeArtDgContainer, 0),
      fdg(shapeCount),
      spgrContainer(kOfficeArtSpgrContainer, 0)
{
}

void BiffSheetDrawingScope::begin()
{
    BiffOutput& out = stream();
    msoDrawing.write(out);
    dgContainer.write(out);
    fdg.write(out);
    spgrContainer.write(out);
    // The FDG record and the SpgrContainer header so far.
    dgContainer.lengthOverride = core::narrow<int32_t>(fdg.body.size() + 2 * kOfficeArtHeaderSize);
    // Adds the container's own header: the 8-byte FDG body gives the container 8 + 2 * 8 = 24
    // bytes and the MSODRAWING record 32.
    msoDrawing.lengthOverride = dgContainer.lengthOverride + static_cast<int32_t>(kOfficeArtHeaderSize);
}

void BiffSheetDrawingScope::end()
{
    BiffOutput& out = stream();
    msoDrawing.rewriteInPlace(out);
    dgContainer.rewriteInPlace(out);
    fdg.rewriteInPlace(out);
    spgrContainer.rewriteInPlace(out);
}

}  // namespace tabra

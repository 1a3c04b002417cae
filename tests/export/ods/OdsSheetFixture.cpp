/*
 * Gives a process the class id and creator function by which it makes drawing renderers.
 */
#include "export/ods/OdsSheetFixture.h"

#include "layout/render/DrawingRenderer.h"

namespace tabra::test {

void registerDrawingRenderer(core::ZOKA_Process& process)
{
    process.registerClass({.clsid = DrawingRenderer::kClassId, .creator = DrawingRenderer::creator});
}

}  // namespace tabra::test

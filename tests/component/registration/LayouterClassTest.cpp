// The layouter as the component's users reach it: made by the process from its class identifier
// and measuring a document the process made, on a measuring context of the process.
#include <gtest/gtest.h>

#include "component/ComponentProcess.h"
#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "model/interface/ITabraLayouter.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/services/ServiceAccess.h"

namespace tabra {
namespace {

class LayouterClassTest : public testing::ComponentProcessTest {
protected:
    // The test creates the document, the layouter and the measuring context in this process, so
    // both groups of services are entered into it here and not in the test body.
    void registerServices() override
    {
        core::register_core_services(process);
        core::register_graphics_services(process);
    }
};

TEST_F(LayouterClassTest, TheProcessMakesALayouterThatMeasuresADocument)
{
    const core::ComPtr<ITabraLayouter> layouter = core::query<ITabraLayouter>(createTabraLayouter());
    ASSERT_TRUE(layouter);
    const core::ComPtr<ITabraDocument> document = core::query<ITabraDocument>(createTabraDocument());
    ASSERT_TRUE(document);
    const core::ComPtr<IMeasureContext> measure = createProcessMeasureContext();
    ASSERT_TRUE(measure);
    // The context is initialised before the layouter receives it. Together with the starting zoom,
    // the pair {96, 96} fixes the scale on which the device heights below rest.
    ASSERT_TRUE(core::query<IMeasureContextInit>(measure)->initialize(nullptr, {96, 96}, true));
    layouter->setDocument(document.get());
    layouter->setMeasureContext(measure.get());
    EXPECT_EQ(layouter->getMeasureContext(), measure.get());
    // Addresses are compared, so the layouter has to hand out the context's own scale object; an
    // equal copy would fail.
    EXPECT_EQ(layouter->getMetrics(), &measure->getZoomScale());
    CellFormat format;
    format.setProperty(kPropHeight, 45);
    // The format arrives after the document was attached, so a layouter that read the row heights
    // once, in setDocument, would miss it.
    document->setRowFormat(3, format);
    EXPECT_EQ(layouter->rowHeightDevice(3), 15);
    // The zoom goes in through the layouter and is read back from the context. Row 3 then grows
    // from 15 to 30, so a height kept from the call before the change would fail.
    layouter->setZoom(200);
    EXPECT_EQ(measure->getZoom(), 200);
    EXPECT_EQ(layouter->rowHeightDevice(3), 30);
}

}  // namespace
}  // namespace tabra

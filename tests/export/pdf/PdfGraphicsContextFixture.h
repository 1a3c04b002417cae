#pragma once
// A PDF graphics context attached to the first page of a PDF page painter (600 x 800 device units,
// 72 x 96 points), with what its operations wrote read back from the page.
#include <gtest/gtest.h>

#include <string>

#include "export/pdf/PdfGraphicsContext.h"
#include "export/pdf/PdfPainterFixture.h"
#include "layout/graphics/GraphicsBrush.h"
#include "layout/graphics/GraphicsPath.h"
#include "model/services/ServiceAccess.h"

namespace tabra::test {

class PdfGraphicsContextFixture : public PdfPainterFixture {
protected:
    void SetUp() override
    {
        PdfPainterFixture::SetUp();
        painter->beginPageState();
        pdfContext = attached();
        context = graphicsOf(pdfContext);
    }
    void TearDown() override
    {
        context.reset();
        pdfContext.reset();
        PdfPainterFixture::TearDown();
    }

    core::ComPtr<pdf::IPdfGraphicsContext> attached()
    {
        core::ComPtr<pdf::IPdfGraphicsContext> made = pdf::createPdfGraphicsContext(createMeasureGraphics());
        made->attachToPage(*painter);
        return made;
    }
    static core::ComPtr<IGraphicsContext> graphicsOf(const core::ComPtr<pdf::IPdfGraphicsContext>& pdfSide)
    {
        core::ComPtr<IGraphicsContext> graphics;
        EXPECT_EQ(pdfSide->QueryInterface(IGraphicsContext::iid, graphics.putVoid()), S_OK);
        return graphics;
    }
    static core::ComPtr<pdf::IPdfGraphicsContext> pdfOf(IGraphicsContext& graphics)
    {
        core::ComPtr<pdf::IPdfGraphicsContext> side;
        EXPECT_EQ(graphics.QueryInterface(pdf::IPdfGraphicsContext::iid, side.putVoid()), S_OK);
        return side;
    }

    // The context finished: everything it wrote into the page, from its opening " q q " on.
    std::string finished()
    {
        return writtenBy([&] { EXPECT_TRUE(pdfContext->finishInto()); });
    }
    // What the context's drawing between its " q q " and its closing " Q Q " wrote.
    template <class F>
    std::string drawnBy(F&& draw)
    {
        draw();
        const std::string all = finished();
        EXPECT_EQ(all.substr(0, 5), " q q ") << all;
        EXPECT_EQ(all.size() >= 10 ? all.substr(all.size() - 5) : "", " Q Q ") << all;
        return all.size() >= 10 ? all.substr(5, all.size() - 10) : all;
    }

    static GraphicsPen pen(uint32_t color = 0xFF000000, float width = 8.33333333f)
    {
        GraphicsPen p;
        p.color = color;
        p.width = width;
        return p;
    }
    // A closed rectangle path of the device rectangle with the fill mode.
    static core::ComPtr<IGraphicsPath> rectanglePath(const core::Rect& r, int32_t fillMode = kFillWinding)
    {
        core::ComPtr<IGraphicsPath> path = createGraphicsPath();
        path->setFillMode(fillMode);
        path->addLine(core::Point{r.left, r.top}, core::Point{r.right, r.top});
        path->addLine(core::Point{r.right, r.top}, core::Point{r.right, r.bottom});
        path->addLine(core::Point{r.right, r.bottom}, core::Point{r.left, r.bottom});
        path->closeFigure();
        return path;
    }

    core::ComPtr<pdf::IPdfGraphicsContext> pdfContext;
    core::ComPtr<IGraphicsContext> context;
};

// The q and Q operators of a content balance and never close more than was opened.
inline bool balanced(const std::string& content)
{
    int depth = 0;
    for (size_t i = 0; i < content.size(); ++i) {
        const bool alone = (i == 0 || content[i - 1] == ' ' || content[i - 1] == '\n') &&
                           (i + 1 == content.size() || content[i + 1] == ' ' || content[i + 1] == '\n');
        if (!alone) continue;
        if (content[i] == 'q') ++depth;
        if (content[i] == 'Q' && --depth < 0) return false;
    }
    return depth == 0;
}

}  // namespace tabra::test

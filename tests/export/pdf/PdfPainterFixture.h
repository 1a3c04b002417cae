#pragma once
// A PDF page painter over a real document, layouter and paginator at 600 dots per inch, as the
// exporter sets one up, with a page of 600 x 800 device units (72 x 96 points) by default.
#include <gtest/gtest.h>

#include <string>

#include "export/pdf/PdfPagePainter.h"
#include "layout/layouter/LayouterFixture.h"
#include "layout/paginator/Paginator.h"
#include "model/services/ServiceAccess.h"

namespace tabra::test {

// What every page's content begins with: device RGB, black stroke and fill.
inline constexpr const char* kPageStart = "/DeviceRGB CS\n/DeviceRGB cs\n0.00 0.00 0.00 SCN\n0.00 0.00 0.00 scn\n";

class PdfPainterFixture : public LayouterFixture {
protected:
    void SetUp() override
    {
        bind(kCurrentVersion, 600);
        ASSERT_EQ(Paginator::creator(nullptr, IPaginator::iid, paginator.putVoid()), S_OK);
        paginator->setDocumentAndLayouter(document.get(), layouter.get());
        setPaper(600, 800);
        painter = PDFPagePainter::create(createMeasureGraphics());
        painter->setDocument(document.get());
        painter->setPaginator(paginator.get());
        painter->setLayouter(layouter.get());
        painter->setMeasureContext(layouter->getMeasureContext());
        painter->setResolution(600, 600);
        painter->setPictureServiceFlag(true);
    }
    void TearDown() override
    {
        painter.reset();
        paginator.reset();
    }

    void setPaper(int32_t width, int32_t height)
    {
        paginator->setPaperSize(PageSize{width, height, core::Rect{0, 0, width, height}});
    }
    // The current page's content after what every page begins with.
    std::string drawn()
    {
        const std::string& content = painter->currentPage().content;
        EXPECT_EQ(content.compare(0, std::string(kPageStart).size(), kPageStart), 0) << content;
        return content.substr(std::string(kPageStart).size());
    }
    // What the call writes into the current page.
    template <class F>
    std::string writtenBy(F&& call)
    {
        const size_t before = painter->currentPage().content.size();
        call();
        return painter->currentPage().content.substr(before);
    }

    core::ComPtr<IPaginator> paginator;
    core::ComPtr<PDFPagePainter> painter;
};

}  // namespace tabra::test

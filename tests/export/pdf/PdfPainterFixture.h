#pragma once
// A PDF page painter over a real document, layouter and paginator at 600 dots per inch, as the
// exporter sets one up, in a process that also has the platform's graphics and pictures, and the
// component services where a test asks for them. The page is 600 x 800 device units (72 x 96
// points) unless a test sets another.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/GraphicsServices.h"
#include "core/PrintSettings.h"
#include "core/Settings.h"
#include "export/pdf/PdfPagePainter.h"
#include "export/pdf/PdfPatternObjects.h"
#include "export/pdf/PdfShadings.h"
#include "export/pdf/PdfTestSupport.h"
#include "image/ImageServices.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/paginator/Paginator.h"
#include "layout/services/TabraEnvironment.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"
#include "pdf/PdfWriterText.h"
#include "services/PictureCollection.h"

namespace tabra::test {

// What every page's content begins with: device RGB, black stroke and fill.
inline constexpr const char* kPageStart = "/DeviceRGB CS\n/DeviceRGB cs\n0.00 0.00 0.00 SCN\n0.00 0.00 0.00 scn\n";
// The version at which every current rule applies.
inline constexpr int32_t kPainterVersion = 80316;

class PdfPainterFixture : public PdfWholeFileTest {
protected:
    void SetUp() override
    {
        PdfWholeFileTest::SetUp();
        savedVersion_ = core::settings().compatibilityVersion();
        core::settings().setCompatibilityVersion(kPainterVersion);
        core::register_graphics_services(process);
        core::register_print_settings(process);
        image::register_image_services(process);
        services::register_picture_collection(process);

        process.registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        process.registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});

        ASSERT_EQ(core::create_plain<SheetDocument>(ITabraDocument::iid, document.putVoid()), S_OK);
        measure = createInitializedMeasureContext(nullptr, {600, 600});
        ASSERT_TRUE(measure);
        ASSERT_EQ(TabraLayouter::creator(nullptr, ITabraLayouter::iid, layouter.putVoid()), S_OK);
        layouter->setDocument(document.get());
        layouter->setMeasureContext(measure.get());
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
        layouter.reset();
        measure.reset();
        document.reset();
        core::settings().setCompatibilityVersion(savedVersion_);
        PdfWholeFileTest::TearDown();
    }

    // The component services of the process: the fill-pattern pictures, the images of pictures and
    // the default font.
    void useComponentServices()
    {
        process.registerClass({.clsid = TabraEnvironment::kClassId,
                               .creator = &TabraEnvironment::creator,
                               .sharingKind = static_cast<uint64_t>(core::SharingKind::Service),
                               .serviceId = IComponentServices::iid});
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
    // A whole file whose A4 page shows the current page's content with the images, patterns and
    // colour spaces it uses, written by the object writers; the page box is that of A4.
    std::string fileOfCurrentPage()
    {
        const PDFPageResources& page = painter->currentPage();
        return wholeFile({}, [&](pdf::PDFWriterState& state) {
            std::string xobjects, patterns, spaces;
            std::map<uint32_t, uint32_t> imageIds;
            for (uint32_t number : page.imagesUsed) {
                const pdf::ImageResource& image = painter->images().at(number);
                pdf::writeImage(state, output.get(), number, image, painter->pdfaLevel(), imageIds);
                xobjects += "/" + pdf::escapeNameW(image.name) + " " + std::to_string(imageIds[number]) + " 0 R ";
            }
            const uint32_t defaultState = page.patternsUsed.empty() ? pdf::kNoObjectNumber
                                                                    : pdf::writeDefaultExtGState(state, output.get());
            std::map<uint64_t, uint32_t> patternIds;
            for (uint64_t number : page.patternsUsed) {
                const CustomPatternDesc& pattern = painter->patterns().at(number);
                pdf::writeTilingPattern(state, output.get(), number, pattern, imageIds, painter->images(), patternIds, {},
                                        defaultState);
                patterns += "/" + pdf::escapeNameW(pattern.name) + " " + std::to_string(patternIds[number]) + " 0 R ";
            }
            std::map<int, uint32_t> spaceIds;
            for (uint32_t id : page.colorSpacesUsed) {
                const auto& space = painter->colorSpaces().at(id);
                pdf::writeRawObject(state, output.get(), static_cast<int>(id), space.definition, spaceIds);
                spaces += "/" + pdf::escapeNameW(space.name) + " " + std::to_string(spaceIds[static_cast<int>(id)]) + " 0 R ";
            }
            return "<< /XObject << " + xobjects + ">> /Pattern << " + patterns + ">> /ColorSpace << " + spaces + ">> >>";
        }, page.content);
    }
    // The paper of an A4 page in device units.
    void setA4Paper() { setPaper(4961, 7016); }
    // A colour of the document's pool, by its index.
    int32_t documentColor(uint32_t rgb) { return document->addColor(core::Color::fromRgb(rgb)); }

    core::ComPtr<ITabraDocument> document;
    core::ComPtr<IMeasureContext> measure;
    core::ComPtr<ITabraLayouter> layouter;
    core::ComPtr<IPaginator> paginator;
    core::ComPtr<PDFPagePainter> painter;

private:
    int32_t savedVersion_ = 0;
};

}  // namespace tabra::test

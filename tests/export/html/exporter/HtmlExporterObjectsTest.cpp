// The three writer objects: made plain or aggregated by their creators, each answering only its
// own exporter interface; the options of the CSS writer with their values when it is made, and
// what each setter changes. One row a case.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "component/OuterObject.h"
#include "core/Com.h"
#include "export/html/exporter/Html5Exporter.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "export/html/legacy/Html3Exporter.h"
#include "model/common/TabraException.h"

namespace tabra {
namespace {

using Creator = HRESULT (*)(IUnknown*, const IID&, void**) noexcept;

// One row drives the whole object test for a writer: the creator must hand out the answered
// interface and turn down each refused one, and the name goes into failure messages because the
// rows share one loop.
struct WriterClass {
    const char* name;
    Creator creator;
    GUID answered;
    std::vector<GUID> refused;
};

// The refused list of each row holds the answered interfaces of the other two rows, so a writer
// added here also belongs in the refused lists of the existing rows.
const WriterClass kClasses[] = {
    {"HTML 3", &Html3Exporter::creator, IHtml3Exporter::iid, {IHtmlExporter::iid, IHtml5Exporter::iid}},
    {"CSS", &HtmlCssExporter::creator, IHtmlExporter::iid, {IHtml3Exporter::iid, IHtml5Exporter::iid}},
    {"HTML 5", &Html5Exporter::creator, IHtml5Exporter::iid, {IHtmlExporter::iid, IHtml3Exporter::iid}},
};

TEST(HtmlExporterObjects, AreMadePlainOrAggregatedAndAnswerOnlyTheirOwnInterface)
{
    for (const WriterClass& c : kClasses) {
        // The interface asked for is one the creator does answer, so the null out pointer is the
        // only possible cause of the error.
        EXPECT_EQ(c.creator(nullptr, c.answered, nullptr), E_POINTER) << c.name;
        // The pointer starts at a value that is not null and is never dereferenced, so the null
        // check after the first refusal shows that the creator cleared it rather than left it
        // alone.
        void* out = reinterpret_cast<void*>(1);
        for (const GUID& refused : c.refused) {
            EXPECT_EQ(c.creator(nullptr, refused, &out), E_NOINTERFACE) << c.name;
            EXPECT_EQ(out, nullptr) << c.name;
        }

        core::ComPtr<IUnknown> plain;
        ASSERT_EQ(c.creator(nullptr, IUnknown::iid, plain.putVoid()), S_OK) << c.name;
        void* own = nullptr;
        EXPECT_EQ(plain->QueryInterface(c.answered, &own), S_OK) << c.name;
        // A successful QueryInterface adds a reference the caller must give back. The null check
        // is needed because the EXPECT above lets the test run on after a failure.
        if (own) static_cast<IUnknown*>(own)->Release();
        for (const GUID& refused : c.refused) {
            void* other = reinterpret_cast<void*>(1);
            EXPECT_EQ(plain->QueryInterface(refused, &other), E_NOINTERFACE) << c.name;
        }

        // The aggregated form hands its interface out and is reached back through the outer object.
        core::ComPtr<IUnknown> outer = testing::OuterObject::create();
        core::ComPtr<IUnknown> inner;
        // COM lets an aggregated object be created only through IUnknown. What comes back is the
        // inner object's own IUnknown, which does not delegate to the outer one, so it is the
        // pointer to ask for the exporter interface below.
        ASSERT_EQ(c.creator(outer.get(), IUnknown::iid, inner.putVoid()), S_OK) << c.name;
        void* aggregated = nullptr;
        ASSERT_EQ(inner->QueryInterface(c.answered, &aggregated), S_OK) << c.name;
        void* back = nullptr;
        EXPECT_EQ(static_cast<IUnknown*>(aggregated)->QueryInterface(IUnknown::iid, &back), S_OK) << c.name;
        // By COM's identity rule an aggregated interface passes a request for IUnknown to the
        // outer object, so the two addresses must be equal; a different address would mean the
        // writer had answered for itself.
        EXPECT_EQ(back, outer.get()) << c.name;
        static_cast<IUnknown*>(back)->Release();
        // Both raw references are given back while the smart pointers still hold the objects;
        // inner, declared after outer, is then released first.
        static_cast<IUnknown*>(aggregated)->Release();
    }
}

// Creates the writer through its public creator, then casts down to the class so that tests can
// read state(). The cast is valid only because this creator makes that class. A failed creation is
// reported but still returns a null pointer, so callers assert on the result before using it.
core::ComPtr<HtmlCssExporter> newCssWriter()
{
    core::ComPtr<IHtmlExporter> exporter;
    EXPECT_EQ(HtmlCssExporter::creator(nullptr, IHtmlExporter::iid, exporter.putVoid()), S_OK);
    return core::ComPtr<HtmlCssExporter>(static_cast<HtmlCssExporter*>(exporter.get()));
}

TEST(HtmlExporterObjects, EveryOptionHasItsValueWhenTheWriterIsMade)
{
    const core::ComPtr<HtmlCssExporter> writer = newCssWriter();
    ASSERT_TRUE(writer);
    const HtmlCssWriterState& s = writer->state();
    // Each condition is worked out while the table is built, before any check runs, which suits
    // values that do not change during the test.
    struct Case {
        const char* option;
        bool holds;
    } cases[] = {
        {"mode 0", s.mode == 0},
        {"styles in a sheet", !s.inlineStyles},
        {"a filler column", !s.noFillerColumn},
        {"SVG pictures kept", s.keepSvgPictures && writer->getKeepSvgPictures()},
        {"pictures not converted", !s.convertPictures && !s.imagesInFilesFolder && !s.images.folderCreated},
        {"image counter 0", s.images.nextNumber == 0 && writer->getImageCounter() == 0},
        {"no picture provider", s.pictureUrlProvider == nullptr && s.pictureProviderId == GUID{}},
        {"no seance", s.seanceId == GUID{}},
        {"column set and header rows -1", s.webView.columnSetRow == -1 && s.webView.headerRow == -1},
        {"no page size limit", s.maxPageWidth == -1 && s.maxPageHeight == -1},
        {"page size 0 x 0", writer->getPageSize().cx == 0 && writer->getPageSize().cy == 0},
        {"visible width and x unknown", s.visibleWidth == -1 && s.visibleX == -1},
        {"zoom 100", s.webView.zoomPercent == 100},
        {"client kind 0", s.webView.clientKind == 0 && s.webView.detailsCursorOnly == 0},
        {"nothing shown", !s.webView.gridLines && !s.webView.headers && !s.webView.columnHeaders && !s.webView.rowHeaders &&
                              !s.webView.comments && !s.webView.columnGroups && !s.webView.rowGroups && !s.webView.nameIndicators},
        {"colour", !s.webView.blackAndWhite && !s.webView.givenPageBreaks},
        {"no rendered height", writer->getRenderedHeight() == 0},
        {"no names", s.fileName.empty() && s.folderPath.empty() && s.imageUrlPrefix.empty() && s.baseUrlSuffix.empty()},
    };
    // EXPECT rather than ASSERT lets one run report every option whose starting value has changed.
    for (const Case& c : cases) EXPECT_TRUE(c.holds) << c.option;
}

// The rows run in order on one writer and nothing is reset between them, so earlier settings are
// still in force when a later row runs.
TEST(HtmlExporterObjects, SettersChangeTheirOptions)
{
    const core::ComPtr<HtmlCssExporter> writer = newCssWriter();
    ASSERT_TRUE(writer);
    IHtmlExporter& exporter = *writer;
    // This is a reference to the writer's live state, not a copy, so the checks below see what the
    // setters changed.
    const HtmlCssWriterState& s = writer->state();
    const GUID id = core::guid("{00112233-4455-6677-8899-AABBCCDDEEFF}");
    // Both members are functions so that the check is evaluated after its setter has run; a plain
    // bool would be computed while the table was built, before any call.
    struct Case {
        const char* setter;
        std::function<void()> call;
        std::function<bool()> holds;
    } cases[] = {
        {"setMode", [&] { exporter.setMode(1); }, [&] { return s.mode == 1; }},
        {"setPictureOptions", [&] { exporter.setPictureOptions(true, true); }, [&] { return s.convertPictures && s.imagesInFilesFolder; }},
        {"setKeepSvgPictures", [&] { exporter.setKeepSvgPictures(false); }, [&] { return !exporter.getKeepSvgPictures(); }},
        {"setImageCounter", [&] { exporter.setImageCounter(5); }, [&] { return exporter.getImageCounter() == 5; }},
        {"setPictureProviderId", [&] { exporter.setPictureProviderId(id); }, [&] { return s.pictureProviderId == id; }},
        {"setSeanceId", [&] { exporter.setSeanceId(id); }, [&] { return s.seanceId == id; }},
        {"setPageSizeLimit", [&] { exporter.setPageSizeLimit(800, 600); }, [&] { return s.maxPageWidth == 800 && s.maxPageHeight == 600; }},
        {"setImageUrlPrefix", [&] { exporter.setImageUrlPrefix(u"p"); }, [&] { return s.imageUrlPrefix == u"p"; }},
        {"setBaseUrlSuffix", [&] { exporter.setBaseUrlSuffix(u"?v"); }, [&] { return s.baseUrlSuffix == u"?v"; }},
        {"setFileName", [&] { exporter.setFileName(u"out"); }, [&] { return s.fileName == u"out"; }},
        {"setFolderPath", [&] { exporter.setFolderPath(u"/tmp/"); }, [&] { return s.folderPath == u"/tmp/"; }},
        {"setVisibleWidth -1", [&] { exporter.setVisibleWidth(-1, 7, true, true, true); },
         [&] { return s.visibleWidth == -1 && s.visibleX == 7; }},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_TRUE(c.holds()) << c.setter;
    }

    HtmlWebViewParameters parameters;
    // The four edges differ, so a mix-up would show: the second number comes back as top 2 and the
    // fourth as bottom 9.
    parameters.area = core::Rect{1, 2, -1, 9};
    parameters.zoomPercent = 150;
    parameters.gridLines = true;
    parameters.rowList = {3, 4};
    parameters.columnBreaks = {{5, 0}};
    exporter.setWebViewParameters(parameters);
    EXPECT_EQ(writer->outputAreaTop(), 2);
    EXPECT_EQ(writer->outputAreaBottom(), 9);
    EXPECT_EQ(s.webView.zoomPercent, 150u);
    EXPECT_TRUE(s.webView.gridLines);
    ASSERT_EQ(s.webView.columnBreaks.size(), 1u);
    HtmlWebViewResults results;
    // The row list passed in with the parameters comes back in the results although no page was
    // written, and the rendered height is still 0.
    exporter.getWebViewResults(results);
    EXPECT_EQ(results.rowList, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(results.renderedHeight, 0u);

    // The writer's own vector of saved pictures is not copied over itself.
    std::vector<core::Y4Picture> pictures{core::Y4Picture::fromUrl(u"x")};
    // The list goes in with one picture and comes back empty, which shows that the call replaces
    // the contents instead of adding to them.
    exporter.getSavedPictures(pictures);
    EXPECT_TRUE(pictures.empty());
}

TEST(HtmlExporterObjects, WithoutADocumentNothingIsWrittenAndTheImageCounterStays)
{
    const core::ComPtr<HtmlCssExporter> writer = newCssWriter();
    ASSERT_TRUE(writer);
    EXPECT_FALSE(static_cast<IHtmlExporter&>(*writer).writeDocument(nullptr));
    core::ComPtr<IHtml5Exporter> html5;
    ASSERT_EQ(Html5Exporter::creator(nullptr, IHtml5Exporter::iid, html5.putVoid()), S_OK);
    // Starting from 3 rather than 0 makes a reset visible. A caller that passes the counter from
    // writer to writer can therefore go on with the same number after a write that returned false
    // for want of a document.
    html5->setImageCounter(3);
    EXPECT_FALSE(html5->writeDocument(nullptr));
    EXPECT_EQ(html5->getImageCounter(), 3);
}

}  // namespace
}  // namespace tabra

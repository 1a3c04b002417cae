// The size limit of an HTML page: a document whose output area holds more than kMaxHtmlPageCells
// cells is refused by every HTML writer before its first pass over the cells, with the export
// error of a table too large; no file is left and a caller's stream stays empty.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../legacy/LegacyPageFixture.h"
#include "component/files/DocumentFileReading.h"
#include "core/Stream.h"
#include "export/html/exporter/Html5Exporter.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "export/html/legacy/Html3Exporter.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "persistence/save/ExportLayout.h"
#include "support/Corpus.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

constexpr int32_t kGridColumns = 16384;

class HtmlPageSizeLimitTest : public test::LegacyPageTest {
protected:
    // A sheet as wide as the grid whose last cell is on the row that takes it over the limit:
    // two cells stand for 16384 x 1025 written ones.
    void makeOverLimitSheet()
    {
        document->getDefaultColumnSet()->setColumnCount(kGridColumns);
        setCell(0, 0, u"first");
        setCell(1024, kGridColumns - 1, u"last");
    }

    // The refusal's message when the document is written by type into the folder; empty when it
    // was written.
    std::string refusalOf(ITabraDocument& source, DocumentFileType type, const std::string& path)
    {
        try {
            writeDocumentToUrl(source, core::URL(core::kFileScheme, core::utf8_to_utf16(path)), type);
        } catch (const TabraException& error) {
            EXPECT_EQ(error.code(), TabraException::kExportError);
            return core::utf16_to_utf8(error.message());
        }
        return {};
    }

    static std::string tooLarge()
    {
        return core::utf16_to_utf8(loadResourceString("IDS_TABRAEXCEPTION_EXPORT_HTML_MAXSIZE"));
    }

    void expectEveryFileTypeRefuses(ITabraDocument& source, const std::string& what)
    {
        const struct {
            DocumentFileType type;
            const char* name;
        } types[] = {{DocumentFileType::HTML, "page.html"},
                     {DocumentFileType::HTML4, "page4.html"},
                     {DocumentFileType::HTML5, "page5.html"},
                     {DocumentFileType::HTML3, "page.htm"}};
        for (const auto& t : types) {
            const std::string path = folder + "/" + t.name;
            EXPECT_THAT(refusalOf(source, t.type, path), HasSubstr(tooLarge())) << what << ": " << t.name;
            EXPECT_FALSE(std::filesystem::exists(path)) << what << ": " << t.name;
        }
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << what;
    }
};

TEST_F(HtmlPageSizeLimitTest, PagesOverTheCellLimitAreRefusedAndLeaveNoFile)
{
    ASSERT_GT(uint64_t{kGridColumns} * 1025, kMaxHtmlPageCells);
    makeOverLimitSheet();
    expectEveryFileTypeRefuses(*document, "16384 x 1025 cells");
}

TEST_F(HtmlPageSizeLimitTest, AUsedAreaReachingTheGridsLastRowsIsRefused)
{
    // Its last three rows hold 16,384 cells each over the columns' own style: the used area is the
    // whole grid.
    const std::string path = test::corpusPath("calamine/issue_174.xlsx").string();
    readDocumentByExtension(*document, core::URL(core::kFileScheme, core::utf8_to_utf16(path)));
    expectEveryFileTypeRefuses(*document, "issue_174.xlsx");
}

TEST_F(HtmlPageSizeLimitTest, ACallersStreamStaysEmpty)
{
    makeOverLimitSheet();
    const ExportLayout layout = makeExportLayout(*document, ExportLayoutOptions{});
    for (uint32_t mode : {0u, 1u, 2u}) {
        core::ComPtr<core::IFile> stream = core::create_memory_stream();
        core::ComPtr<IHtmlExporter> css;
        ASSERT_EQ(HtmlCssExporter::creator(nullptr, IHtmlExporter::iid, css.putVoid()), S_OK);
        css->setOutputStream(document.get(), layout.layouter.get(), stream.get(), false, false);
        css->setMode(mode);
        EXPECT_THROW(css->writeDocument(nullptr), TabraException) << "mode " << mode;
        css.reset();
        EXPECT_EQ(stream->size(), 0u) << "mode " << mode;
    }
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    {
        core::ComPtr<IHtml5Exporter> html5;
        ASSERT_EQ(Html5Exporter::creator(nullptr, IHtml5Exporter::iid, html5.putVoid()), S_OK);
        html5->setOutputStream(document.get(), layout.layouter.get(), stream.get(), false, false);
        EXPECT_THROW(html5->writeDocument(nullptr), TabraException);
        core::ComPtr<IHtml3Exporter> html3;
        ASSERT_EQ(Html3Exporter::creator(nullptr, IHtml3Exporter::iid, html3.putVoid()), S_OK);
        html3->setOutputStream(document.get(), layout.layouter.get(), stream.get());
        EXPECT_THROW(html3->write(false, nullptr), TabraException);
    }
    EXPECT_EQ(stream->size(), 0u);
}

}  // namespace
}  // namespace tabra

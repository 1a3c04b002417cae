// An XLSX import in a process with the component registered takes its preset table styles from
// the component environment, which reads them from the component's resources.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "component/ComponentProcess.h"
#include "core/Color.h"
#include "core/Stream.h"
#include "import/xlsx/XlsxImporter.h"
#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

// xlsxwriter writes a workbook whose table names a built-in style, and the test imports its bytes
// from memory through the importer. The fixture registers the platform services for the process in
// which the document is created. The check then follows the header cell's format to its background
// colour, which shows that the style was found and applied.
class XlsxPresetTableStylesTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
};

TEST_F(XlsxPresetTableStylesTest, ATableNamingABuiltInStyleIsPaintedWithTheEnvironmentsPreset)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter");
    // The process id keeps the name apart from that of another run at the same time.
    const std::string book = (std::filesystem::temp_directory_path() / ("tabra-preset-" + std::to_string(getpid()) + ".xlsx")).string();
    // The script stands in single quotes for the shell, so it may use just double quotes inside.
    // The newlines are real ones by the time the shell sees them.
    const std::string write = "/usr/bin/python3 -c 'import sys, xlsxwriter\nw = xlsxwriter.Workbook(sys.argv[1])\n"
                              "s = w.add_worksheet()\ns.add_table(\"B2:C4\", {\"style\": \"Table Style Medium 9\", "
                              "\"data\": [[1, 2], [3, 4]]})\nw.close()' '" + book + "'";
    ASSERT_EQ(test::runCommand(write).status, 0);
    std::ifstream in(book, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The bytes are in memory by now, so the file is removed before any later check can end the
    // test and leave it behind.
    std::filesystem::remove(book);

    core::ComPtr<ITabraDocument> document;
    ASSERT_EQ(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()), S_OK);
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    stream->write(bytes.data(), bytes.size());
    // Writing leaves the position at the end of the stream, so it is set back to the start for the
    // importer.
    stream->seek(0, core::SeekOrigin::Begin);
    xlsx::XlsxImporter(0).importPackage(*stream, *document);

    // The header row takes the style's accent fill: the first accent of xlsxwriter's theme.
    FormatPairView header;
    // Row 1 and column 1, counted from zero, are B2, the first header cell of the table B2:C4.
    ASSERT_TRUE(document->findCell(1, 1, header) && header.second());
    uint32_t index = 0;
    // The property holds an index into the document's colours, which the next step looks up.
    ASSERT_TRUE(header.second()->getProperty(kPropBackColor, index));
    const core::Color& color = document->getColor(static_cast<int32_t>(index));
    EXPECT_EQ(color.red(), 0x4F);
    EXPECT_EQ(color.green(), 0x81);
    EXPECT_EQ(color.blue(), 0xBD);
}

}  // namespace
}  // namespace tabra

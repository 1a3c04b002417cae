// The workbook fixture written as XLSX and read back by the XLSX import: the same text, with
// number formats whose literals follow the digits ("12 kg") showing what the document showed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

#include "XlsxWorkbookTest.h"
#include "component/files/DocumentFileReading.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

class XlsxImportRoundTripTest : public test::XlsxWorkbookTest {
protected:
    std::string textOf(ITabraDocument& source, const std::string& name)
    {
        const std::string path = folder + "/" + name;
        writeDocumentToUrl(source, core::URL(core::kFileScheme, core::utf8_to_utf16(path)), DocumentFileType::TXT);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(XlsxImportRoundTripTest, TheFixtureReadsBackToTheSameText)
{
    // One column set: the package has one set of columns for all rows.
    makeFixture(false);
    const core::ComPtr<ITabraDocument> back = newDocument();
    readDocumentByExtension(*back, core::URL(core::kFileScheme, core::utf8_to_utf16(writeXlsx())));
    std::string written = textOf(*document, "source.txt");
    std::string read = textOf(*back, "back.txt");
    EXPECT_THAT(read, HasSubstr("\t12 kg\t"));
    // The document shows a boolean value as "false"; a workbook's boolean reads as "FALSE".
    for (std::string* text : {&written, &read})
        std::transform(text->begin(), text->end(), text->begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(read, written);
}

}  // namespace
}  // namespace tabra

// Packages whose styles are hostile or broken import, or fail with the wrong-format error, and
// never hang: parent chains and maps that come back, short colour and length texts, a cell that
// names a data style.
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "import/ods/styles/OdsTestPackage.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::ods::test {
namespace {

using HostileStyles = OdsPackageTest;

TEST_F(HostileStyles, ParentAndMapCyclesEnd)
{
    import(tablePackage("<style:style style:name=\"a\" style:family=\"table-cell\" style:parent-style-name=\"b\">"
                        "<style:map style:condition=\"cell-content()=&quot;x&quot;\" style:apply-style-name=\"b\"/>"
                        "<style:table-cell-properties fo:background-color=\"#FF0000\"/></style:style>"
                        "<style:style style:name=\"b\" style:family=\"table-cell\" style:parent-style-name=\"a\">"
                        "<style:map style:condition=\"cell-content()=&quot;x&quot;\" style:apply-style-name=\"a\"/></style:style>",
                        "", 1, "table:style-name=\"a\""));
    const CellFormat format = cellFormat(0, 0);
    ASSERT_TRUE(format.hasProperty(kPropBackColor));
    EXPECT_EQ(document->getColor(static_cast<int32_t>(*format.findProperty(kPropBackColor))).rgb(), 0x0000FFu);
}

TEST_F(HostileStyles, ShortColourAndLengthTextsCountAsAbsent)
{
    import(tablePackage("<style:style style:name=\"a\" style:family=\"table-cell\"><style:table-cell-properties "
                        "fo:background-color=\"#FFF\" fo:border=\"1 solid #000\"/><style:text-properties fo:font-size=\"1\" "
                        "fo:color=\"red\"/></style:style>",
                        "", 1, "table:style-name=\"a\""));
    const CellFormat format = cellFormat(0, 0);
    EXPECT_FALSE(format.hasProperty(kPropBackColor));
    EXPECT_FALSE(format.hasProperty(kPropTextColor));
    EXPECT_FALSE(format.hasProperty(kPropBorderColor));
}

// A table whose first row has the style ro1 of the given row height.
core::ComPtr<core::IByteStream> rowHeightPackage(const std::string& height)
{
    const std::string content =
        "<office:document-content " + kNamespaces +
        "><office:automatic-styles><style:style style:name=\"ro1\" style:family=\"table-row\">"
        "<style:table-row-properties style:row-height=\"" +
        height +
        "\"/></style:style></office:automatic-styles><office:body><office:spreadsheet>"
        "<table:table table:name=\"T\"><table:table-row table:style-name=\"ro1\"><table:table-cell "
        "office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row>"
        "</table:table></office:spreadsheet></office:body></office:document-content>";
    const std::string styles = "<office:document-styles " + kNamespaces + "><office:styles/></office:document-styles>";
    return xlsx::test::zipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                              {"content.xml", content},
                              {"styles.xml", styles}});
}

TEST_F(HostileStyles, RowHeightsPastTheFormatsFieldStayTheTallestFixedHeight)
{
    // 1in is 288 quarter points; 300cm and 3000cm are past the 16-bit field, where a negative
    // height would mean an automatic one.
    const struct {
        const char* height;
        int32_t expected;
    } cases[] = {{"1in", 288}, {"300cm", 32767}, {"3000cm", 32767}};
    for (const auto& c : cases) {
        SetUp();
        ASSERT_NO_THROW(import(rowHeightPackage(c.height))) << c.height;
        EXPECT_EQ(document->getRowHeight(0), c.expected) << c.height;
    }
}

TEST_F(HostileStyles, ACellThatNamesADataStyleIsTheWrongFormatError)
{
    try {
        import(tablePackage("<number:number-style style:name=\"N1\"><number:number/></number:number-style>", "", 1,
                            "table:style-name=\"N1\""));
        FAIL() << "no error";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
        EXPECT_EQ(e.sourceFile(), u"ImportODS");
    }
}

}  // namespace
}  // namespace tabra::ods::test

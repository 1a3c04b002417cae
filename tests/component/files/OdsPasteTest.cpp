// A package pasted from a byte buffer through the document's entry: the cells of its range land
// from the document's first cell, and the document keeps what lies outside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "core/BinaryDataValue.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "import/ods/OdsImportFixture.h"
#include "model/interface/ITabraDocument.h"
#include "services/PlatformServices.h"

namespace tabra {
namespace {

// Feeds ODS packages held in memory to the document and compares its whole content, as tab
// separated text, before and after. The helpers build a package of one three by three table and
// turn the document into UTF-8. Both tests first fill the document with known text, so that one
// string shows what an import replaced and what it left.
class OdsPasteTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }

    static std::vector<uint8_t> packageBytes()
    {
        std::string rows;
        // Each value is row * 10 + column and so names its source: 12 can only come from row 1,
        // column 2.
        for (int r = 0; r < 3; ++r) {
            rows += "<table:table-row>";
            for (int c = 0; c < 3; ++c)
                rows += "<table:table-cell office:value-type=\"float\" office:value=\"" + std::to_string(r * 10 + c) + "\"><text:p>" +
                        std::to_string(r * 10 + c) + "</text:p></table:table-cell>";
            rows += "</table:table-row>";
        }
        core::ComPtr<core::IByteStream> stream = xlsx::test::zipOf(ods::test::packageOf(ods::test::contentOf(ods::test::tableOf("T", rows))));
        std::vector<uint8_t> bytes;
        uint8_t buffer[4096];
        // A read of zero bytes ends the loop. Only n bytes are appended, since a block may fill
        // less than the buffer.
        for (size_t n; (n = stream->read(buffer, sizeof buffer)) != 0;) bytes.insert(bytes.end(), buffer, buffer + n);
        return bytes;
    }
    static std::string text(ITabraDocument& document)
    {
        std::u16string out;
        document.getTabSeparatedText(out, false);
        return core::utf16_to_utf8(out);
    }
};

TEST_F(OdsPasteTest, ThePastedRangeLandsAtTheFirstCellAndTheRestStays)
{
    core::ComPtr<ITabraDocument> document = newTabraDocument();
    document->setFromTabSeparatedText(u"a\tb\tc\nd\te\tf\ng\th\ti");
    const core::ComPtr<core::IValue> bytes = core::create_binary_data_value(packageBytes());
    const core::Value source(bytes.get());
    // B2:C2 is row 1, columns 1 and 2 counted from zero, hence 11 and 12 over the old a and b.
    document->importOdsFromGlobalMemory(source, u"T.B2:C2");
    EXPECT_EQ(text(*document), "11\t12\tc\nd\te\tf\ng\th\ti");

    // The whole package without a range.
    document->importOdsFromGlobalMemory(source, u"");
    EXPECT_EQ(text(*document), "0\t1\t2\n10\t11\t12\n20\t21\t22");
}

TEST_F(OdsPasteTest, ASourceWithoutBytesIsRefusedAndBytesThatAreNoPackageAreTheWrongFormat)
{
    core::ComPtr<ITabraDocument> document = newTabraDocument();
    document->setFromTabSeparatedText(u"kept");
    EXPECT_THROW(document->importOdsFromGlobalMemory(core::Value(u"text"), u""), core::IllegalArgumentException);
    try {
        // Two bytes are valid binary data, so the refusal comes from their content and not from
        // the kind of argument.
        const core::ComPtr<core::IValue> bytes = core::create_binary_data_value({'x', 'y'});
        document->importOdsFromGlobalMemory(core::Value(bytes.get()), u"");
        // Without this line an import that returns normally would pass.
        ADD_FAILURE() << "no error";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
    }
    EXPECT_EQ(text(*document), "kept");
}

}  // namespace
}  // namespace tabra

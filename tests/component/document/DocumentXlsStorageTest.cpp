// The document's entry for a workbook that a host hands over as an open storage: the document is
// not emptied, the host's target area sizes it, and a source that is no storage reads as an empty
// stream.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "component/ComponentProcess.h"
#include "core/CompoundFile.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/document/SheetDocument.h"
#include "services/PlatformServices.h"
#include "support/Corpus.h"

namespace tabra {
namespace {

class DocumentXlsStorageTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }

    core::ComPtr<ITabraDocument> newDocument()
    {
        core::ComPtr<ITabraDocument> document = process.createObject<ITabraDocument>(kDocumentClassId);
        EXPECT_TRUE(document);
        return document;
    }
    static std::string text(ITabraDocument& document)
    {
        std::u16string out;
        document.getTabSeparatedText(out, false);
        return core::utf16_to_utf8(out);
    }
};

TEST_F(DocumentXlsStorageTest, TheDocumentIsNotEmptiedAndTakesTheTargetAreasSize)
{
    // A workbook whose one visible sheet begins with the numbers 1 and 2.
    core::ComPtr<core::IStorage> storage = core::open_compound_file(core::utf8_to_utf16(test::corpusPath("calamine/any_sheets.xls").string()));
    core::ComPtr<ITabraDocument> document = newDocument();
    ASSERT_TRUE(document);
    document->setFromTabSeparatedText(u"kept\tkept\tkept\tkept\tkept\n");
    document->importXlsFromStorage(core::Value::ofStorage(storage.get()), u"R1C1:R20C6", 0);
    const std::string shown = text(*document);
    EXPECT_EQ(shown.substr(0, 18), "1\t2\tkept\tkept\tkept") << shown;
    EXPECT_EQ(document->getUsedRowCount(), 20);
    EXPECT_GE(document->getColumnCountOfRow(0), 6u);
}

TEST_F(DocumentXlsStorageTest, ASourceThatIsNoStorageReadsAsAnEmptyStream)
{
    core::ComPtr<ITabraDocument> document = newDocument();
    ASSERT_TRUE(document);
    document->setFromTabSeparatedText(u"kept\n");
    try {
        document->importXlsFromStorage(core::Value(u"not a storage"), u"", 0);
        FAIL() << "an empty stream was read";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
    }
    EXPECT_EQ(text(*document), "kept");
}

}  // namespace
}  // namespace tabra

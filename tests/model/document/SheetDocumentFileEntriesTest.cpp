// A document the model makes alone refuses the file entries of the component's document class.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Stream.h"
#include "core/Utf.h"
#include "model/DocumentTestSupport.h"
#include "model/common/TabraException.h"
#include "model/interface/IDocumentText.h"

namespace tabra {
namespace {

// Calls the three file entries on a document made by the model alone and checks that each raises a
// TabraException, with the stream still empty and the cells unchanged afterwards.
TEST(SheetDocumentFileEntriesTest, TheModelsOwnDocumentReadsAndWritesNoFilesByType)
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    document->setFromTabSeparatedText(u"kept\tcells");
    const core::ComPtr<IDocumentText> text = core::query<IDocumentText>(document);
    ASSERT_TRUE(text);
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    // The name serves twice: as a label in messages and as the text the error's detail must start
    // with.
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {{"readFile", [&] { text->readFile(stream.get(), 0, 0); }},
                 {"writeFile", [&] { text->writeFile(stream.get(), 0, nullptr); }},
                 {"readFileVariant", [&] { text->readFileVariant(stream.get()); }}};
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only when the call returned normally, which is itself a failure.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const TabraException& e) {
            EXPECT_EQ(e.code(), TabraException::kFailure) << c.name;
            EXPECT_EQ(core::utf16_to_utf8(e.detail()).rfind(c.name, 0), 0u) << core::utf16_to_utf8(e.detail());
        }
    }
    // Seeking to the end yields the stream's length, so 0 proves that writeFile wrote nothing
    // before raising.
    EXPECT_EQ(stream->seek(0, core::SeekOrigin::End), 0u);
    std::u16string cells;
    document->getTabSeparatedText(cells, false);
    EXPECT_EQ(cells, u"kept\tcells");
}

}  // namespace
}  // namespace tabra

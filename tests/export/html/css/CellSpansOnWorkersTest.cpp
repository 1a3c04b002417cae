// A tall sheet whose spans the CSS writers find range by range on worker threads gives the page
// one thread gives, byte for byte: merged areas near the seams between ranges (which move the
// seams past them), texts running right over empty neighbours at and near them, right-aligned
// texts running left and centred titles spilling both ways.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "export/xls/TallSheet.h"
#include "export/xls/XlsWorkbookFixture.h"
#include "support/ThreadSettingScope.h"

namespace tabra {
namespace {

class CellSpansOnWorkersTest : public test::XlsWorkbookTest {
protected:
    // The tall sheet with left- and right-aligned texts at and near the seams.
    void makeSheet()
    {
        test::makeTallSheet(*document, u"");
        test::addOverflowTextsAtSeams(*document);
    }

    std::string pageWith(DocumentFileType type, int32_t threads)
    {
        layoutThreads_.set(threads);
        const std::string path = writeWorkbook("threads" + std::to_string(threads) + ".html", type);
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::LayoutThreadsScope layoutThreads_;
};

TEST_F(CellSpansOnWorkersTest, WorkersWriteThePageOfOneThread)
{
    makeSheet();
    for (const DocumentFileType type : {DocumentFileType::HTML, DocumentFileType::HTML5}) {
        SCOPED_TRACE(static_cast<int>(type));
        const std::string oneThread = pageWith(type, 1);
        // The texts that run over their neighbours are cells of several columns.
        ASSERT_NE(oneThread.find("COLSPAN=4"), std::string::npos);
        EXPECT_TRUE(pageWith(type, 3) == oneThread);
        EXPECT_TRUE(pageWith(type, 8) == oneThread);
    }
}

}  // namespace
}  // namespace tabra

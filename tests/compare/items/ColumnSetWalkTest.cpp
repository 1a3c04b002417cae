#include "compare/items/ColumnSetWalk.h"

#include <gtest/gtest.h>

#include <vector>

#include "compare/ComparedDocuments.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

TEST(ColumnSetWalkTest, GivesTheSetsTheDocumentGivesForRowsAskedInAnyOrder)
{
    auto document = test::gridDocument({{u"a"}});
    const core::ComPtr<ColumnSet> first = ColumnSet::create();
    const core::ComPtr<ColumnSet> second = ColumnSet::create();
    for (int32_t row : {2, 3, 4, 9}) document->setColumnSetOfRow(row, first);
    for (int32_t row : {5, 12}) document->setColumnSetOfRow(row, second);
    // A row listed with the default set of the document is the same as one not listed.
    document->setColumnSetOfRow(7, document->getDefaultColumnSet());
    ColumnSetWalk walk(*document);
    // Down the rows, with jumps, back up and down again, and below the last listed row.
    const std::vector<int32_t> rows = {1, 2, 3, 5, 6, 7, 9, 10, 4, 4, 5, 0, 12, 13, 20, 2, 11, 12};
    for (const int32_t row : rows) EXPECT_EQ(walk.ofRow(row), document->getColumnSetOfRow(row).get()) << row;
}

TEST(ColumnSetWalkTest, ADocumentOfOneSetGivesItsDefaultSet)
{
    auto document = test::gridDocument({{u"a"}, {u"b"}});
    ColumnSetWalk walk(*document);
    for (const int32_t row : {0, 1, 5, 3}) EXPECT_EQ(walk.ofRow(row), document->getDefaultColumnSet().get());
}

}  // namespace
}  // namespace tabra

#include "model/pool/DocumentFormatStore.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/pool/RecordingFormatStoreHost.h"

namespace tabra {
namespace {

class DocumentFormatStoreTest : public testing::Test {
protected:
    RecordingFormatStoreHost host;
    DocumentFormatStore store{host};
};

TEST_F(DocumentFormatStoreTest, AddOrFindMarksTheDocumentChangedOnlyWhenItAppends)
{
    const core::Color red(0xFF, 0, 0);
    const int32_t color = store.addColor(red);
    EXPECT_EQ(store.addColor(red), color);
    const int32_t format = store.addFormat(test::formatWith(kPropWidth, 300));
    EXPECT_EQ(store.addFormat(test::formatWith(kPropWidth, 300)), format);
    EXPECT_EQ(host.changeMarks, 2);
    // A colour stored into a slot marks the document changed even when the pool holds it.
    int32_t slot = -1;
    EXPECT_EQ(store.storeColor(slot, red), color);
    EXPECT_EQ(slot, color);
    EXPECT_EQ(host.changeMarks, 3);
}

TEST_F(DocumentFormatStoreTest, ColoursAnswerTheirSubstitutesOnlyInRemapMode)
{
    const int32_t index = store.addColor(core::Color(0x11, 0x22, 0x33));
    store.pools().colors().substitutes().add(static_cast<size_t>(index), core::Color(0x44, 0x55, 0x66));
    EXPECT_EQ(store.resolveColorRgb(index), core::Color(0x11, 0x22, 0x33).rgb());
    host.remapped = true;
    EXPECT_EQ(store.resolveColorRgb(index), core::Color(0x44, 0x55, 0x66).rgb());
}

TEST_F(DocumentFormatStoreTest, CompactionRenumbersTheIndexesTheDocumentHolds)
{
    store.addFormat(test::formatWith(kPropWidth, 100));
    const int32_t used = store.addFormat(test::formatWith(kPropWidth, 200));
    host.formatIndexes = {0, used, used};
    store.compactFormats();
    EXPECT_EQ(host.formatIndexes, (std::vector<int32_t>{0, 1, 1}));
    uint32_t width = 0;
    EXPECT_TRUE(store.formats().get(1).getProperty(kPropWidth, width));
    EXPECT_EQ(width, 200u);
}

TEST_F(DocumentFormatStoreTest, ATakeoverTakesTheReadPoolsAndFormats)
{
    RecordingFormatStoreHost readHost;
    DocumentFormatStore read(readHost);
    const int32_t format = read.addFormat(test::formatWith(kPropWidth, 640));
    read.addFont(core::Font());
    store.takePoolsOf(read);
    EXPECT_EQ(store.formats().size(), read.formats().size() + 1);
    EXPECT_EQ(store.pools().fonts().size(), 1u);
    uint32_t width = 0;
    EXPECT_TRUE(store.formats().get(static_cast<uint64_t>(format)).getProperty(kPropWidth, width));
    EXPECT_EQ(width, 640u);
}

TEST_F(DocumentFormatStoreTest, AHandleWithoutAnOwnerIsRefusedBeforeAnyChange)
{
    CellFormatRef handle(nullptr, nullptr);
    EXPECT_THROW(store.applyRecordFormat(handle), core::IllegalArgumentException);
    EXPECT_THROW(store.applyDrawingFormat(handle), core::IllegalArgumentException);
    EXPECT_EQ(store.formats().size(), 1u);
    EXPECT_EQ(host.changeMarks, 0);
}

TEST(LegacyFormatTablesTest, IndexesOutsideTheTablesGiveEmptyEntries)
{
    LegacyFormatTables tables;
    tables.fontRefs().push_back(LegacyFontRef{.fontIndex = 2, .height = -32, .weightHundreds = 7, .italic = 1});
    tables.lines().push_back(LegacyLine{.kind = 5});
    EXPECT_EQ(tables.fontReference(0).faceIndex, 2);
    EXPECT_EQ(tables.fontReference(0).weightHundreds, 7);
    EXPECT_EQ(tables.fontReference(1).faceIndex, 0);
    EXPECT_EQ(tables.fontReference(-1).weightHundreds, 0);
    EXPECT_EQ(tables.borderCode(0), 5);
    EXPECT_EQ(tables.borderCode(1), 0);
    EXPECT_EQ(tables.font(0).lfFaceName[0], '\0');
}

}  // namespace
}  // namespace tabra

/*
 * Drives a document's format store through a recording host and reads the outcome from both sides:
 * the indexes and values the store answers, and the change marks, steps and format indexes left in
 * the host. The store asks the host for its remap state, for the indexes to renumber and for
 * passes over nested objects, so a test sets the host's fields first and then calls the store. The
 * last test stands apart and reads the legacy tables without a store or host.
 */
#include "model/pool/DocumentFormatStore.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/pool/RecordingFormatStoreHost.h"

namespace tabra {
namespace {

// A visitor of fonts and colours that notes the colours it sees and converts; converting raises
// when told to.
class ColorVisitor : public core::ObjectRoot, public IStyleItemVisitor {
public:
    // Visits and conversions both append here, so the length counts how often a colour was passed
    // over, whichever pass did it.
    std::vector<uint32_t> seen;
    bool raise = false;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IStyleItemVisitor>(this, iid); }
    void visitColor(const core::Color& color) override { seen.push_back(color.rgb()); }
    void visitFont(const core::Font&) override {}
    void convertColor(core::Color& color, const core::Color&) override
    {
        // Raising before the append keeps a failed conversion out of the list, which the final
        // count in the nesting test relies on.
        if (raise) throw std::runtime_error("visitor failed");
        seen.push_back(color.rgb());
    }
    void convertFont(core::Font&, const core::Font&) override {}
};

class DocumentFormatStoreTest : public testing::Test {
protected:
    // Must stay above the store: members are initialised in order of declaration, and the store is
    // built from the host.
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
    // One mark for the new colour and one for the new format; the two repeated adds found their
    // entries and left none.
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
    // The store takes the mode from the host at each call, so flipping this flag changes the next
    // answer without touching the pool.
    host.remapped = true;
    EXPECT_EQ(store.resolveColorRgb(index), core::Color(0x44, 0x55, 0x66).rgb());
}

TEST_F(DocumentFormatStoreTest, CompactionRenumbersTheIndexesTheDocumentHolds)
{
    store.addFormat(test::formatWith(kPropWidth, 100));
    const int32_t used = store.addFormat(test::formatWith(kPropWidth, 200));
    // The pool holds the empty record at 0, width 100 at 1 and width 200 at 2. Nothing uses 1, so
    // it is dropped and 2 becomes 1, in both places that hold it.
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
    // The store ends with the empty record and the read one, the read store with one record fewer.
    // A plain copy would leave the two sizes equal.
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

TEST_F(DocumentFormatStoreTest, APassBegunWhileOneRunsDoesNothing)
{
    store.addColor(core::Color(0x11, 0x22, 0x33));
    const core::ComPtr<core::Object<ColorVisitor>> visitor(new core::Object<ColorVisitor>());
    const ResourceKinds styles{IStyleItemVisitor::iid};
    // The nested objects lead back to the document: its pools are not passed over a second time.
    host.nestedPass = [&](IUnknown* given, const ResourceKinds& kinds, bool convert) {
        // Starts the same kind of pass again from inside the running one; without a guard in the
        // store this would recurse without end.
        if (convert) store.convertResources(given, kinds);
        else store.visitResources(given, kinds);
    };
    store.visitResources(visitor.get(), styles);
    store.convertResources(visitor.get(), styles);
    const uint32_t rgb = core::Color(0x11, 0x22, 0x33).rgb();
    EXPECT_EQ(visitor->seen, (std::vector<uint32_t>{rgb, rgb}));
    EXPECT_EQ(host.steps, (std::vector<std::string>{"nested visit", "nested conversion"}));

    // A pass that raises ends too: the next one runs.
    visitor->raise = true;
    EXPECT_THROW(store.convertResources(visitor.get(), styles), std::runtime_error);
    visitor->raise = false;
    store.visitResources(visitor.get(), styles);
    // Two entries from the first passes, none from the raising one, one from the last. A guard
    // left set by the exception would keep the count at 2.
    EXPECT_EQ(visitor->seen.size(), 3u);
}

TEST(LegacyFormatTablesTest, IndexesOutsideTheTablesGiveEmptyEntries)
{
    LegacyFormatTables tables;
    tables.fontRefs().push_back(LegacyFontRef{.fontIndex = 2, .height = -32, .weightHundreds = 7, .italic = 1});
    tables.lines().push_back(LegacyLine{.kind = 5});
    EXPECT_EQ(tables.fontReference(0).faceIndex, 2);
    EXPECT_EQ(tables.fontReference(0).weightHundreds, 7);
    // Each table has one entry, so 1 is the first index past the end; the negative index takes the
    // same way out.
    EXPECT_EQ(tables.fontReference(1).faceIndex, 0);
    EXPECT_EQ(tables.fontReference(-1).weightHundreds, 0);
    EXPECT_EQ(tables.borderCode(0), 5);
    EXPECT_EQ(tables.borderCode(1), 0);
    EXPECT_EQ(tables.font(0).lfFaceName[0], '\0');
}

}  // namespace
}  // namespace tabra

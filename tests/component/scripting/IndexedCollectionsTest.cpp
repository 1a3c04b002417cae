// The collections' indexed-collection interface: the count the collection's Count method gives,
// item i the member that its property i (or its Get) gives, and Undefined outside the members.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>
#include <string>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/enums/EnumerationIds.h"
#include "component/scripting/ProcessObjects.h"
#include "component/support/ContextCalls.h"
#include "core/CollectionInterfaces.h"
#include "core/LocalWString.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

using test::callMethod;
using test::readProperty;

class IndexedCollectionsTest : public testing::ComponentProcessTest {
protected:
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        document = newTabraDocument();
        ASSERT_TRUE(document);
        context = core::query<core::IContext>(document);
    }
    void TearDown() override
    {
        context.reset();
        document.reset();
        ComponentProcessTest::TearDown();
    }
    core::ComPtr<core::IContext> collection(const char16_t* property) { return test::contextOf(readProperty(*context, property)); }
    // A cell whose text is the name of a template parameter.
    void putParameter(int32_t row, std::u16string_view name)
    {
        ContentRecord r;
        r.setText(core::LocalWString(core::kNeutralLanguageKey, name));
        CellFormat format;
        format.setProperty(kPropFillType, 1);
        r.setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        document->setCellContent(row, 0, r);
        document->refreshViewsFromRow(row);
    }

    core::ComPtr<ITabraDocument> document;
    core::ComPtr<core::IContext> context;
};

std::u16string nameOf(const core::Value& item)
{
    const core::ComPtr<core::IContext> object = test::contextOf(item);
    return object ? readProperty(*object, u"Name").getString() : u"<no object>";
}

TEST_F(IndexedCollectionsTest, ItemsByPositionAreTheMembers)
{
    core::Value textType;
    createEnumValueManager(enums::kSpreadsheetDocumentDrawingTypeIds.manager)->valueFromCode(textType, kTextDrawing);
    for (const char16_t* name : {u"First", u"Second"}) {
        const core::Value drawing = callMethod(*collection(u"Drawings"), u"Add", {textType});
        test::writeProperty(*test::contextOf(drawing), u"Name", core::Value(name));
    }
    const std::pair<const char16_t*, const char16_t*> named[] = {{u"R1C1", u"Alpha"}, {u"R3C2", u"Beta"}};
    for (const auto& [address, name] : named)
        test::writeProperty(*test::contextOf(callMethod(*context, u"Area", {core::Value(address)})), u"Name", core::Value(name));
    putParameter(5, u"P1");
    putParameter(6, u"P2");
    test::writeProperty(*collection(u"Parameters"), u"P2", core::Value(core::Numeric(7)));

    struct Case {
        const char16_t* property;
        // The members in order: their names, or their values; with neither, what Get gives.
        std::vector<std::u16string> names;
        std::vector<core::Value> values;
    };
    const Case cases[] = {
        {u"Drawings", {u"First", u"Second"}, {}},
        // Named drawings are named areas too; the names are in order without regard to case.
        {u"Areas", {u"Alpha", u"Beta", u"First", u"Second"}, {}},
        {u"Parameters", {}, {core::Value(), core::Value(core::Numeric(7))}},
        {u"EmbeddedTables", {}, {}},
        // The selection the document keeps: its current cell.
        {u"SelectedAreas", {}, {}},
    };
    for (const Case& c : cases) {
        const std::string label = core::utf16_to_utf8(c.property);
        const core::ComPtr<core::IContext> members = collection(c.property);
        const core::ComPtr<core::IIndexedCollection> indexed = core::query<core::IIndexedCollection>(members);
        ASSERT_TRUE(indexed) << label;
        const int32_t count = indexed->getCount();
        EXPECT_TRUE(callMethod(*members, u"Count").equals(core::Value(core::Numeric(count)))) << label;
        if (!c.names.empty() || !c.values.empty()) {
            EXPECT_EQ(count, static_cast<int32_t>(std::max(c.names.size(), c.values.size()))) << label;
        }
        for (int32_t i = 0; i < count; ++i) {
            const core::Value item = indexed->getItem(i);
            if (!c.names.empty())
                EXPECT_EQ(nameOf(item), c.names[static_cast<size_t>(i)]) << label;
            else if (!c.values.empty())
                EXPECT_TRUE(item.equals(c.values[static_cast<size_t>(i)])) << label << " " << i;
            else
                EXPECT_EQ(nameOf(item), nameOf(callMethod(*members, u"Get", {core::Value(core::Numeric(i))}))) << label;
        }
        for (int32_t outside : {-1, count, std::numeric_limits<int32_t>::max()})
            EXPECT_TRUE(indexed->getItem(outside).isUndefined()) << label << " " << outside;
    }
}

}  // namespace
}  // namespace tabra

// Embedded tables through scripts: the collection of a document's placed tables (Add, Delete,
// Clear, Count, IndexOf, Find, Get with their refusals), a table's own properties (Area, Name)
// before its content's, and a table's list-stream form, with a content class of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/support/KeyedItems.h"
#include "component/support/CompactSwitchDocument.h"
#include "component/support/ContextCalls.h"
#include "component/support/ItemObjects.h"
#include "core/ContextDef.h"
#include "core/ContextImpl.h"
#include "core/ListStream.h"
#include "core/ListStreamPersist.h"
#include "model/table/IEmbeddedTableContent.h"
#include "model/table/IEmbeddedTablePlacement.h"

namespace tabra {
namespace {

using test::callMethod;
using test::ItemStandIn;
using test::readProperty;
using test::refusalOf;
using test::writeProperty;

// Drives embedded tables by member name, the way a script does, and drops to the model only for
// what scripts cannot reach. The fixture registers RowsContent under its class identifier, makes a
// document and holds its EmbeddedTables collection as a context; Add then creates the content from
// that identifier. Calls on a table go first to the table's own members and then to its content,
// so Rows and Twice show whether values really arrive there. Membership in the collection depends
// on a table's named area, which several tests remove to separate the collection from the
// document's own list.
constexpr GUID kRowsContentClass = core::guid("{7A4B0C11-5D2E-4F3A-8B6C-9D0E1F2A3B4C}");
// Differs from the class identifier only in its last digit. Add takes the class identifier; this
// one names the type of the finished value, and passing it to Add is one of the refused cases
// below.
constexpr GUID kRowsContentType = core::guid("{7A4B0C11-5D2E-4F3A-8B6C-9D0E1F2A3B4D}");

// A content with one property, Rows, and one method, Twice (Rows times two).
class RowsContent : public core::ObjectRoot,
                    public core::ObjectValueCore,
                    public core::ContextCore,
                    public core::IListStreamPersist,
                    public IEmbeddedTableContent {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        // A query reaches only the interfaces listed here. The member definitions are handed out
        // through getIContextDef instead.
        return core::findIn<IEmbeddedTableContent, core::IValue, core::IContext, core::IListStreamPersist>(this, iid);
    }
    const GUID* getTypeGuid() override { return &kRowsContentType; }
    int getNProps() override { return 1; }
    // Both language 0 and language 1 give the same word, so a test may use Rows under either. A
    // table's own properties do differ by language, as Area and Имя show.
    const char16_t* getPropName(int i, int language) override { return i == 0 && language < 2 ? u"Rows" : nullptr; }
    bool isPropReadable(int i) override { return i == 0; }
    bool isPropWritable(int i) override { return i == 0; }
    // The lookup walks this object's own names through the uncached helper, so getNProps and
    // getPropName are the only place a property has to be declared.
    int findProp(std::u16string_view name) override { return core::ContextDefNoncached::findProp(*this, name); }
    int getNMethods() override { return 1; }
    const char16_t* getMethodName(int m, int) override { return m == 0 ? u"Twice" : nullptr; }
    int getNParams(int) override { return 0; }
    bool isParamIn(int, int) override { return true; }
    bool isParamOut(int, int) override { return false; }
    bool getParamDefValue(int, int, core::GenericValue*) override { return false; }
    bool hasRetVal(int m) override { return m == 0; }
    int findMethod(std::u16string_view name) override { return core::ContextDefNoncached::findMethod(*this, name); }
    core::IContextDef* getIContextDef() override { return this; }
    bool getPropVal(int i, core::GenericValue& out) override
    {
        if (i != 0) return false;
        out.setNumeric(core::Numeric(rows));
        return true;
    }
    // A wrong index or a value that is not a number is answered with false and leaves rows
    // untouched; nothing is thrown from here.
    bool setPropVal(int i, const core::GenericValue& value) override
    {
        if (i != 0 || !value.isNumber()) return false;
        rows = value.getNumeric().toInt();
        return true;
    }
    bool call(int m, core::GenericValue* result, const core::ArgumentList&) override
    {
        if (m != 0) return false;
        // The result pointer may be null when the caller has no use for the value, so it is tested
        // before it is written.
        if (result) result->setNumeric(core::Numeric(rows * 2));
        return true;
    }
    GUID getPersistClassId() override { return kRowsContentClass; }
    // Saving writes one integer and loadFromListStream reads one back. The two must stay in step,
    // since the copy test carries Rows through this pair.
    void persistSave(core::ListOutStream& out, bool) override { out.putInt(rows); }
    void loadFromListStream(core::ListInStream& in) override { rows = in.getInt(); }
    void setTable(IUnknown* shownBy) override { table = shownBy; }
    bool allowsCopy() override { return true; }

    int32_t rows = 0;
    // A plain pointer, so the content does not keep its table alive. It may be followed only while
    // that table exists.
    IUnknown* table = nullptr;
};

class EmbeddedTablesTest : public testing::ComponentProcessTest {
protected:
    // The base set-up comes first because the class is registered with its process, and the class
    // must be known before a test calls Add. switchable points into the document made here and is
    // usable only as long as document is held.
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        process.registerClass({.clsid = kRowsContentClass, .creator = core::creator_plain_only<RowsContent>});
        document = test::newCompactSwitchDocument(switchable);
        ASSERT_TRUE(document);
        tables = test::contextOf(readProperty(*core::query<core::IContext>(document), u"EmbeddedTables"));
        ASSERT_TRUE(tables);
    }
    // The collection and the document are released before the base takes down the process they
    // were made in.
    void TearDown() override
    {
        tables.reset();
        document.reset();
        ComponentProcessTest::TearDown();
    }
    static core::Value type(const GUID& id)
    {
        core::Value value;
        value.setType(id);
        return value;
    }
    // Both arguments are passed even when no area is wanted: an undefined second value stands for
    // a missing area.
    core::Value add(core::Value area = core::Value()) { return callMethod(*tables, u"Add", {type(kRowsContentClass), area}); }
    // One cell, given as a rectangle whose first and last row and column coincide. Rows and
    // columns count from 0, so rect(2, 3) is the third row and the fourth column.
    AreaRef rect(int32_t top, int32_t left) { return AreaRef::makeRect(top, left, top, left, document->getDefaultColumnSet()); }
    static core::Value number(int64_t n) { return core::Value(core::Numeric(n)); }
    std::u16string nameOf(const core::Value& table) { return readProperty(*test::contextOf(table), u"Name").getString(); }

    test::StandInMakers makers;
    test::CompactSwitchDocument* switchable = nullptr;
    core::ComPtr<ITabraDocument> document;
    core::ComPtr<core::IContext> tables;
};

// Adds one table without an area and one at a given cell, then reaches both by name, by index and
// as properties of the collection. Names are compared as literals here, so the language is fixed
// first; indexes count from 0 while the generated names count from 1.
TEST_F(EmbeddedTablesTest, AddedTablesAreNumberedAndFoundWithoutRegardToCase)
{
    testing::LanguageScope scope(core::kLanguageEnglish);
    const core::Value first = add();
    const core::Value second = add(core::Value(core::query<core::IValue>(test::makeRangeStandIn(*document, rect(2, 3))).get()));
    EXPECT_EQ(nameOf(first), u"Table1");
    EXPECT_EQ(nameOf(second), u"Table2");
    EXPECT_EQ(callMethod(*tables, u"Count").getNumeric(), core::Numeric(2));
    EXPECT_EQ(callMethod(*tables, u"Find", {core::Value(u"table2")}).getIValue(), second.getIValue());
    // Find also answers to its Russian name under the English scope. The text "Table" is only the
    // beginning of both names, and a partial match gives an undefined value, not a refusal.
    EXPECT_TRUE(callMethod(*tables, u"Найти", {core::Value(u"Table")}).isUndefined());
    EXPECT_EQ(callMethod(*tables, u"Get", {number(0)}).getIValue(), first.getIValue());
    EXPECT_EQ(callMethod(*tables, u"IndexOf", {second}).getNumeric(), core::Numeric(1));
    EXPECT_EQ(readProperty(*tables, u"TABLE1").getIValue(), first.getIValue());
    // A table's name can be read as a property of the collection but not assigned to.
    EXPECT_FALSE(writeProperty(*tables, u"Table1", second));
    // Without an area the table stands at the first cell; with one, at its top-left cell.
    EXPECT_TRUE(AreaRef::equals(ItemStandIn::of(readProperty(*test::contextOf(first), u"Area")).area, rect(0, 0)));
    EXPECT_TRUE(AreaRef::equals(ItemStandIn::of(readProperty(*test::contextOf(second), u"Область")).area, rect(2, 3)));
}

// Looks tables up through the keyed form of the collection. The class of key and value pairs is
// registered first, because the result of a lookup is such a pair.
TEST_F(EmbeddedTablesTest, AKeyNamesATableAsFindDoes)
{
    core::register_key_value_pair(process);
    testing::LanguageScope scope(core::kLanguageEnglish);
    const core::Value first = add();
    const auto found = test::itemByKey(tables.get(), core::Value(u"table1"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->item.getIValue(), first.getIValue());
    // The pair carries the key as it was asked for, in lower case, and not the table's own
    // spelling Table1.
    EXPECT_EQ(found->key.getString(), u"table1");
    EXPECT_FALSE(test::itemByKey(tables.get(), core::Value(u"Table2")));
    EXPECT_EQ(core::query<core::IKeyedCollection>(tables)->getCount(), 1);
}

TEST_F(EmbeddedTablesTest, ATableShowsItsOwnPropertiesThenItsContents)
{
    const core::ComPtr<core::IContext> table = test::contextOf(add());
    // Two properties of the table, Area and Name, plus the one of its content. The content's
    // property 0 is therefore the table's property 2, which the read by index below relies on.
    ASSERT_EQ(table->getNProps(), 3);
    EXPECT_EQ(std::u16string(table->getPropName(0, 0)), u"Area");
    EXPECT_EQ(std::u16string(table->getPropName(1, 1)), u"Имя");
    EXPECT_EQ(std::u16string(table->getPropName(2, 0)), u"Rows");
    EXPECT_FALSE(table->isPropWritable(0));
    EXPECT_TRUE(writeProperty(*table, u"rows", number(21)));
    EXPECT_EQ(readProperty(*table, u"Rows").getNumeric(), core::Numeric(21));
    core::GenericValue direct;
    EXPECT_TRUE(table->getPropVal(2, direct));
    EXPECT_EQ(direct.getNumeric(), core::Numeric(21));
    EXPECT_EQ(callMethod(*table, u"Twice").getNumeric(), core::Numeric(42));
    // The content knows the table that shows it.
    const core::ComPtr<IEmbeddedTableIdentity> identity = core::query<IEmbeddedTableIdentity>(table);
    // The downcast holds because every table in this test has a RowsContent. The references made
    // by the queries end with this statement; the pointer stays good since the table still holds
    // its content.
    auto* content = static_cast<RowsContent*>(static_cast<IEmbeddedTableContent*>(
        core::query<IEmbeddedTableContent>(identity->getContent()).get()));
    // Both sides are asked for IUnknown before comparing, because pointers to different interfaces
    // of one object need not be equal.
    EXPECT_EQ(core::query<IUnknown>(content->table).get(), core::query<IUnknown>(table).get());
}

// Tries names on the second table while the first keeps its own. The flag in Case says whether the
// rename is accepted, unlike the outer variable of the same name, which holds the name already in
// use.
TEST_F(EmbeddedTablesTest, ARenameTakesOnlyAFreeValidName)
{
    const core::Value first = add();
    const core::Value second = add();
    const core::ComPtr<core::IContext> table = test::contextOf(second);
    const std::u16string taken = nameOf(first);
    struct Case {
        std::u16string name;
        bool taken;
    };
    // In order: the first table's name in capitals, which clashes because case does not count; a
    // leading digit; an empty name; a space inside; and a free valid name.
    const Case cases[] = {{core::to_upper(taken), false}, {u"1st", false}, {u"", false}, {u"two words", false}, {u"Orders", true}};
    for (const Case& c : cases) {
        // Read anew in each round, so a refused rename is compared with the name that stood just
        // before it.
        const std::u16string before = nameOf(second);
        EXPECT_EQ(writeProperty(*table, u"Name", core::Value(c.name)), c.taken) << core::utf16_to_utf8(c.name);
        EXPECT_EQ(nameOf(second), c.taken ? c.name : before);
    }
    EXPECT_EQ(nameOf(second), u"Orders");
    EXPECT_EQ(nameOf(first), taken);
}

// Takes three tables out of the collection in different ways: by Delete, by removing the named
// area, and by Clear. The counts go 3, 2, 1, 0, and a lost member gives -1 or an undefined value
// instead of an error.
TEST_F(EmbeddedTablesTest, RemovedAndUnplacedTablesAreNoMembers)
{
    const core::Value first = add();
    const core::Value second = add();
    const core::Value third = add();
    callMethod(*tables, u"Delete", {first});
    EXPECT_EQ(callMethod(*tables, u"Count").getNumeric(), core::Numeric(2));
    EXPECT_EQ(callMethod(*tables, u"IndexOf", {first}).getNumeric(), core::Numeric(-1));
    // A table whose named area is gone stays in the document's list but is no member.
    const core::ComPtr<EmbeddedTable> model = core::query<EmbeddedTable>(second.getIValue());
    ASSERT_TRUE(document->removeNamedArea(model->getAreaName()));
    // Still three: the deleted first table and the unplaced second one both remain in the
    // document's list. Code that walks this list has to check placement itself.
    EXPECT_EQ(document->getEmbeddedTables().size(), 3u);
    EXPECT_EQ(callMethod(*tables, u"Count").getNumeric(), core::Numeric(1));
    // Indexes count placed tables only, so the third table has moved up to index 0.
    EXPECT_EQ(callMethod(*tables, u"Get", {number(0)}).getIValue(), third.getIValue());
    EXPECT_TRUE(callMethod(*tables, u"Find", {core::Value(model->getName())}).isUndefined());
    EXPECT_TRUE(readProperty(*test::contextOf(second), u"Area").isUndefined());
    // A table of another document changes nothing.
    const core::ComPtr<ITabraDocument> other = newTabraDocument();
    const core::ComPtr<core::IContext> otherTables = test::contextOf(readProperty(*core::query<core::IContext>(other), u"EmbeddedTables"));
    const core::Value stranger = callMethod(*otherTables, u"Add", {type(kRowsContentClass), core::Value()});
    // Deleting a table of another document passes without a refusal, which is why both counts are
    // checked afterwards.
    callMethod(*tables, u"Delete", {stranger});
    EXPECT_EQ(callMethod(*tables, u"Count").getNumeric(), core::Numeric(1));
    callMethod(*tables, u"Clear");
    EXPECT_EQ(callMethod(*tables, u"Count").getNumeric(), core::Numeric(0));
    EXPECT_EQ(callMethod(*otherTables, u"Count").getNumeric(), core::Numeric(1));
}

TEST_F(EmbeddedTablesTest, WrongArgumentsAndCompactModeAreRefused)
{
    // One table exists, so index 1 in the cases below is the first index past the end.
    add();
    const core::ComPtr<ITabraDocument> other = newTabraDocument();
    const core::Value otherArea(core::query<core::IValue>(test::makeRangeStandIn(*other, rect(0, 0))).get());
    // The number is the position of the offending argument, counted from 0: type0 blames the first
    // argument, type1 the second.
    const std::u16string type0 = test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 0);
    const std::u16string type1 = test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 1);
    struct Case {
        const char16_t* method;
        std::vector<core::Value> arguments;
        std::u16string refusal;
    };
    // A value of the wrong type is not converted: the text "0" is refused as an index by type,
    // while the number 1 has the right type and is refused by range.
    const Case cases[] = {
        {u"Add", {core::Value(u"Rows")}, type0},
        {u"Add", {type(kRowsContentClass), otherArea}, type1},
        {u"Add", {type(kRowsContentClass), number(1)}, type1},
        // A type that makes no content.
        {u"Add", {type(kRowsContentType)}, type0},
        {u"Delete", {number(0)}, type0},
        {u"IndexOf", {core::Value(u"Table1")}, type0},
        {u"Get", {number(1)}, test::platformText("IDS_COLLECTION_BAD_INDEX")},
        {u"Get", {core::Value(u"0")}, type0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusalOf([&] { callMethod(*tables, c.method, c.arguments); }), c.refusal) << core::utf16_to_utf8(c.method);
    EXPECT_EQ(callMethod(*tables, u"Count").getNumeric(), core::Numeric(1));
    switchable->compact = true;
    const std::u16string compact = test::componentText("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
    // Reading still works in compact mode. Delete needs a real member here, so that the mode is
    // the only ground for refusing it.
    const core::Value table = callMethod(*tables, u"Get", {number(0)});
    EXPECT_EQ(refusalOf([&] { add(); }), compact);
    EXPECT_EQ(refusalOf([&] { callMethod(*tables, u"Delete", {table}); }), compact);
    EXPECT_EQ(refusalOf([&] { callMethod(*tables, u"Clear"); }), compact);
    EXPECT_EQ(callMethod(*tables, u"Count").getNumeric(), core::Numeric(1));
}

// Resizes a table from 1 by 1 to 3 by 3 and then to 2 by 3, reading the letters around it to see
// which cells moved. setSize takes columns first, then rows.
TEST_F(EmbeddedTablesTest, ANewSizeInsertsAndDeletesAtTheRightAndBottomEdges)
{
    // Cells a to f stand around the cell (1, 1) that the table covers.
    document->setFromTabSeparatedText(u"a\tb\tc\nd\tT\te\nf\t\t");
    const core::Value added = add(core::Value(core::query<core::IValue>(test::makeRangeStandIn(*document, rect(1, 1))).get()));
    const core::ComPtr<IEmbeddedTablePlacement> placement = core::query<IEmbeddedTablePlacement>(added.getIValue());
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->getOwnerDocument(), document.get());
    // The cells as tab-separated text, without the tabs that end a line.
    const auto text = [&] {
        std::u16string out;
        document->getTabSeparatedText(out, false);
        std::u16string lines;
        // The bound includes out.size(), so the text after the last line break is taken as a line
        // too. Each line ends in a bar, and the starting cells read as a, b, c | d, T, e | f |.
        for (size_t start = 0; start <= out.size();) {
            size_t end = out.find(u'\n', start);
            if (end == std::u16string::npos) end = out.size();
            std::u16string line = out.substr(start, end - start);
            while (!line.empty() && line.back() == u'\t') line.pop_back();
            lines += line + u"|";
            start = end + 1;
        }
        return lines;
    };
    const auto area = [&] {
        core::Rect r;
        placement->getArea(r);
        // Edges in the order left, top, right, bottom, both ends included, so a single cell at (1,
        // 1) gives 1, 1, 1, 1.
        return std::vector<int32_t>{r.left, r.top, r.right, r.bottom};
    };
    EXPECT_EQ(area(), (std::vector<int32_t>{1, 1, 1, 1}));
    const std::u16string before = text();
    EXPECT_TRUE(placement->setSize(1, 1));
    EXPECT_EQ(text(), before);
    // Two more columns within the area's row, two more whole rows below it.
    EXPECT_TRUE(placement->setSize(3, 3));
    // Only e moves right, from column 2 to column 4, since columns are inserted in the area's row
    // alone; c above it stays. The letter f moves down from row 2 to row 4.
    EXPECT_EQ(text(), u"a\tb\tc|d\tT\t\t\te|||f|");
    EXPECT_EQ(area(), (std::vector<int32_t>{1, 1, 3, 3}));
    // One column less: the last column of the area goes, within the area's rows only.
    EXPECT_TRUE(placement->setSize(2, 3));
    EXPECT_EQ(text(), u"a\tb\tc|d\tT\t\te|||f|");
    EXPECT_EQ(area(), (std::vector<int32_t>{1, 1, 2, 3}));
    // Sizes that cannot be are refused before anything changes.
    for (const auto& [columns, rows] : {std::pair{0, 1}, std::pair{1, -2}, std::pair{1 << 21, 1}})
        EXPECT_NE(refusalOf([&] { placement->setSize(columns, rows); }), u"<no error>");
    // Zero columns, -2 rows and 1 << 21 = 2097152 columns have each been refused, and the edges
    // are still those of the last accepted size.
    EXPECT_EQ(area(), (std::vector<int32_t>{1, 1, 2, 3}));
    // Not placed: no area, no resizing.
    ASSERT_TRUE(document->removeNamedArea(core::query<EmbeddedTable>(added.getIValue())->getAreaName()));
    EXPECT_EQ(area(), (std::vector<int32_t>{-1, -1, -1, -1}));
    // A table without a place answers false, whereas an impossible size raises an error.
    EXPECT_FALSE(placement->setSize(2, 2));
}

// Copies a table whose Rows and Name differ from their defaults, so that values lost on the way
// would show. The copy keeps the same name and area name; neither is made unique.
TEST_F(EmbeddedTablesTest, ACopyThroughTheListStreamKeepsNamesAndContent)
{
    const core::Value added = add();
    writeProperty(*test::contextOf(added), u"Rows", number(17));
    writeProperty(*test::contextOf(added), u"Name", core::Value(u"Orders"));
    const core::ComPtr<EmbeddedTable> table = core::query<EmbeddedTable>(added.getIValue());
    ASSERT_TRUE(table->canCopy());
    core::ComPtr<EmbeddedTable> copy;
    ASSERT_TRUE(document->copyEmbeddedTable(table.get(), copy));
    EXPECT_EQ(copy->getName(), u"Orders");
    EXPECT_EQ(copy->getAreaName(), table->getAreaName());
    const core::ComPtr<core::IContext> copied = core::query<core::IContext>(copy);
    EXPECT_EQ(readProperty(*copied, u"Rows").getNumeric(), core::Numeric(17));
    // Equal values are not enough: the copy must have a content object of its own, or a change to
    // one table would show in the other.
    EXPECT_NE(core::query<IEmbeddedTableIdentity>(copy)->getContent().get(),
              core::query<IEmbeddedTableIdentity>(table)->getContent().get());
}

}  // namespace
}  // namespace tabra

// Embedded tables in the document's XML form, with a table class of the test's own whose content
// is a document: tables and the named items that place them read back equal to their source and
// write the same bytes again, a table inside a table's document included; xmllint counts them; a
// table that cannot be copied is left out with its named item, one whose content has no registered
// type keeps its place without its content; damaged forms raise their errors and leave the
// document as it was, and tables nested deeper than the form allows are refused on both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "core/ContextImpl.h"
#include "core/ListStreamPersist.h"
#include "core/PeerEquality.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/PeerOracle.h"
#include "model/area/NamedAreas.h"
#include "model/sheet/ColumnSet.h"
#include "model/services/ComponentServices.h"
#include "model/table/EmbeddedTable.h"
#include "model/table/IEmbeddedTableContent.h"
#include "model/zedo/ZedoDocumentXml.h"
#include "model/zedo/ZedoLimits.h"
#include "model/zedo/ZedoText.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "xml2/XmlException.h"
#include "xml2/ZedoException.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoTypes.h"

namespace tabra {
namespace {

// Writes documents with embedded tables to XML, reads them back and compares both the models and
// the bytes. The content class holds a whole document, and its value type writes that document as
// the children of the table element, so a table inside a table runs through the same code again.
// The fixture has to register the content class, the value types and the table classes before a
// form is written or read. Damaged forms are made by editing the text of a good one, and xmllint
// counts elements independently of the reader.
constexpr GUID kSheetContentClass = core::guid("{3E0D5C2A-7B41-4F86-9A13-5C7E2B9D0F61}");
// The type under which the content is written and read, as opposed to the class identifier from
// which the object is created. They differ only in the last digit.
constexpr GUID kSheetContentType = core::guid("{3E0D5C2A-7B41-4F86-9A13-5C7E2B9D0F62}");
// A type no embedded-table class is registered with.
constexpr GUID kUnregisteredType = core::guid("{3E0D5C2A-7B41-4F86-9A13-5C7E2B9D0F63}");
// A registered type whose values are not table contents.
constexpr GUID kPlainType = core::guid("{3E0D5C2A-7B41-4F86-9A13-5C7E2B9D0F64}");

// A table content holding a document of its own; two are equal when their documents are.
class SheetContent : public core::ObjectRoot,
                     public core::ObjectValueCore,
                     public core::IListStreamPersist,
                     public core::IPeerEquality,
                     public IEmbeddedTableContent {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IEmbeddedTableContent, core::IValue, core::IListStreamPersist, core::IPeerEquality>(this, iid);
    }
    // The document is made while the object is being created, and creation fails without it, so
    // the other methods use sheet without testing it.
    HRESULT finalConstruct() override
    {
        sheet = newTabraDocument();
        return sheet ? S_OK : E_FAIL;
    }
    // Valid only for a content that really is a SheetContent, since the cast is unchecked. The
    // reference made by the query is dropped on return, so the caller must keep the content alive
    // by other means.
    static SheetContent& of(IUnknown* content)
    {
        return static_cast<SheetContent&>(*core::query<IEmbeddedTableContent>(content).get());
    }
    // Gives the address of the object's own field, which lets a test change the type of a single
    // content after it was made.
    const GUID* getTypeGuid() override { return &type; }
    GUID getPersistClassId() override { return kSheetContentClass; }
    // Nothing goes through the list stream; in these tests the document travels only in the XML
    // form.
    void persistSave(core::ListOutStream&, bool) override {}
    void loadFromListStream(core::ListInStream&) override {}
    // The peer must be a SheetContent as well. The comparison is passed on to the two documents,
    // so tables nested inside them are compared in turn.
    bool isEqualTo(IUnknown* peer, uint64_t a, uint64_t b) override
    {
        return core::query<core::IPeerEquality>(sheet)->isEqualTo(of(peer).sheet.get(), a, b);
    }
    void setTable(IUnknown*) override {}
    // Answered from a field, so a test can make a single table impossible to copy.
    bool allowsCopy() override { return copyable; }

    core::ComPtr<ITabraDocument> sheet;
    GUID type = kSheetContentType;
    bool copyable = true;
};

// The ZEDO type of the contents: the content's document as the element's children.
class SheetTableType : public core::ObjectRoot, public ::zedo::IZedoValueType {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<::zedo::IZedoValueType>(this, iid); }
    GUID typeId() override { return kSheetContentType; }
    std::u16string typeName() override { return u"SheetTable"; }
    std::u16string typeNamespace() override { return std::u16string(::zedo::kSpreadsheetNamespace); }
    // The content's document writes itself into the element already open, with the caller's
    // serializer and context. Tables in that document come back to this method, one level deeper
    // each time.
    void writeValue(const core::Value& value, IUnknown* serializer, xml2::IXmlWriter& writer, IUnknown* context) override
    {
        SheetContent::of(value.getIValue()).sheet->writeZEDO(serializer, &writer, context, false, true, false, true, true);
    }
    void readValue(IUnknown* serializer, xml2::IXmlReader& reader, IUnknown* context, core::Value& out) override
    {
        // Created through the process by class identifier, so the registered creator runs and the
        // content gets its empty document.
        const core::ComPtr<IUnknown> made = core::current_process()->createObject<IUnknown>(kSheetContentClass);
        SheetContent& content = SheetContent::of(made.get());
        // An element without children skips the reading and leaves the content with the empty
        // document it was created with.
        if (zedo::enterChildren(reader)) {
            content.sheet->readZEDO(serializer, &reader, context, true, true);
            zedo::nextChild(reader);
        }
        // The local reference keeps the content alive until this line; after it, the value handed
        // out is what holds the object.
        out = core::Value(static_cast<core::IValue*>(&content));
    }
};

// A registered type that reads a value which is no table content.
class PlainType : public core::ObjectRoot, public ::zedo::IZedoValueType {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<::zedo::IZedoValueType>(this, iid); }
    GUID typeId() override { return kPlainType; }
    std::u16string typeName() override { return u"Plain"; }
    std::u16string typeNamespace() override { return std::u16string(::zedo::kSpreadsheetNamespace); }
    // Never needed for output: the elements of this type used below are typed into the form as
    // text.
    void writeValue(const core::Value&, IUnknown*, xml2::IXmlWriter&, IUnknown*) override {}
    void readValue(IUnknown*, xml2::IXmlReader& reader, IUnknown*, core::Value& out) override
    {
        // The callback accepts no child name; the call is there to take the reader through the
        // element.
        zedo::readChildren(reader, [](std::u16string_view) { return false; });
        // A plain number is enough here, because it holds no object that could serve as a table
        // content.
        out = core::Value(core::Numeric(1));
    }
};

// Tells the environment which value type belongs to which content class. Both fields can be
// changed after construction, so the fixture uses the same provider for a second pairing.
class TableClass : public core::ObjectRoot, public IEmbeddedTableClassProvider {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IEmbeddedTableClassProvider>(this, iid); }
    void describeClass(EmbeddedTableClassInfo& info) override
    {
        info.classId = classId;
        info.valueTypeId = valueTypeId;
    }
    GUID classId = kSheetContentClass;
    GUID valueTypeId = kSheetContentType;
};

// An XPath step that matches an element by namespace and local name, because the xmllint call
// binds no prefixes. It uses double quotes only, as count puts the whole path between single
// quotes.
std::string sd(const std::string& name)
{
    return "*[namespace-uri()=\"" + core::utf16_to_utf8(::zedo::kSpreadsheetNamespace) + "\" and local-name()=\"" + name + "\"]";
}

// Registers everything the form needs and offers helpers for building, writing, reading and
// counting. Platform services supply the type factory that SetUp asks for, so they are registered
// through registerServices.
class EmbeddedTableZedoFormTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        process.registerClass({.clsid = kSheetContentClass, .creator = core::creator_plain_only<SheetContent>});
        ::zedo::IZedoFactory* factory = process.getService<::zedo::IZedoFactory>();
        ASSERT_TRUE(factory);
        // Two types under the same namespace: SheetTable, which yields a table content, and Plain,
        // which yields a number.
        factory->registerType(core::ComPtr<::zedo::IZedoValueType>(new core::Object<SheetTableType>()).get());
        factory->registerType(core::ComPtr<::zedo::IZedoValueType>(new core::Object<PlainType>()).get());
        IComponentServices* services = getTabraEnvironment();
        ASSERT_TRUE(services);
        services->addEmbeddedTableClass(core::ComPtr<IEmbeddedTableClassProvider>(new core::Object<TableClass>()).get());
        const core::ComPtr<TableClass> plain(new core::Object<TableClass>());
        // The same content class is paired with the plain type as well. That makes Plain an
        // accepted table type, so reading it gets as far as a value that is no content, instead of
        // failing on the type.
        plain->valueTypeId = kPlainType;
        services->addEmbeddedTableClass(plain.get());
    }
    void TearDown() override
    {
        // The path is empty unless count has run. The file is kept until here because a test may
        // run xmllint on it again after counting.
        if (!path_.empty()) std::filesystem::remove(path_);
        ComponentProcessTest::TearDown();
    }

    // A new table of the document at the cell, named, whose content's document holds a text.
    static SheetContent& addTable(ITabraDocument& document, int32_t row, int32_t column, std::u16string_view text)
    {
        const core::ComPtr<EmbeddedTable> table = document.insertEmbeddedTable(
            kSheetContentClass, AreaRef::makeRect(row, column, row, column, document.getDefaultColumnSet()));
        EXPECT_TRUE(table);
        // Numbers are added to the base name in the order of the calls, giving Sheet1, Sheet2 and
        // so on within one document.
        document.assignUniqueEmbeddedTableName(table.get(), u"Sheet");
        // The reference returned stays good while the document keeps the table, so callers can go
        // on to change the content or nest another table in it.
        SheetContent& content = SheetContent::of(core::query<IEmbeddedTableIdentity>(table)->getContent().get());
        content.sheet->setFromTabSeparatedText(std::u16string(text).c_str());
        return content;
    }
    static std::string xmlOf(ITabraDocument& document)
    {
        const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        zedo::writeDocumentXml(document, nullptr, *stream);
        // Writing leaves the position at the end of the stream, so without going back the read
        // would find nothing.
        stream->seek(0, core::SeekOrigin::Begin);
        // At most 1 << 26 = 67108864 bytes are read, far above the size of the forms made here.
        const std::vector<uint8_t> bytes = core::read_all(*stream, 1 << 26);
        return std::string(bytes.begin(), bytes.end());
    }
    static void readXml(ITabraDocument& document, const std::string& xml)
    {
        const core::ComPtr<core::IByteStream> stream = core::create_memory_stream(std::vector<uint8_t>(xml.begin(), xml.end()));
        zedo::readDocumentXml(document, nullptr, *stream);
    }
    // The ZEDO error code of reading the form into the document, 0 when it reads.
    static int32_t readCode(ITabraDocument& document, const std::string& xml)
    {
        // Only the form's own exception is turned into a code. Any other exception passes through
        // and fails the test.
        try {
            readXml(document, xml);
        } catch (const ::zedo::ZEDOException& e) {
            return e.code();
        }
        return 0;
    }
    // Writes the form to a file and returns the number of matches as text. Each call replaces the
    // file, which then holds the form last counted.
    std::string count(const std::string& xml, const std::string& path)
    {
        // The process number in the name keeps test processes that run at the same time from
        // overwriting each other's file.
        path_ = std::filesystem::temp_directory_path() / ("embedded-table-form-" + std::to_string(getpid()) + ".xml");
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before xmllint opens it.
        std::ofstream(path_, std::ios::binary) << xml;
        std::string out = test::commandOutput("xmllint --xpath 'count(" + path + ")' '" + path_.string() + "'");
        while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
        return out;
    }
    // The names of the placed tables in the order of their names (tables are numbered in the order
    // of their area names, which are made of new identifiers).
    static std::vector<std::u16string> tableNames(ITabraDocument& document)
    {
        // Tables without a place are left out, and sorting makes the result independent of the
        // list's order.
        std::vector<std::u16string> names;
        for (const core::ComPtr<EmbeddedTable>& table : document.getEmbeddedTables())
            if (document.isEmbeddedTablePlaced(table.get())) names.push_back(table->getName());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The table of the name and its content; null when it has none.
    static core::ComPtr<EmbeddedTable> tableNamed(ITabraDocument& document, std::u16string_view name)
    {
        // Searches the whole list, unplaced tables included, and takes the first match. A missing
        // name is recorded as a failure and gives null, so callers test the result before using
        // it.
        for (const core::ComPtr<EmbeddedTable>& table : document.getEmbeddedTables())
            if (table->getName() == name) return table;
        ADD_FAILURE() << "no table " << core::utf16_to_utf8(name);
        return nullptr;
    }
    // Null has two causes: no such table, which has already been recorded as a failure, or a table
    // without a content, which some tests expect.
    static core::ComPtr<IUnknown> contentOf(ITabraDocument& document, std::u16string_view name)
    {
        const core::ComPtr<EmbeddedTable> table = tableNamed(document, name);
        return table ? core::query<IEmbeddedTableIdentity>(table)->getContent() : nullptr;
    }
    // The text is also empty when the table has no content. Two missing contents would therefore
    // compare equal, which is why the tests check for a text that is not empty as well.
    static std::u16string sheetTextOf(ITabraDocument& document, std::u16string_view name)
    {
        const core::ComPtr<IUnknown> content = contentOf(document, name);
        std::u16string text;
        if (content) SheetContent::of(content.get()).sheet->getTabSeparatedText(text, false);
        return text;
    }

    std::filesystem::path path_;
};

// Builds two tables, a third inside the second one's document, and an ordinary named area beside
// them. The form is checked three ways: as a model equal to the source, as the same bytes when
// written again, and by element counts.
TEST_F(EmbeddedTableZedoFormTest, TablesAndTheirNamedItemsReadBackEqualAndWriteTheSameBytes)
{
    const core::ComPtr<ITabraDocument> source = newTabraDocument();
    source->setFromTabSeparatedText(u"a\tb\nc\td");
    addTable(*source, 3, 1, u"first");
    SheetContent& second = addTable(*source, 5, 2, u"second\tsheet");
    addTable(*second.sheet, 1, 1, u"inner");
    // An ordinary named area shares the list of named items with the tables, so the count by type
    // below must pass over it.
    ASSERT_TRUE(source->addNamedArea(u"Block", NamedAreaRef(AreaRef::makeRect(0, 0, 1, 1, source->getDefaultColumnSet())), 0, nullptr));
    const std::string xml = xmlOf(*source);

    const core::ComPtr<ITabraDocument> read = newTabraDocument();
    readXml(*read, xml);
    EXPECT_TRUE(test::areEqualPeers(*source, *read));
    EXPECT_EQ(xmlOf(*read), xml);
    // The inner table is not listed, because it belongs to the document inside Sheet2.
    EXPECT_EQ(tableNames(*read), (std::vector<std::u16string>{u"Sheet1", u"Sheet2"}));
    // The table's placement and its content came back.
    const core::ComPtr<EmbeddedTable> table = tableNamed(*read, u"Sheet2");
    ASSERT_TRUE(table);
    NamedAreaRef placed;
    ASSERT_TRUE(read->findNamedArea(table->getAreaName(), placed));
    // Sheet2 was placed at row 5, column 2; the rectangle gives left, top, right, bottom, hence 2,
    // 5, 2, 5.
    EXPECT_EQ(placed.area.normalizedRect(), (core::Rect{2, 5, 2, 5}));
    for (const char16_t* name : {u"Sheet1", u"Sheet2"}) {
        EXPECT_EQ(sheetTextOf(*read, name), sheetTextOf(*source, name));
        EXPECT_FALSE(sheetTextOf(*read, name).empty());
    }
    // Loading a form does not count as a change to the document.
    EXPECT_EQ(read->getChangeState(), 0u);

    // Matched by local name for the same reason as the elements: no prefix is bound for the type
    // attribute.
    const std::string typedAs = "@*[local-name()=\"type\"]";
    EXPECT_EQ(count(xml, "/" + sd("document") + "/" + sd("embeddedTable")), "2");
    // Counted anywhere in the form, which adds the inner table to the two directly under the root.
    EXPECT_EQ(count(xml, "//" + sd("embeddedTable")), "3");
    EXPECT_EQ(count(xml, "//" + sd("embeddedTable") + "/" + sd("table") + "[" + typedAs + "=\"SheetTable\"]"), "3");
    EXPECT_EQ(count(xml, "//" + sd("namedItem") + "[" + typedAs + "=\"NamedItemEmbeddedTable\"]"), "3");
    // Every named item of a table names the number of a table of its document.
    EXPECT_EQ(count(xml, "/" + sd("document") + "/" + sd("namedItem") + "/" + sd("embeddedTableID") + "[.=\"1\" or .=\"2\"]"), "2");
    // Numbers belong to one document, so the path stays directly under the root and leaves out the
    // number of the inner table.
    EXPECT_EQ(count(xml, "/" + sd("document") + "/" + sd("embeddedTable") + "/" + sd("id") + "[.=\"1\" or .=\"2\"]"), "2");
    // Relies on the file that the last count left behind, so it has to follow one for the same
    // form.
    EXPECT_EQ(test::runCommand("xmllint --noout '" + path_.string() + "'").status, 0);
}

// Makes three tables: Sheet1 refuses copying, Sheet2 has a type nobody registered, Sheet3 is
// whole. The form then holds two table elements and two named items but only one content.
TEST_F(EmbeddedTableZedoFormTest, TablesThatCannotBeWrittenWholeKeepTheNumbersOfTheOthers)
{
    const core::ComPtr<ITabraDocument> source = newTabraDocument();
    addTable(*source, 0, 0, u"kept out").copyable = false;
    addTable(*source, 1, 0, u"no type").type = kUnregisteredType;
    addTable(*source, 2, 0, u"written");
    const std::string xml = xmlOf(*source);
    EXPECT_EQ(count(xml, "//" + sd("embeddedTable")), "2");
    EXPECT_EQ(count(xml, "//" + sd("embeddedTable") + "/" + sd("table")), "1");
    EXPECT_EQ(count(xml, "//" + sd("namedItem")), "2");

    const core::ComPtr<ITabraDocument> read = newTabraDocument();
    readXml(*read, xml);
    // The table that cannot be copied is gone with its name; the one without a registered type
    // keeps its name and place, without a content.
    EXPECT_EQ(tableNames(*read), (std::vector<std::u16string>{u"Sheet2", u"Sheet3"}));
    EXPECT_FALSE(contentOf(*read, u"Sheet2"));
    // The text arrives under the right name, which shows that leaving out Sheet1 did not shift the
    // numbers that tie named items to tables.
    EXPECT_EQ(sheetTextOf(*read, u"Sheet3"), sheetTextOf(*source, u"Sheet3"));
    EXPECT_FALSE(sheetTextOf(*read, u"Sheet3").empty());
}

// Swaps the content for an element of type Plain, which is an accepted table type but yields a
// number. The form still reads; the table keeps its name and place and has no content, whereas an
// unknown type is an error.
TEST_F(EmbeddedTableZedoFormTest, AValueThatIsNoTableContentLeavesTheTableWithoutOne)
{
    const core::ComPtr<ITabraDocument> source = newTabraDocument();
    addTable(*source, 0, 0, u"content");
    std::string xml = xmlOf(*source);
    const size_t begin = xml.find("xsi:type=\"SheetTable\">");
    const size_t end = xml.find("</sd:table>");
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // The piece cut out runs from the type attribute to just before the closing tag, so the
    // children of the old content go with it.
    xml.replace(begin, end - begin, "xsi:type=\"Plain\">");
    const core::ComPtr<ITabraDocument> read = newTabraDocument();
    readXml(*read, xml);
    EXPECT_EQ(tableNames(*read), std::vector<std::u16string>{u"Sheet1"});
    EXPECT_FALSE(contentOf(*read, u"Sheet1"));
}

// Gives row 4 a column set of its own, places a table there, and reads the form once as written
// and once with an identifier that no set in it has.
TEST_F(EmbeddedTableZedoFormTest, ATableAreaOfAnUnknownColumnSetBelongsToTheDefaultSet)
{
    const core::ComPtr<ITabraDocument> source = newTabraDocument();
    const core::ComPtr<ColumnSet> second = ColumnSet::create();
    second->setUuid(core::guid("{5D2C7E90-1A3B-4C5D-8E6F-7A8B9C0D1E2F}"));
    second->setColumnCount(3);
    source->setColumnSetOfRow(4, second);
    // The helper passes an area of the default set, yet the written item carries the identifier of
    // the row's own set, as the search below requires. Placing a table thus takes the column set
    // of its rows.
    addTable(*source, 4, 1, u"content");
    const std::string xml = xmlOf(*source);
    const std::string known = "<sd:columnsID>{5D2C7E90-1A3B-4C5D-8E6F-7A8B9C0D1E2F}</sd:columnsID>";
    // The search starts at the table's named item, since the same identifier may stand elsewhere
    // in the form. The check that follows makes sure the match lies before the item ends.
    const size_t at = xml.find(known, xml.find("xsi:type=\"NamedItemEmbeddedTable\""));
    ASSERT_NE(at, std::string::npos);
    ASSERT_LT(at, xml.find("</sd:namedItem>"));
    std::string unknown = xml;
    unknown.replace(at, known.size(), "<sd:columnsID>{5D2C7E90-1A3B-4C5D-8E6F-000000000000}</sd:columnsID>");
    for (const bool isKnown : {true, false}) {
        SCOPED_TRACE(isKnown ? "known set" : "unknown set");
        const core::ComPtr<ITabraDocument> read = newTabraDocument();
        readXml(*read, isKnown ? xml : unknown);
        const core::ComPtr<EmbeddedTable> table = tableNamed(*read, u"Sheet1");
        ASSERT_TRUE(table);
        NamedAreaRef placed;
        ASSERT_TRUE(read->findNamedArea(table->getAreaName(), placed));
        const core::ComPtr<ColumnSet> owner = ColumnSet::from(placed.area.getOwner().get());
        ASSERT_TRUE(owner);
        // Exactly one of the two checks sees equal sides in each round: the area belongs to the
        // default set when the identifier is unknown, and to the second set when it is known.
        EXPECT_EQ(owner == read->getDefaultColumnSet(), !isKnown);
        EXPECT_EQ(owner->getUuid() == second->getUuid(), isKnown);
    }
}

// The children of the root element of a form.
std::string bodyOf(const std::string& xml)
{
    // Takes the text after the first tag that contains the word document and before the last
    // closing tag. This works only for a form whose first such tag is the root.
    const size_t begin = xml.find('>', xml.find("document")) + 1;
    return xml.substr(begin, xml.rfind("</") - begin);
}

// Each damaged form is read into a document that already holds the good one. The expected error
// must come, and the document must afterwards write the same bytes as before.
TEST_F(EmbeddedTableZedoFormTest, DamagedFormsRaiseTheirErrorAndLeaveTheDocumentUnchanged)
{
    const core::ComPtr<ITabraDocument> source = newTabraDocument();
    addTable(*source, 2, 1, u"content");
    const std::string xml = xmlOf(*source);

    // Tables one inside the other as deep as the form allows, and one deeper: the deepest form
    // that can be written, put into the table of a one-table form.
    const core::ComPtr<ITabraDocument> deepest = newTabraDocument();
    // A plain pointer is enough while going down: each inner document is held by its content, each
    // content by its table, and the outermost document by this test.
    ITabraDocument* level = deepest.get();
    for (int depth = 0; depth < zedo::kMaxValueDepth; ++depth) level = addTable(*level, 0, 0, u"level").sheet.get();
    const std::string deepestXml = xmlOf(*deepest);
    const core::ComPtr<ITabraDocument> check = newTabraDocument();
    // The deepest form still reads, so the failure of the deeper one comes from its one extra
    // level and not from the form itself.
    EXPECT_EQ(readCode(*check, deepestXml), 0);
    const size_t contentBegin = xml.find('>', xml.find("xsi:type=\"SheetTable\"")) + 1;
    const size_t contentEnd = xml.find("</sd:table>");
    // The body goes in without its root tags, because a table element holds the children of its
    // document directly. The surrounding table adds one level, which makes the depth the limit
    // plus one.
    const std::string tooDeep = xml.substr(0, contentBegin) + bodyOf(deepestXml) + xml.substr(contentEnd);

    const size_t namedBegin = xml.find("<sd:namedItem");
    // 15 is the length of the closing tag </sd:namedItem>, so the copy includes it.
    const std::string namedTable = xml.substr(namedBegin, xml.find("</sd:namedItem>") + 15 - namedBegin);
    std::string otherNamedTable = namedTable;
    // Text goes in right after the 9 characters of <sd:name>. With a different name, the second
    // item can clash only through the table number it shares with the first.
    otherNamedTable.insert(otherNamedTable.find("<sd:name>") + 9, "Other");
    // Declares the xsi prefix itself, so it can be put in anywhere. Its type is readable on its
    // own, and the error comes from being a second content.
    const std::string plainTable =
        "<sd:table xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"Plain\"/>";
    // Changes the first occurrence only. If the text is not there, a failure is recorded, since
    // the case would otherwise run on an undamaged form.
    const auto replaced = [&](const std::string& find, const std::string& replace) {
        std::string changed = xml;
        const size_t at = changed.find(find);
        EXPECT_NE(at, std::string::npos) << find;
        if (at != std::string::npos) changed.replace(at, find.size(), replace);
        return changed;
    };
    struct Case {
        const char* what;
        std::string form;
        int32_t code;
    };
    // The form has one table with number 1, so both 2 and 0 point to no table. Bad values, types
    // and references give code 11; an element that is not expected at its place gives 9.
    const Case cases[] = {
        {"unknown table type", replaced("xsi:type=\"SheetTable\"", "xsi:type=\"NoSuchTable\""), 11},
        {"a type that is no table type", replaced("xsi:type=\"SheetTable\"", "xsi:type=\"SpreadsheetDocument\""), 11},
        {"a table without a type", replaced(" xsi:type=\"SheetTable\"", ""), 11},
        {"two contents", replaced("</sd:embeddedTable>", plainTable + "</sd:embeddedTable>"), 11},
        {"tables nested too deep", tooDeep, 11},
        {"table number that no table has", replaced("<sd:embeddedTableID>1<", "<sd:embeddedTableID>2<"), 11},
        {"table number 0", replaced("<sd:embeddedTableID>1<", "<sd:embeddedTableID>0<"), 11},
        {"two named items of one table", replaced("</sd:namedItem>", "</sd:namedItem>" + otherNamedTable), 11},
        {"table number that is no number", replaced("<sd:embeddedTableID>1<", "<sd:embeddedTableID>x<"), 11},
        {"unknown child", replaced("<sd:id>1</sd:id>", "<sd:id>1</sd:id><sd:size>3</sd:size>"), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::ComPtr<ITabraDocument> target = newTabraDocument();
        // Loaded before the damaged form, so there is something to lose: a reader that cleared or
        // partly filled the document before failing would show in the bytes compared at the end.
        readXml(*target, xml);
        EXPECT_EQ(readCode(*target, c.form), c.code);
        EXPECT_EQ(xmlOf(*target), xml);
    }
}

TEST_F(EmbeddedTableZedoFormTest, TablesNestedDeeperThanTheFormAllowsAreNotWritten)
{
    const core::ComPtr<ITabraDocument> document = newTabraDocument();
    ITabraDocument* level = document.get();
    // The bound is inclusive, so this makes one table more than the limit; the loop in the
    // previous test stops exactly at it.
    for (int depth = 0; depth <= zedo::kMaxValueDepth; ++depth) level = addTable(*level, 0, 0, u"level").sheet.get();
    try {
        xmlOf(*document);
        // Reached only when writing raises nothing, which would mean that a form was produced that
        // the reader refuses.
        ADD_FAILURE() << "no error";
    } catch (const ::zedo::ZEDOException& e) {
        EXPECT_EQ(e.code(), ::zedo::ZEDOException::kInvalidValue);
    }
}

}  // namespace
}  // namespace tabra

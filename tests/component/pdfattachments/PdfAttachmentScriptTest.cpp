// The attachment objects of PDF/A-3 export as scripts use them: the collection's Add, IndexOf,
// Count, Get, Find and for-each, the checks of arguments and property values, and the inner
// interfaces the export reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "core/BinaryDataValue.h"
#include "core/Numeric.h"
#include "model/interface/IPdfAttachments.h"
#include "model/services/ServiceAccess.h"
#include "services/PlatformServices.h"
#include "component/support/ContextCalls.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;
using tabra::test::callMethod;
using tabra::test::contextOf;
using tabra::test::parameterText;
using tabra::test::platformText;
using tabra::test::readProperty;
using tabra::test::refusalOf;
using tabra::test::writeProperty;

// The tests take two routes to the same objects. Scripts go through run, which supplies a file's
// binary data as d and an empty collection as c, while direct calls on objects from newObject
// allow arguments, such as huge positions, to be given exactly and the refusal text to be compared
// as a whole.
class PdfAttachmentScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        // The process id in the name keeps test processes that run at the same time from sharing
        // the file.
        dataFile = fs::temp_directory_path() / ("tabra-attachment-" + std::to_string(getpid()) + ".bin");
        // The length 5 is given because the data starts with a zero byte, at which a plain C
        // string would end. The temporary stream is closed at the end of the statement, so the
        // file is complete before a script opens it.
        std::ofstream(dataFile, std::ios::binary) << std::string("\x00\x01zz\xff", 5);
    }
    void TearDown() override
    {
        fs::remove(dataFile);
        ComponentProcessTest::TearDown();
    }
    // The script after the lines that make d the binary data of the file and c a new collection.
    std::string run(const std::string& body)
    {
        // The scripts use English names, so the language is set for the length of the run. The
        // file's path is pasted into a string literal of the script and must therefore hold no
        // quotation mark.
        tabra::testing::LanguageScope english(0);
        return tabra::test::runScript(process, "d = New BinaryData(\"" + dataFile.string() +
                                                   "\")\nc = New PDFAttachmentCollection\n" + body);
    }
    // Each call makes a new object, so an attachment made here belongs to no collection until it
    // is added.
    core::Value newObject(const GUID& classId)
    {
        core::ComPtr<core::IValue> made = process.createObject<core::IValue>(classId);
        return core::Value(made.get());
    }
    core::Value binaryData(std::vector<uint8_t> bytes) { return core::Value(core::create_binary_data_value(std::move(bytes)).get()); }

    fs::path dataFile;
};

// Adding a.xml, b.xml and a.xml again leaves two entries in the order b.xml, a.xml, the latter
// with the type text/plain. The blank line in the output is the MIME type of b.xml: left out of
// Add, it stays empty.
TEST_F(PdfAttachmentScriptTest, AddingAFileNameAgainReplacesItsAttachmentAtTheEnd)
{
    EXPECT_EQ(run("c.Add(\"a.xml\", d, \"text/xml\")\nc.Add(\"b.xml\", d)\nc.Add(\"a.xml\", d, \"text/plain\")\n"
                  "print c.Count()\nfor each x in c\nprint x.FileName\nprint x.MIMEType\nend\n"),
              "2\nb.xml\n\na.xml\ntext/plain\n");
}

// The names a.xml and A.xml are two entries at positions 0 and 1. Get drops the fraction of its
// position, so 1.7 finds the second.
TEST_F(PdfAttachmentScriptTest, FileNamesAreComparedWithRegardToCase)
{
    EXPECT_EQ(run("c.Add(\"a.xml\", d, \"1\")\nc.Add(\"A.xml\", d, \"2\", PDFAttachmentRelationshipType.Source)\n"
                  "print c.Count()\nprint c.Find(\"A.xml\").MIMEType\nprint c.Find(\"A.xml\").RelationshipType\n"
                  "print c.IndexOf(c.Find(\"A.xml\"))\nprint c.Get(0).FileName\nprint c.Get(1.7).FileName\n"),
              "2\n2\nSource\n1\na.xml\nA.xml\n");
}

// With one entry only position 0 exists. Unlike a wrong type, a position out of range is no error:
// Get and Find answer Undefined and IndexOf answers -1.
TEST_F(PdfAttachmentScriptTest, PositionsOutsideTheListAndUnknownItemsGiveNothing)
{
    core::ComPtr<core::IContext> c = contextOf(newObject(tabra::kPdfAttachmentCollectionClassId));
    ASSERT_TRUE(c);
    callMethod(*c, u"Add", {core::Value(u"a.xml"), binaryData({7})});
    // The value -0.5 must not be cut to 0, and the numbers with 31 digits must not wrap round to a
    // valid position when turned into an integer.
    for (const char16_t* position : {u"1", u"-1", u"-0.5", u"1000000000000000000000000000000", u"-1000000000000000000000000000000"})
        EXPECT_TRUE(callMethod(*c, u"Get", {core::Value(core::Numeric::fromString(position))}).isUndefined()) << core::utf16_to_utf8(position);
    EXPECT_EQ(readProperty(*contextOf(callMethod(*c, u"Get", {core::Value(core::Numeric(int64_t{0}))})), u"FileName").getString(),
              u"a.xml");
    EXPECT_TRUE(callMethod(*c, u"Find", {core::Value(u"b.xml")}).isUndefined());
    // The attachment passed is of the right type but was never added, so it is searched for and
    // not refused.
    EXPECT_EQ(callMethod(*c, u"IndexOf", {newObject(tabra::kPdfAttachmentClassId)}).getNumeric().toInt(), -1);
}

TEST_F(PdfAttachmentScriptTest, ArgumentsOfTheWrongTypeNameTheirParameter)
{
    core::ComPtr<core::IContext> c = contextOf(newObject(tabra::kPdfAttachmentCollectionClassId));
    ASSERT_TRUE(c);
    const core::Value data = binaryData({1});
    const core::Value name(u"a");
    struct Case {
        const char16_t* method;
        std::vector<core::Value> arguments;
        int parameter;
    };
    // The last field is the position, counted from 0, of the parameter that the refusal must name.
    // An empty file name is refused like a wrong type, whereas an empty MIME type passes: the case
    // that gives one is refused for its fourth argument, parameter 3.
    const Case cases[] = {
        {u"Add", {core::Value(u""), data}, 0},
        {u"Add", {name, core::Value(u"text")}, 1},
        {u"Add", {name, core::Value(core::Numeric(int64_t{5}))}, 1},
        {u"Add", {name, data, core::Value(core::Numeric(int64_t{5}))}, 2},
        {u"Add", {name, data, core::Value(u""), core::Value(core::Numeric(int64_t{1}))}, 3},
        {u"IndexOf", {data}, 0},
        {u"Get", {core::Value(u"x")}, 0},
        {u"Find", {core::Value(u"")}, 0},
        {u"Find", {core::Value(core::Numeric(int64_t{1}))}, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(refusalOf([&] { callMethod(*c, k.method, k.arguments); }),
                  parameterText("IDS_PARAMETER_TYPE_MISMATCH", k.parameter))
            << core::utf16_to_utf8(k.method) << " " << k.parameter;
    // The arguments are checked before anything is stored, so the refused calls to Add leave the
    // collection empty.
    EXPECT_EQ(callMethod(*c, u"Count").getNumeric().toInt(), 0);
}

TEST_F(PdfAttachmentScriptTest, AnotherEnumerationIsNoRelationship)
{
    // An error in a script arrives as an exception. Its message is searched for the refusal and
    // not compared, so text around the refusal does not matter.
    try {
        run("c.Add(\"a\", d, \"\", PDFModificationAccessPermissions.None)\n");
        ADD_FAILURE() << "a value of another enumeration was taken for a relationship";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(core::utf16_to_utf8(parameterText("IDS_PARAMETER_TYPE_MISMATCH", 3))),
                  std::string::npos)
            << e.what();
    }
}

// A new attachment starts with a default MIME type and relationship and no file name. That default
// belongs to the object: Add without a MIME type stores an empty one.
TEST_F(PdfAttachmentScriptTest, ANewAttachmentAndItsPropertyChecks)
{
    EXPECT_EQ(run("a = New PDFAttachment\nprint a.MIMEType\nprint a.RelationshipType\nprint a.FileName\n"
                  "a.RelationshipType = PDFAttachmentRelationshipType.Data\nprint a.RelationshipType\n"
                  "a.Content = d\na.FileName = \"f.bin\"\nprint a.FileName\n"),
              "application/octet-stream\nUnspecified\n\nData\nf.bin\n");
    core::ComPtr<core::IContext> a = contextOf(newObject(tabra::kPdfAttachmentClassId));
    ASSERT_TRUE(a);
    struct Case {
        const char16_t* property;
        core::Value value;
    };
    // Each value is of the wrong type or an empty string. A bare number is no relationship, even
    // though the inner interface passes relationships as numbers.
    const Case cases[] = {
        {u"MIMEType", core::Value(u"")},
        {u"FileName", core::Value(u"")},
        {u"FileName", core::Value(core::Numeric(int64_t{3}))},
        {u"Content", core::Value(u"x")},
        {u"RelationshipType", core::Value(core::Numeric(int64_t{2}))},
    };
    for (const Case& k : cases)
        EXPECT_EQ(refusalOf([&] { writeProperty(*a, k.property, k.value); }), platformText("IDS_PROPERTY_TYPE_MISMATCH"))
            << core::utf16_to_utf8(k.property);
    // A refused assignment keeps the earlier value, here the default.
    EXPECT_EQ(readProperty(*a, u"MIMEType").getString(), u"application/octet-stream");
}

// The inner add takes the relationship as a plain number and hands it back unchanged, and it keeps
// an empty MIME type as it is.
TEST_F(PdfAttachmentScriptTest, TheExportReadsTheAttachmentsThroughTheInnerInterfaces)
{
    auto collection = tabra::createByIds<tabra::IPDFAttachmentCollection>(tabra::kPdfAttachmentCollectionClassId,
                                                                          tabra::IPDFAttachmentCollection::iid);
    ASSERT_TRUE(collection);
    const core::Value content = binaryData({1, 2, 3});
    collection->add(u"x.bin", content, u"", 4);
    collection->add(u"y.bin", content, u"image/png", 1);
    ASSERT_EQ(collection->count(), 2u);
    // Two entries fill positions 0 and 1, so 2 is the first past the end and gives a null
    // reference.
    EXPECT_FALSE(collection->item(2));
    core::ComPtr<tabra::IPDFAttachment> first = collection->item(0);
    EXPECT_EQ(first->getFileName(), u"x.bin");
    EXPECT_EQ(first->getMIMEType(), u"");
    EXPECT_EQ(first->getRelationship(), 4u);
    // The content is checked first because the next line dereferences it.
    ASSERT_TRUE(core::binary_data_of(first->getContent()));
    EXPECT_EQ(*core::binary_data_of(first->getContent()), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(collection->item(1)->getMIMEType(), u"image/png");
}

}  // namespace

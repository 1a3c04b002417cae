// The document's ZEDO form in its XML frame: a document read back equals its source and writes
// the same bytes again; xmllint accepts the form and counts its elements as the document has
// them; damaged forms raise their errors and leave the target as it was; parts without a form
// refuse the write.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <unistd.h>

#include "core/Utf.h"
#include "core/TextOutput.h"
#include "core/TypedValue.h"
#include "model/PeerOracle.h"
#include "model/PictureValueStub.h"
#include "model/common/TabraException.h"
#include "model/document/TextTestDocument.h"
#include "core/PrintSettings.h"
#include "model/drawing/DrawingItem.h"
#include "model/pool/PictureHolder.h"
#include "model/FakeRange.h"
#include "model/range/RangeObjectMaker.h"
#include "model/zedo/ZedoTagValue.h"
#include "model/zedo/ZedoTestDocument.h"
#include "support/CommandOutput.h"
#include "xml2/XmlException.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoException.h"

namespace tabra {
namespace {

// The compatibility version of the platform the tests write for.
constexpr int32_t kPlatformVersion = 80316;

// Shared ground for the tests of the full form: the process with the classes of drawings and
// picture holders and the print settings registered, and at most one temporary file per test.
// Documents made in a test are locals and so are released before version_, which the fixture holds
// until the test is over.
class ZedoFormTest : public testing::Test {
protected:
    ZedoFormTest() : version_(kPlatformVersion)
    {
        test::registerWitnessComparer(version_.process());
        version_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        version_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        core::register_print_settings(version_.process());
    }

    // The form in a file of its own for xmllint, removed with the test.
    std::string fileWith(const std::string& xml)
    {
        // The process id keeps test processes that run side by side from overwriting each other's
        // file. Within a test the name stays the same, so a second call replaces the first form:
        // query a file before the next one is written.
        path_ = std::filesystem::temp_directory_path() /
                ("zedo-form-" + std::to_string(getpid()) + ".xml");
        std::ofstream(path_, std::ios::binary) << xml;
        return path_.string();
    }
    ~ZedoFormTest() override
    {
        // The path is empty when the test wrote no file, and then there is nothing to remove.
        if (!path_.empty()) std::filesystem::remove(path_);
    }

    test::PlatformVersion version_;
    std::filesystem::path path_;
};

// Equality and equal bytes are separate checks: the first compares the documents, the second also
// catches a difference in order or spelling that the comparison would pass over. A document that
// has just been read reports state 0, so reading does not count as a change, unlike applying a
// Changes form.
TEST_F(ZedoFormTest, ADocumentReadBackEqualsItsSourceAndWritesTheSameBytes)
{
    const core::ComPtr<ITabraDocument> source = test::newZedoDocument();
    const std::string xml = test::xmlFormOf(*source);
    const core::ComPtr<ITabraDocument> read = test::newDocument();
    test::readXmlForm(*read, xml);
    EXPECT_TRUE(test::areEqualPeers(*source, *read));
    EXPECT_EQ(test::xmlFormOf(*read), xml);
    EXPECT_EQ(read->getChangeState(), 0u);
}

// The form of a complete document with its pools kept or compacted.
std::string zedoFormOf(ITabraDocument& document, bool compactPools)
{
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    const core::ComPtr<core::ITextOutput> text = core::create_text_output();
    text->openTextOutput(u"UTF-8", stream.get(), true);
    const core::ComPtr<xml2::IXmlWriter> writer = xml2::create_xml_writer();
    writer->startDocument(text.get(), xml2::XmlWriterSettings{});
    // The root element and its prefixes come from the caller, and writeZEDO fills in the content.
    // The prefixes are declared directly after the start of the element, because namespace
    // declarations are attributes of its start tag and cannot follow its content.
    writer->startElementNS(u"document", ::zedo::kSpreadsheetNamespace);
    zedo::declarePrefixes(*writer);
    document.writeZEDO(nullptr, writer.get(), nullptr, false, true, false, true, compactPools);
    writer->endDocument();
    text->close();
    return test::bytesOf(*stream);
}

TEST_F(ZedoFormTest, KeptAndCompactedPoolsReadBackAlike)
{
    const core::ComPtr<ITabraDocument> source = test::newZedoDocument();
    // No cell, row or column refers to this format; it sits in the pool alone, together with the
    // font added for it. Writing with kept indexes has to carry it, since leaving it out would
    // shift the numbering, while compacting drops it.
    CellFormat unused;
    unused.setProperty(kPropWidth, 77u);
    unused.setProperty(kPropFont, static_cast<uint32_t>(source->addFont(core::Font())));
    source->addFormat(unused);
    std::string formats[2];
    for (const bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compacted" : "kept");
        const std::string xml = zedoFormOf(*source, compact);
        const core::ComPtr<ITabraDocument> read = test::newDocument();
        test::readXmlForm(*read, xml);
        EXPECT_TRUE(test::areEqualPeers(*source, *read));
        // The copy is written with the same flag as the source. With compacted pools the unused
        // format is missing from the copy, which must still equal the source, so equality does not
        // depend on unused pool entries.
        EXPECT_EQ(zedoFormOf(*read, compact), xml);
        const std::string file = fileWith(xml);
        // The path takes children of the root alone, so a format element nested deeper would not
        // count. The flag serves as the index: kept goes to 0, compacted to 1.
        formats[compact] = test::commandOutput("xmllint --xpath 'count(/*/*[local-name()=\"format\"])' '" + file + "'");
    }
    // The unused format is written only with kept indexes.
    EXPECT_EQ(formats[false], "7\n");
    EXPECT_EQ(formats[true], "6\n");
}

TEST_F(ZedoFormTest, ReadingReplacesWhatTheTargetHeld)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    // The source holds a single cell, while the target starts with merges, names, groups and
    // drawings. If reading added to the target instead of replacing its content, any of these left
    // behind would break the equality.
    test::setZedoCell(*source, 3, 1, test::twoLanguages(u"only", u"только"), CellFormat{});
    const core::ComPtr<ITabraDocument> target = test::newZedoDocument();
    test::readXmlForm(*target, test::xmlFormOf(*source));
    EXPECT_TRUE(test::areEqualPeers(*source, *target));
}

TEST_F(ZedoFormTest, XmllintAcceptsTheFormAndCountsItsElements)
{
    const core::ComPtr<ITabraDocument> document = test::newZedoDocument();
    const std::string file = fileWith(test::xmlFormOf(*document));
    EXPECT_EQ(test::runCommand("xmllint --noout '" + file + "'").status, 0);
    const auto count = [&](const std::string& path) {
        std::string out = test::commandOutput("xmllint --xpath 'count(" + path + ")' '" + file + "'");
        while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
        return out;
    };
    // The string stops inside the predicate, and each path below closes it with a quoted name and
    // a bracket: "/" + sd + "\"document\"]" selects the root element by namespace and local name.
    // Names are tested this way because an XPath given to xmllint on the command line has no
    // prefixes bound.
    const std::string sd = "*[namespace-uri()=\"http://zoka.platform.invalid/8.2/data/spreadsheet\" and local-name()=";
    // Every setting the print settings hold is written.
    size_t heldPrintSettings = 0;
    // Numbers 0 to 21 are asked for. An undefined setting is not expected in the form, so the
    // count comes from the document and not from a fixed number.
    for (int32_t number = 0; number < 22; ++number)
        heldPrintSettings += document->getPrintSettings()->getValue(number).isUndefined() ? 0 : 1;
    struct Case {
        std::string path;
        size_t expected;
    };
    // The fixed numbers describe what newZedoDocument builds, so a change to that document has to
    // be followed here. Paths that begin with one slash count children of the root, and those with
    // two count at any depth. Cells are counted below rowsItem and row, so a c element elsewhere
    // does not add to the 16.
    const Case cases[] = {
        {"/" + sd + "\"document\"]", 1},
        {"/" + sd + "\"document\"]/" + sd + "\"columns\"]", 2},
        {"//" + sd + "\"merge\"]", 3},
        {"//" + sd + "\"horizontalUnmerge\"]", 1},
        {"//" + sd + "\"namedItem\"]", 4},
        {"//" + sd + "\"vg\"]", 2},
        {"//" + sd + "\"vg\"]/" + sd + "\"t\"]", 1},
        {"//" + sd + "\"vg\"]/" + sd + "\"o\"]", 1},
        {"//" + sd + "\"hg\"]", 1},
        {"//" + sd + "\"languageInfo\"]", 2},
        {"//" + sd + "\"rowsItem\"]/" + sd + "\"row\"]/" + sd + "\"c\"]", 16},
        {"//" + sd + "\"rowsItem\"]//*[local-name()=\"item\" and @lang=\"ru\"]", 16},
        {"/" + sd + "\"document\"]/" + sd + "\"format\"]", 6},
        {"//" + sd + "\"format\"]/" + sd + "\"border\"]", 1},
        {"//" + sd + "\"verticalPageBreak\"]", 1},
        {"//" + sd + "\"selection\"]", 1},
        {"/" + sd + "\"document\"]/" + sd + "\"drawing\"]", 2},
        {"//" + sd + "\"drawing\"]/" + sd + "\"pictureIndex\"]", 1},
        {"/" + sd + "\"document\"]/" + sd + "\"picture\"]", 1},
        {"//" + sd + "\"namedItem\"][@*[local-name()=\"type\"]=\"NamedItemDrawing\"]", 1},
        {"//" + sd + "\"printSettings\"]/*", heldPrintSettings},
    };
    for (const Case& c : cases) EXPECT_EQ(count(c.path), std::to_string(c.expected)) << c.path;
}

TEST_F(ZedoFormTest, ConsecutiveRowsOfOneFormatAreOneRowsItem)
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    CellFormat tall;
    tall.setProperty(kPropHeight, 30u);
    // Rows 0 to 19 carry the same format and no cells, so they are written as one run whose
    // indexTo names its last row, 19, and not the row after it. Reading has to spread the run over
    // all 20 rows again for the documents to be equal.
    for (int32_t row = 0; row < 20; ++row) document->setRowFormat(row, tall);
    const std::string xml = test::xmlFormOf(*document);
    const std::string file = fileWith(xml);
    EXPECT_EQ(test::commandOutput("xmllint --xpath 'count(//*[local-name()=\"rowsItem\"])' '" + file + "'"), "1\n");
    EXPECT_EQ(test::commandOutput("xmllint --xpath 'string(//*[local-name()=\"indexTo\"])' '" + file + "'"), "19\n");
    const core::ComPtr<ITabraDocument> read = test::newDocument();
    test::readXmlForm(*read, xml);
    EXPECT_TRUE(test::areEqualPeers(*document, *read));
}

// A valid form with one text replaced.
std::string damaged(const std::string& xml, const std::string& find, const std::string& replace)
{
    // The first occurrence alone is replaced, so later ones keep the form's own text. A text that
    // is not found fails the test but returns the form unchanged, because replace with npos as its
    // position would throw std::out_of_range.
    const size_t at = xml.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    std::string changed = xml;
    if (at != std::string::npos) changed.replace(at, find.size(), replace);
    return changed;
}

// An embedded table whose content is of a type no table class is registered with, and the named
// item of a table that the form does not hold.
const std::string kTableOfUnknownType =
    "<sd:embeddedTable><sd:id>1</sd:id><sd:table xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:type=\"NoSuchTable\"/></sd:embeddedTable>";
// The embeddedTableID of 1 is what ties the item to a table: alone it points at nothing, while
// next to an embeddedTable with id 1, as in seed_placed_table below, the same text is valid.
const std::string kNamedItemWithoutTable =
    "<sd:namedItem xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"NamedItemEmbeddedTable\">"
    "<sd:name>Placed</sd:name><sd:area><sd:beginRow>1</sd:beginRow><sd:endRow>1</sd:endRow><sd:beginColumn>1"
    "</sd:beginColumn><sd:endColumn>1</sd:endColumn></sd:area><sd:embeddedTableID>1</sd:embeddedTableID></sd:namedItem>";

TEST_F(ZedoFormTest, DamagedFormsRaiseTheirErrorAndLeaveTheDocumentUnchanged)
{
    const core::ComPtr<ITabraDocument> source = test::newZedoDocument();
    const std::string xml = test::xmlFormOf(*source);
    // One hundred unknown elements inside each other, all closed again, so the XML stays well
    // formed and the error has to come from the reading of the form, with the same code as for a
    // single unknown element.
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += "<sd:nest>";
    for (int i = 0; i < 100; ++i) deep += "</sd:nest>";
    struct Case {
        const char* what;
        std::string find;
        std::string replace;
        int32_t code;  // of the ZEDO error; 0: the XML reader's error
    };
    // Code 9 stands for an element not known at its place, 5 for an unknown enumeration name and
    // 11 for a value that cannot be used. Some cases replace a whole element; others put text in
    // front of what is there, so "<sd:line>QQ" keeps the old digits behind the two bad letters.
    // The row cases cover a negative index, one too large for 32 bits (99999999999) and a run from
    // 5 to 2147483646, which must be refused without walking its rows.
    const Case cases[] = {
        {"unknown element", "<sd:templateMode>true</sd:templateMode>", "<sd:templateModus>true</sd:templateModus>", 9},
        {"deep nesting", "<sd:templateMode>true</sd:templateMode>", deep, 9},
        {"bad boolean", "<sd:templateMode>true</sd:templateMode>", "<sd:templateMode>yes</sd:templateMode>", 11},
        {"element for text", "<sd:templateMode>true</sd:templateMode>", "<sd:templateMode><sd:b>1</sd:b></sd:templateMode>", 11},
        {"bad enumeration name", "<sd:stepDirection>ByRows</sd:stepDirection>", "<sd:stepDirection>Sideways</sd:stepDirection>", 5},
        {"number beginning with a letter", "<sd:size>6</sd:size>", "<sd:size>x6</sd:size>", 11},
        {"bad GUID", "<sd:columnsID>{", "<sd:columnsID>{zz", 11},
        {"hostile row range", "<sd:index>5</sd:index>", "<sd:index>5</sd:index><sd:indexTo>2147483646</sd:indexTo>", 11},
        {"negative row", "<sd:index>5</sd:index>", "<sd:index>-5</sd:index>", 11},
        {"row beyond the sheet", "<sd:index>5</sd:index>", "<sd:index>99999999999</sd:index>", 11},
        {"negative merge height", "<sd:h>1</sd:h>", "<sd:h>-7</sd:h>", 11},
        {"group ending before it begins", "<sd:e>6</sd:e>", "<sd:e>0</sd:e>", 11},
        {"line that is not hexadecimal", "<sd:line>", "<sd:line>QQ", 11},
        {"record form that does not read", "<sd:line>", "<sd:line>0102", 11},
        {"text between elements", "<sd:templateMode>", "stray<sd:templateMode>", 11},
        {"unknown cell child", "<sd:f>", "<sd:x>1</sd:x><sd:f>", 9},
        {"table of an unknown type", "<sd:templateMode>true</sd:templateMode>", kTableOfUnknownType, 11},
        {"table the document cannot make", "<sd:templateMode>true</sd:templateMode>",
         "<sd:embeddedTable><sd:id>1</sd:id></sd:embeddedTable>", 11},
        {"named item of a table that is not there", "<sd:templateMode>true</sd:templateMode>", kNamedItemWithoutTable, 11},
        {"truncated", "</sd:document>", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new target for each case keeps one failure from reaching the next. It is filled with
        // the intact form first, because "unchanged" would say little of an empty document.
        const core::ComPtr<ITabraDocument> target = test::newDocument();
        test::readXmlForm(*target, xml);
        try {
            test::readXmlForm(*target, damaged(xml, c.find, c.replace));
            ADD_FAILURE() << "no error";
        } catch (const ::zedo::ZEDOException& e) {
            EXPECT_EQ(e.code(), c.code) << core::utf16_to_utf8(e.descr());
        } catch (const xml2::XMLReaderException& e) {
            // This branch suits the truncated form alone: any other case that ends here has a code
            // other than 0 and fails. In turn, a ZEDO error for the truncated form fails above,
            // unless its code were 0.
            EXPECT_EQ(c.code, 0) << core::utf16_to_utf8(e.descr());
        }
        // Checked whatever the outcome, so a damaged form that was read without an error is also
        // compared.
        EXPECT_EQ(test::xmlFormOf(*target), xml);
    }
}

TEST_F(ZedoFormTest, AnUnreadableBooleanCarriesTheXmlReadError)
{
    const core::ComPtr<ITabraDocument> source = test::newZedoDocument();
    const std::string xml = test::xmlFormOf(*source);
    const core::ComPtr<ITabraDocument> target = test::newDocument();
    try {
        // The digit 2 is readable text but no boolean, so the failure arises in the conversion of
        // the value. The outer error gives the form's code 11, and the inner one keeps the cause,
        // an XMLException with code -6.
        test::readXmlForm(*target, damaged(xml, "<sd:totalsBelow>true", "<sd:totalsBelow>2"));
        ADD_FAILURE() << "no error";
    } catch (const ::zedo::ZEDOException& e) {
        EXPECT_EQ(e.code(), 11);
        // Asserted and not just expected, since the lines after it dereference the inner error.
        // The cast to a reference throws std::bad_cast for any other type, so a wrong inner error
        // cannot pass unnoticed.
        ASSERT_NE(e.inner(), nullptr);
        EXPECT_EQ(e.inner()->classId(), xml2::XMLException::kClassId);
        EXPECT_EQ(dynamic_cast<const xml2::XMLException&>(*e.inner()).code(), -6);
    }
}

TEST_F(ZedoFormTest, PartsWithoutAFormRefuseTheWrite)
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(nullptr, kObjectDrawing);
    // An object of a type without a ZEDO value type.
    drawing->setDataSource(test::pictureValueOf(core::Y4Picture()).getIValue());
    document->insertDrawing(drawing.get(), nullptr, true);
    // The refusal is a TabraException and not a ZEDOException: the form is not at fault, the
    // document holds something that has none. The detail is compared word for word, so a change of
    // the message has to be made here too.
    try {
        test::xmlFormOf(*document);
        ADD_FAILURE() << "no error";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.code(), TabraException::kFailure);
        EXPECT_EQ(e.detail(), u"not implemented: writeZEDO drawing of an object or a control");
    }
}

// The seeds of the fuzz target of the XML form: the test document, a document with every part
// empty, the test document with an embedded table without content placed by its named item, the
// test document with a bound range and objects of the tests' tag type, and the test document with
// hostile row runs, an embedded table of an unknown type, the named item of a missing table, an
// object of a type nobody registered and a truncation.
TEST_F(ZedoFormTest, WritesTheSeedCorpusOfTheFuzzTarget)
{
    // The seeds go into the source tree, not a temporary folder, and stay there after the test, so
    // a change of the form shows up as changed corpus files. A folder that exists already is no
    // error.
    const std::filesystem::path corpus = std::filesystem::path(TABRA_SOURCE_DIR) / "tests/fuzz/corpus/zedoform";
    std::filesystem::create_directories(corpus);
    const core::ComPtr<ITabraDocument> document = test::newZedoDocument();
    const std::string xml = test::xmlFormOf(*document);
    const core::ComPtr<ITabraDocument> empty = test::newDocument();
    test::registerTagType(version_.process());
    // The maker is global and this fixture does not put it back, so the test does so itself once
    // the form with the bound range has been written.
    const RangeObjectMaker previousMaker = setRangeObjectMaker(test::makeFakeRange);
    const core::ComPtr<ITabraDocument> bound = test::newZedoDocument();
    // Held in a local until boundXml is made: a bound range that has gone is not written, and the
    // seed would lose its drawingDataSource element.
    const core::ComPtr<IUnknown> range = bound->createBoundRange(AreaRef::makeRect(2, 1, 4, 3, bound->getDefaultColumnSet()));
    bound->setBoundRangeDrawingId(core::query<IRangeListener>(range.get()).get(), bound->getDrawings().front()->getId());
    // Tag values go to three places, the cell's value, its typed value and the content of the
    // first drawing, so that the seed leads the reader through each of them.
    ContentRecord tagged;
    tagged.setValue(test::tagValue(u"cell"));
    const core::TypedValue typed(core::TypeDomain(), test::tagValue(u"typed"));
    tagged.setTypedValue(&typed);
    bound->setCellContent(1, 5, tagged);
    bound->getDrawings().front()->getContent().setValue(test::tagValue(u"drawing"));
    const std::string boundXml = test::xmlFormOf(*bound);
    setRangeObjectMaker(previousMaker);
    // Names with seed_ mark forms meant to read, those with broken_ forms meant to be refused. In
    // the placed table the named item stands before the table it refers to, so the reference
    // cannot be resolved at the moment it is read. The run ends at 2147483647, the largest 32-bit
    // value, where adding one for a count or an end bound would overflow. For the unknown type,
    // only the first Tag object is renamed.
    const std::pair<const char*, std::string> seeds[] = {
        {"seed_document", xml},
        {"seed_empty_document", test::xmlFormOf(*empty)},
        {"seed_placed_table", damaged(xml, "<sd:templateMode>true</sd:templateMode>",
                                      kNamedItemWithoutTable +
                                          "<sd:embeddedTable><sd:id>1</sd:id><sd:name>T</sd:name></sd:embeddedTable>")},
        {"seed_bound_range_and_objects", boundXml},
        {"broken_object_of_unknown_type", damaged(boundXml, "xsi:type=\"Tag\"", "xsi:type=\"Nobody\"")},
        {"broken_run_beyond_the_sheet",
         damaged(xml, "<sd:index>5</sd:index>", "<sd:index>5</sd:index><sd:indexTo>2147483647</sd:indexTo>")},
        {"broken_truncated", xml.substr(0, xml.size() / 2)},
        {"broken_table_of_unknown_type", damaged(xml, "<sd:templateMode>true</sd:templateMode>", kTableOfUnknownType)},
        {"broken_table_id_without_table", damaged(xml, "<sd:templateMode>true</sd:templateMode>", kNamedItemWithoutTable)},
    };
    for (const auto& [name, bytes] : seeds) {
        // The output stream is a temporary, closed at the end of this statement, so the file is
        // complete when it is opened for reading. Both streams are binary, which keeps line ends
        // as they are and the comparison exact.
        std::ofstream(corpus / name, std::ios::binary) << bytes;
        std::ifstream in(corpus / name, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << name;
    }
}

}  // namespace
}  // namespace tabra

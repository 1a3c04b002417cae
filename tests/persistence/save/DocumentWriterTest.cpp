// The document writer: the native and text types written directly, the exporter types through
// the static-functions service and a temporary file that is gone afterwards (also after a failing
// exporter), the types that write nothing, the HTML text without its signature, the PDF stream
// that prints itself, the pictures of drawings with their links, and the refusals of bad input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "component/files/DocumentFileTypes.h"
#include "core/Numeric.h"
#include "core/Picture.h"
#include "core/PictureValue.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/area/AreaRef.h"
#include "model/document/SheetDocument.h"
#include "model/DocumentTestSupport.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/IDocumentChangeSource.h"
#include "model/settings/PrintSettingIndex.h"
#include "persistence/RecordingExporter.h"
#include "persistence/save/DocumentWriter.h"
#include "persistence/save/FileTypeCodes.h"

namespace tabra {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Rewinds first, so the result is everything in the stream whatever its position was, and leaves
// the position moved. A test that checks the position must do so before calling this. The bound
// handed to the read is 1 << 24 = 16,777,216 bytes, far more than the largest text written here.
std::string contentOf(core::IFile& stream)
{
    stream.seek(0, core::SeekOrigin::Begin);
    const std::vector<uint8_t> bytes = core::read_all(stream, 1 << 24);
    return std::string(bytes.begin(), bytes.end());
}

// Fixture with one writer and one document, both created through the process of the base fixture.
// That sets the order: the base is set up first and torn down last. The base also supplies the
// recording exporters, whose calls, files and modes the tests compare through calls() and
// exportRecord().
class DocumentWriterTest : public test::RecordingExportTest {
protected:
    void SetUp() override
    {
        RecordingExportTest::SetUp();
        writer = process.createObject<IDocumentWriter>(DocumentWriter::kClassId);
        ASSERT_TRUE(writer);
        document = process.createObject<ITabraDocument>(kTabraDocumentClassId);
        // One row with two cells, "a" and "b"; the text and native tests expect exactly this
        // content back.
        document->setFromTabSeparatedText(u"a\tb");
    }
    void TearDown() override
    {
        // Both references go before the base tears down the process that created the objects.
        writer.reset();
        document.reset();
        RecordingExportTest::TearDown();
    }
    // Takes the enumeration for readability and casts it to the integer the writer expects. Tests
    // of numbers without an enumerator call the writer directly.
    void saveAs(DocumentFileType type, core::IFile* output, IUnknown* attachments = nullptr)
    {
        writer->saveAs(document.get(), output, static_cast<int32_t>(type), attachments);
    }

    core::ComPtr<IDocumentWriter> writer;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(DocumentWriterTest, TextTypesWriteTheTabSeparatedTextAsUtf16UnitsWithoutSignature)
{
    for (DocumentFileType type : {DocumentFileType::TXT, DocumentFileType::ANSITXT}) {
        core::ComPtr<core::IFile> stream = core::create_memory_stream();
        saveAs(type, stream.get());
        // The length 6 is given because the literal holds NUL bytes; without it the string would
        // end after "a". The three units are 61 00, 09 00 and 62 00, low byte first, with no byte
        // order mark in front. ANSITXT has to give the same bytes as TXT.
        EXPECT_EQ(contentOf(*stream), std::string("a\0\t\0b\0", 6)) << static_cast<int>(type);
    }
}

// A text of many pieces, written as it is made, is the whole text still.
TEST_F(DocumentWriterTest, ALargeTextIsWrittenWhole)
{
    std::u16string source;
    // Each row has a plain cell and a quoted cell with a line break inside, so quoting is
    // exercised along with the size.
    for (int row = 0; row < 10000; ++row) source += u"cell " + core::utf8_to_utf16(std::to_string(row)) + u"\t\"a\nb\"\n";
    document->setFromTabSeparatedText(source.c_str());
    std::u16string text;
    // The expectation is built from the document's own text, not from the source string, so the
    // test compares only the writer with the document and does not depend on how the document lays
    // out what it was given.
    document->getTabSeparatedText(text, false);
    // Guards the premise: if the text came out short, the comparison below would no longer say
    // anything about large texts.
    ASSERT_GT(text.size(), size_t{100000});
    std::string expected;
    for (char16_t c : text) {
        // Low byte, then high byte of each unit, the same order as in the short text test.
        expected += static_cast<char>(c & 0xFF);
        expected += static_cast<char>(c >> 8);
    }
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    saveAs(DocumentFileType::TXT, stream.get());
    EXPECT_EQ(contentOf(*stream), expected);
}

TEST_F(DocumentWriterTest, NativeTypesWriteAFileTheDocumentReadsBack)
{
    for (DocumentFileType type : {DocumentFileType::TBR, DocumentFileType::TBR7}) {
        core::ComPtr<core::IFile> stream = core::create_memory_stream();
        saveAs(type, stream.get());
        // Reading starts at the current position, so the stream has to go back to the first
        // written byte.
        stream->seek(0, core::SeekOrigin::Begin);
        // A second, fresh document reads the file, so the text checked below can only come from
        // the stream.
        core::ComPtr<ITabraDocument> copy = process.createObject<ITabraDocument>(kTabraDocumentClassId);
        copy->readTabrixFile(*stream, true);
        std::u16string text;
        copy->getTabSeparatedText(text, false);
        EXPECT_EQ(text, u"a\tb") << static_cast<int>(type);
    }
}

TEST_F(DocumentWriterTest, TypesWithoutAStreamFormLeaveTheOutputUntouched)
{
    // Plain integers, so that numbers such as -1 and 1000 can be passed without an enumerator.
    // None of them may throw; the writer simply writes nothing.
    for (int32_t type : {2, 5, 6, 7, 14, -1, 18, 1000}) {
        core::ComPtr<core::IFile> stream = core::create_memory_stream();
        writer->saveAs(document.get(), stream.get(), type, nullptr);
        EXPECT_EQ(stream->size(), 0u) << type;
    }
    // The record is not cleared inside the loop, so this one check covers all the types: none of
    // them reached an exporter.
    EXPECT_TRUE(calls().empty());
}

TEST_F(DocumentWriterTest, ExporterTypesGoThroughATemporaryFileThatIsGoneAfterwards)
{
    // Some object is needed as attachments, and the document serves. It is passed for every type,
    // but the expected calls show it arriving only for PDF_A_3; the other PDF rows end in "none".
    IUnknown* attachments = document.get();
    // The expected calls per type, in order. XLS and XLS97 share one exporter, and the PDF types
    // differ in the level number and, for the last, in the attachments. The text in brackets after
    // an export call tells whether the exporter was given a URL or a file name.
    const struct Case {
        DocumentFileType type;
        std::vector<std::string> calls;
    } cases[] = {
        {DocumentFileType::XLS, {"create XLS", "addDocument(L96 zoom 100, L96 flag zoom 100)", "exportTo(url)"}},
        {DocumentFileType::XLS97, {"create XLS", "addDocument(L96 zoom 100, L96 flag zoom 100)", "exportTo(url)"}},
        {DocumentFileType::XLSX, {"create XLSX", "addDocument(L96 zoom 100, L96 flag zoom 100)", "exportToFile(url)"}},
        {DocumentFileType::DOCX, {"create DOCX", "addDocument(L96 zoom 100)", "exportToFile(name)"}},
        {DocumentFileType::ODS, {"create ODS", "addSheet(L96 zoom 100)", "exportToFile(name)"}},
        {DocumentFileType::PDF, {"create PDF", "addDocumentToUrl(L600 zoom 100, 0, 0)", "exportTo(000, level 0, none)"}},
        {DocumentFileType::PDF_A_1, {"create PDF", "addDocumentToUrl(L600 zoom 100, 0, 0)", "exportTo(000, level 1, none)"}},
        {DocumentFileType::PDF_A_2, {"create PDF", "addDocumentToUrl(L600 zoom 100, 0, 0)", "exportTo(000, level 2, none)"}},
        {DocumentFileType::PDF_A_3,
         {"create PDF", "addDocumentToUrl(L600 zoom 100, 0, 0)", "exportTo(000, level 3, attachments)"}},
    };
    for (const Case& c : cases) {
        // A fresh record for each type; otherwise calls and files of earlier rows would add up and
        // the count of one file below would fail.
        test::exportRecord() = test::ExportRecord{};
        core::ComPtr<core::IFile> stream = core::create_memory_stream();
        // One byte already in the output tells appending from overwriting: the result must be this
        // byte followed by the exporter's content.
        const uint8_t before[] = {'>'};
        stream->write(before, 1);
        saveAs(c.type, stream.get(), attachments);
        const std::string name(fileTypeName(c.type).begin(), fileTypeName(c.type).end());
        EXPECT_THAT(calls(), ElementsAreArray(c.calls)) << name;
        // Appended at the stream's position, which is not rewound.
        EXPECT_EQ(contentOf(*stream), std::string(">") + test::kExporterContent) << name;
        ASSERT_EQ(test::exportRecord().files.size(), 1u) << name;
        // Octal 0600: only the owner may read or write the temporary file while the exporter fills
        // it.
        EXPECT_EQ(test::exportRecord().fileModes[0], 0600u) << name;
        EXPECT_FALSE(std::filesystem::exists(test::exportRecord().files[0])) << name;
    }
}

TEST_F(DocumentWriterTest, AFailingExporterLeavesNoTemporaryFileAndAnUntouchedOutput)
{
    test::exportRecord().failExport = true;
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    EXPECT_THROW(saveAs(DocumentFileType::PDF, stream.get()), TabraException);
    // Shows that the exporter had already been given its file when it failed. Without this the
    // check that the file is gone could pass because no file was ever made.
    ASSERT_EQ(test::exportRecord().files.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(test::exportRecord().files[0]));
    // The stream started empty, so size 0 means that nothing of a failed export was copied into
    // it.
    EXPECT_EQ(stream->size(), 0u);
}

TEST_F(DocumentWriterTest, BadInputIsRefusedWithAClearError)
{
    EXPECT_THROW(saveAs(DocumentFileType::TBR, nullptr), core::IllegalArgumentException);
    EXPECT_THROW(writer->showGroupLevel(nullptr, 1, true), core::IllegalArgumentException);
    std::vector<DrawingPictureEntry> pictures;
    EXPECT_THROW(writer->getDrawingPictures(pictures, nullptr, 0, {}), core::IllegalArgumentException);
    // The call is made on the SheetDocument behind the interface; the cast to a reference throws
    // std::bad_cast if the document is of another class. After it the native save must throw, and
    // the size check below requires that this happens before the first byte is written.
    dynamic_cast<SheetDocument&>(*document).restoreCompactMode(nullptr);
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    EXPECT_THROW(saveAs(DocumentFileType::TBR, stream.get()), TabraException);
    EXPECT_EQ(stream->size(), 0u);
}

TEST_F(DocumentWriterTest, DrawingPicturesNeedASizeForEveryDrawing)
{
    // Starts with two leftover entries to show that the list is emptied even when the document has
    // no drawings. No drawings and no sizes is a valid request.
    std::vector<DrawingPictureEntry> pictures(2);
    writer->getDrawingPictures(pictures, document.get(), 0, {});
    EXPECT_TRUE(pictures.empty());

    // Two drawings, anchored at rows 0 and 3, against the single size passed below.
    for (int32_t row : {0, 3}) {
        const core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(nullptr, kRectangleDrawing);
        item->setAnchor({{0, row, 0, 0}, {1, row + 1, 0, 0}});
        document->insertDrawing(item.get(), nullptr, false);
    }
    try {
        writer->getDrawingPictures(pictures, document.get(), 0, {{10, 10}});
        // Without this a call that returns normally would skip the handler and the test would
        // pass. The handler then checks that the message names both counts, the 2 needed and the 1
        // given.
        FAIL() << "no error";
    } catch (const core::IllegalArgumentException& e) {
        EXPECT_NE(core::utf16_to_utf8(e.message()).find("each of the 2 drawings, not 1"), std::string::npos)
            << core::utf16_to_utf8(e.message());
    }
}

// Each drawing gives one entry in drawing order: a picture drawing its picture as it is, every
// other drawing its painting; the link is the document's link factory's, with the option.
TEST_F(DocumentWriterTest, DrawingPicturesAreLinkedThroughTheDocumentsLinkFactory)
{
    // Seven bytes, shorter than the eight-byte PNG signature, so no painting could have produced
    // them. If they come back equal, the stored picture was passed on untouched.
    const core::Y4Picture stored = core::Y4Picture::fromBytes({0x89, 'P', 'N', 'G', 1, 2, 3});
    const uint32_t storedId = document->addPictureFromValue(core::Value(core::create_picture_value(stored).get()));
    // Inserts a drawing of the given type; the order of the calls is the drawing order the results
    // are checked against. A picture id of 0 is used for the drawings that have no stored picture.
    const auto add = [&](uint32_t type, uint64_t pictureId) {
        const core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(nullptr, type);
        item->setAnchor({{0, 0, 0, 0}, {2, 2, 0, 0}});
        item->setPictureId(pictureId);
        document->insertDrawing(item.get(), nullptr, false);
    };
    add(kRectangleDrawing, 0);
    add(kPictureDrawing, storedId);
    add(kEllipseDrawing, 0);
    // One size per drawing, three for three; a different count is refused, as the test above
    // shows.
    const std::vector<PictureSize> sizes = {{40, 30}, {10, 10}, {25, 25}};

    std::vector<DrawingPictureEntry> pictures;
    // First run, before a change source is attached: the entries are there, but their links stay
    // empty.
    writer->getDrawingPictures(pictures, document.get(), 77, sizes);
    ASSERT_EQ(pictures.size(), 3u);
    for (const DrawingPictureEntry& entry : pictures) {
        EXPECT_TRUE(entry.link.empty()) << "no link factory, no link";
        EXPECT_TRUE(entry.areas.empty());
    }

    core::ComPtr<IRowSource> sourceObject;
    ASSERT_EQ(core::create_plain<test::FakeLinkedSource>(IRowSource::iid, sourceObject.putVoid()), S_OK);
    // The concrete class is needed to set base and to read linked. The static cast holds because
    // create_plain was asked for exactly this class.
    auto* source = static_cast<test::FakeLinkedSource*>(sourceObject.get());
    source->base = document.get();
    // The key is set and the source attached before the link factory is asked for; the assertion
    // after them makes sure the second run really has one.
    document->setDistributedKey({1, 2});
    core::query<IDocumentChangeSource>(document)->attachChangeSource(sourceObject.get());
    ASSERT_TRUE(document->getLinkFactory());

    // The same list is used again and must hold 3 entries, not 6: the call replaces earlier
    // entries instead of adding to them.
    writer->getDrawingPictures(pictures, document.get(), 77, sizes);
    ASSERT_EQ(pictures.size(), 3u);
    // The part after the colon is the option 77 given to the call; the part before it runs from 1
    // in drawing order.
    EXPECT_EQ(pictures[0].link, u"link 1:77");
    EXPECT_EQ(pictures[1].link, u"link 2:77");
    EXPECT_EQ(pictures[2].link, u"link 3:77");
    ASSERT_EQ(source->linked.size(), 3u);
    const auto pictureOf = [&](size_t i) { return core::query<core::IPictureValue>(source->linked[i].get())->getPicture(); };
    // Index 1 is the picture drawing; indexes 0 and 2, the rectangle and the ellipse, were
    // painted.
    EXPECT_TRUE(equalY4Picture(pictureOf(1), stored));
    for (const size_t painted : {size_t{0}, size_t{2}}) {
        const core::Y4Picture picture = pictureOf(painted);
        ASSERT_FALSE(picture.isEmpty()) << painted;
        const std::vector<uint8_t>& bytes = picture.bytes();
        // Stops the test if the picture is too short for the iterators below, which reach up to
        // byte 4. Byte 0 of a PNG is not a letter, so the comparison starts at byte 1.
        ASSERT_GE(bytes.size(), 8u);
        EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG") << painted;
    }
}

TEST_F(DocumentWriterTest, DrawingPictureSizesWithoutPixelsOrBeyondThePictureLimitAreRefused)
{
    const core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->initialize(nullptr, kRectangleDrawing);
    item->setAnchor({{0, 0, 0, 0}, {1, 1, 0, 0}});
    document->insertDrawing(item.get(), nullptr, false);
    // A zero width, a negative height and two sizes that are too large. In 32 bits the large ones
    // would wrap: 100000 x 100000 = 10,000,000,000 would become 1,410,065,408, and 2147483647
    // squared would become 1, which looks like a tiny picture. The limit has to hold for the true
    // product.
    for (const PictureSize size : {PictureSize{0, 10}, PictureSize{10, -1}, PictureSize{100000, 100000},
                                   PictureSize{2147483647, 2147483647}}) {
        std::vector<DrawingPictureEntry> pictures;
        EXPECT_THROW(writer->getDrawingPictures(pictures, document.get(), 0, {size}), core::IllegalArgumentException)
            << size.width << " x " << size.height;
        EXPECT_TRUE(pictures.empty());
    }
}

TEST_F(DocumentWriterTest, HtmlTextComesFromTheCssExportersTextOutput)
{
    // The exporter's bytes are UTF-8: C3 A4 must come out as the single unit U+00E4, with the line
    // break kept.
    test::exportRecord().sheetHtml = {"<p>\xC3\xA4</p>\r\n"};
    core::Value blackAndWhite;
    blackAndWhite.setBoolean(true);
    // The document's own print setting is what must reach the exporter, as setBlackAndWhite(true)
    // in the calls below.
    document->setPrintSetting(kPrintBlackAndWhite, blackAndWhite);
    const GUID providerId{7};
    test::NoPictureUrls provider;
    std::u16string text;
    writer->getHtmlText(text, document.get(), &providerId, &provider);
    EXPECT_EQ(text, u"<p>\u00E4</p>\r\n");
    // The list is exact and ordered: output, mode, provider and colour setting all come before
    // writeDocument. The 7 is the first field of the provider id above.
    EXPECT_THAT(calls(), ElementsAre("create CSS", "setOutputText(L600 zoom 100, 00)", "setMode(1)", "setPictureProviderId(7)",
                                     "setPictureUrlProvider(provider)", "setBlackAndWhite(true)", "writeDocument(null)"));
}

TEST_F(DocumentWriterTest, HtmlTextOfAnEmptyOutputIsEmpty)
{
    test::exportRecord().sheetHtml = {""};
    // Old content shows that the target is replaced even when there is nothing to write. Null is
    // accepted here for the document, the provider id and the provider.
    std::u16string text = u"old";
    writer->getHtmlText(text, nullptr, nullptr, nullptr);
    EXPECT_EQ(text, u"");
}

TEST_F(DocumentWriterTest, ThePdfStreamStandsAtItsStartAndPrintsItselfWhenOpened)
{
    for (bool withDialog : {false, true}) {
        // Both rounds use the same record, so it is emptied before each.
        calls().clear();
        core::ComPtr<core::IFile> stream;
        writer->getPdfStream(stream, document.get(), 0, 0, withDialog);
        ASSERT_TRUE(stream);
        // A seek by 0 from the current position only reports it. This has to come before
        // contentOf, which rewinds the stream and would hide a wrong position.
        EXPECT_EQ(stream->seek(0, core::SeekOrigin::Current), 0u);
        EXPECT_EQ(contentOf(*stream), test::kExporterContent);
        // The first digit is 1 in both rounds and the second follows withDialog, whereas a PDF
        // saved through saveAs has 000.
        EXPECT_THAT(calls(), ElementsAre("create PDF", "addDocumentToStream(L600 zoom 100, 0, 0)",
                                         withDialog ? "exportTo(110, level 0, none)" : "exportTo(100, level 0, none)"));
    }
}

TEST_F(DocumentWriterTest, ShowingLevelMinusOneCollapsesEveryGroupOfTheDirectionOnly)
{
    // Row groups 0..30 > 5..20 > 8..10 and one column group.
    const AreaRef rowGroups[] = {AreaRef::makeRect(0, 0, 30, 0, nullptr), AreaRef::makeRect(5, 0, 20, 0, nullptr),
                                 AreaRef::makeRect(8, 0, 10, 0, nullptr)};
    // In groupArea and isGroupCollapsed the flag is true for columns, but in showGroupLevel it is
    // true for rows. The calls below therefore pass opposite values for the same direction.
    for (const AreaRef& area : rowGroups) document->groupArea(area, false, 0);
    document->groupArea(AreaRef::makeRect(0, 1, 0, 4, nullptr), true, 0);
    // One character per group index, c for collapsed and a dot for open; the indexes run from the
    // outermost group inwards.
    auto collapsed = [&](bool columns, int32_t count) {
        std::string marks;
        for (int32_t i = 0; i < count; ++i) marks += document->isGroupCollapsed(columns, i) ? 'c' : '.';
        return marks;
    };
    writer->showGroupLevel(document.get(), 1, true);
    // Level 1 collapses the group 5..20 only: the outer one stays open, and the inner one keeps
    // its own mark open.
    EXPECT_EQ(collapsed(false, 3), ".c.");
    EXPECT_EQ(collapsed(true, 1), ".");
    writer->showGroupLevel(document.get(), -1, true);
    EXPECT_EQ(collapsed(false, 3), "ccc");
    EXPECT_EQ(collapsed(true, 1), ".");
    writer->showGroupLevel(document.get(), -1, false);
    EXPECT_EQ(collapsed(true, 1), "c");
    writer->showGroupLevel(document.get(), 2, true);
    // All three row groups were collapsed before this call, so level 2 also has to open the two
    // outer ones again, not just collapse the innermost.
    EXPECT_EQ(collapsed(false, 3), "..c");
}

class DocumentWriterWithoutExportersTest : public DocumentWriterTest {
protected:
    // Set in the constructor because GoogleTest runs SetUp after construction, so the base already
    // sees the flag there.
    DocumentWriterWithoutExportersTest() { withExporters_ = false; }
};

TEST_F(DocumentWriterWithoutExportersTest, AnExporterTypeRaisesTheExportErrorNamingTheTypeAndWritesNothing)
{
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    try {
        saveAs(DocumentFileType::XLSX, stream.get());
        FAIL() << "saved";
    } catch (const TabraException& e) {
        // Both the code and the text are checked, so that the caller can tell which type had no
        // exporter.
        EXPECT_EQ(e.code(), TabraException::kExportError);
        EXPECT_NE(core::utf16_to_utf8(e.message()).find("no exporter for XLSX"), std::string::npos);
    }
    EXPECT_EQ(stream->size(), 0u);
}

}  // namespace
}  // namespace tabra

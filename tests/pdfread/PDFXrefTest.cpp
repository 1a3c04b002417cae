// Cross-reference tables and streams, /Prev chains, stream data and object streams over small
// files built byte by byte, and hostile files that must end with a clear error.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PdfReadFixture.h"
#include "pdfread/PDFObjectParser.h"
#include "pdfread/PDFParserException.h"

namespace tabra::test {
namespace {

using PDFXref = PdfReadTest;

// The smallest file most cases start from: object 1 stands at offset 9, right behind the nine-byte
// header, and one classic table lists both objects. Hostile cases change single bytes of it and
// rely on this layout.
std::string twoObjects()
{
    PdfBuilder pdf;
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    pdf.object(2, "<< /Type /Pages /Kids [] /Count 0 >>");
    pdf.table("/Size 3 /Root 1 0 R");
    return pdf.bytes();
}

// Gives the decoded data as a string, or "<no data>" when readStreamData answers without a value.
// Exceptions pass through to the caller, which the tests of refused filters need. EXPECT_TRUE is
// used because gtest's ASSERT macros work only in functions that return void.
std::string dataOf(PDFParser& parser, uint32_t number)
{
    PDFStreamObject object;
    EXPECT_TRUE(parser.getObject(number, 0, object));
    const std::optional<PDFStreamData> data = parser.readStreamData(object);
    if (!data)
        return "<no data>";
    const std::vector<uint8_t> bytes = core::read_all(*data->stream, data->length);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(PDFXref, ClassicTableAndTrailer)
{
    const core::ComPtr<PDFParser> held = open(twoObjects());
    PDFParser& parser = *held;
    // The builder's header says 1.7, which is reported as 8, not as the minor number 7.
    EXPECT_EQ(parser.version(), 8u);
    PDFStreamObject pages;
    ASSERT_TRUE(parser.getObject(2, 0, pages));
    EXPECT_EQ(pages.number, 2u);
    EXPECT_EQ(pages.dictionary.find("/Count")->integer(), 0);
    // The table lists object 2 with generation 0, so asking for generation 1 finds nothing; number
    // 7 is not listed at all.
    EXPECT_FALSE(parser.getObject(2, 1, pages));
    EXPECT_FALSE(parser.getObject(7, 0, pages));
    EXPECT_EQ(parser.trailer().find("/Root")->reference().number, 1u);
}

TEST_F(PDFXref, LongTailAfterStartxref)
{
    std::string bytes = twoObjects();
    // The blanks put startxref more than 5000 bytes before the end of the file, so a search of a
    // short last block would miss it.
    bytes += std::string(5000, ' ');
    const core::ComPtr<PDFParser> held = open(bytes);
    PDFParser& parser = *held;
    PDFStreamObject catalog;
    EXPECT_TRUE(parser.getObject(1, 0, catalog));
}

// The newest section that lists an object decides, also when it lists it free.
TEST_F(PDFXref, NewestSectionDecides)
{
    PdfBuilder pdf;
    pdf.object(1, "<< /Type /Catalog >>");
    pdf.object(5, "(old)");
    pdf.object(6, "(six)");
    const uint64_t first = pdf.table("/Size 7 /Root 1 0 R");
    // Object 6 now stands twice in the file. The first table is already written, so the new offset
    // gets into the file only through the line formatted below.
    const uint64_t six = pdf.object(6, "(new six)");
    const uint64_t second = pdf.size();
    char line[32];
    // A classic entry has a fixed size of 20 bytes: ten digits, a blank, five digits, a blank, the
    // type letter, a blank and the line end.
    std::snprintf(line, sizeof line, "%010llu 00000 n \n", static_cast<unsigned long long>(six));
    pdf.append(std::string("xref\n5 1\n0000000000 00001 f \n6 1\n") + line);
    pdf.append("trailer\n<< /Size 7 /Root 1 0 R /Prev " + std::to_string(first) + " >>\n");
    pdf.tail(second);
    const core::ComPtr<PDFParser> held = open(pdf.bytes());
    PDFParser& parser = *held;
    PDFStreamObject object;
    EXPECT_FALSE(parser.getObject(5, 0, object)) << "object 5 is free in the newer section";
    ASSERT_TRUE(parser.getObject(6, 0, object));
    // The value is a string and not a dictionary, so it is parsed from the file at its offset.
    // Offset 0 would be the header, hence the assertion before the seek.
    ASSERT_NE(object.valueOffset, 0u);
    parser.stream()->seek(static_cast<int64_t>(object.valueOffset), core::SeekOrigin::Begin);
    PDFByteReader reader(parser.stream());
    PDFObject value;
    pdf::parseObject(reader, value);
    EXPECT_EQ(value.bytes(), "new six");
    ASSERT_TRUE(parser.getObject(1, 0, object)) << "the older section still gives what the newer does not list";
}

// Builds a file whose only cross-reference is the stream in object 2. The rows are stored as
// given, so a caller that names a filter in extra must pass them already encoded; /Length then
// counts the encoded bytes.
std::string xrefStreamFile(const std::string& w, const std::string& rows, const std::string& extra = "")
{
    PdfBuilder pdf;
    pdf.object(1, "<< /Type /Catalog >>");
    const uint64_t at = pdf.stream(2, "/Type /XRef /Size 3 /W " + w + " /Root 1 0 R " + extra, rows);
    pdf.tail(at);
    return pdf.bytes();
}

TEST_F(PDFXref, CrossReferenceStreamWidths)
{
    // Offsets of objects 1 and 2 in the file xrefStreamFile builds.
    const std::string rows = field(0, 1) + field(0, 4) + field(0, 2) + field(1, 1) + field(9, 4) + field(0, 2) +
                             field(3, 1) + field(0, 4) + field(0, 2);
    // With /W [1 4 2] a row takes 7 bytes: type, offset, generation. The three rows describe
    // objects 0 to 2: free, in use at offset 9, and the unknown type 3.
    const core::ComPtr<PDFParser> held = open(xrefStreamFile("[1 4 2]", rows));
    PDFParser& parser = *held;
    PDFStreamObject catalog;
    ASSERT_TRUE(parser.getObject(1, 0, catalog));
    EXPECT_EQ(catalog.dictionary.find("/Type")->bytes(), "/Catalog");
    EXPECT_FALSE(parser.getObject(2, 0, catalog)) << "type 3 refers to no object";

    // /W [0 4 2]: every entry in use.
    const std::string inUse = field(0, 4) + field(0, 2) + field(9, 4) + field(0, 2) + field(0, 4) + field(0, 2);
    // A width of 0 leaves the type out of the rows, and a missing type counts as 1, in use. Rows
    // are then 6 bytes long, and object 1 is again found at offset 9.
    const core::ComPtr<PDFParser> second = open(xrefStreamFile("[0 4 2]", inUse));
    EXPECT_TRUE(second->getObject(1, 0, catalog));
}

TEST_F(PDFXref, PngUpPredictor)
{
    // Rows tagged Up: each row holds the difference to the one above.
    const std::string plain[3] = {field(0, 1) + field(0, 4) + field(0, 2), field(1, 1) + field(9, 4) + field(0, 2),
                                  field(0, 1) + field(0, 4) + field(0, 2)};
    std::string rows;
    // The first row has none above it, and PNG filters take that missing row as zeros.
    std::string previous(7, '\0');
    for (const std::string& row : plain) {
        std::string up = row;
        // Differences wrap modulo 256. The low offset byte goes from 9 in the second row to 0 in
        // the third, which is stored as 247; adding 9 back gives 256, so 0 again.
        for (size_t i = 0; i < up.size(); ++i)
            up[i] = static_cast<char>(static_cast<uint8_t>(row[i]) - static_cast<uint8_t>(previous[i]));
        // Byte 2 is the PNG tag for Up. It makes a stored row 8 bytes long, while /Columns 7
        // counts the data bytes alone.
        rows += '\2' + up;
        // The next difference is taken from the plain row, not from the encoded one.
        previous = row;
    }
    const core::ComPtr<PDFParser> held = open(xrefStreamFile("[1 4 2]", zlib(rows),
                                           "/Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns 7 >>"));
    PDFParser& parser = *held;
    PDFStreamObject catalog;
    EXPECT_TRUE(parser.getObject(1, 0, catalog));
}

TEST_F(PDFXref, StreamData)
{
    PdfBuilder pdf;
    pdf.object(1, "<< /Type /Catalog >>");
    // stream() already ends the keyword with a line end, so the file has two in a row. Only the
    // first belongs to the keyword; the second is data.
    pdf.stream(2, "", "\n hello");
    // /Length refers to object 4, which stands later in the file, so the length has to be looked
    // up through the table before the data can be read.
    pdf.object(3, "<< /Length 4 0 R /Filter [/FlateDecode] >>\nstream\n" + zlib("inflated text") + "\nendstream");
    pdf.object(4, std::to_string(zlib("inflated text").size()));
    // The /Length of 3 is far too short for the packed data, and the whole text is still expected:
    // the end of the zlib data decides, not /Length.
    pdf.object(5, "<< /Length 3 /Filter /FlateDecode >>\nstream\n" + zlib("longer than its length") + "\nendstream");
    // A chain of two filters and an image filter must raise kUnsupportedFilter, whereas the broken
    // zlib data of object 8 gives no data and raises nothing.
    pdf.stream(6, "/Filter [/FlateDecode /ASCII85Decode]", "x");
    pdf.stream(7, "/Filter /DCTDecode", "x");
    pdf.stream(8, "/Filter /FlateDecode", "not zlib data");
    pdf.table("/Size 9 /Root 1 0 R");
    const core::ComPtr<PDFParser> held = open(pdf.bytes());
    PDFParser& parser = *held;
    EXPECT_EQ(dataOf(parser, 2), "\n hello") << "leading line end and blank stay";
    EXPECT_EQ(dataOf(parser, 3), "inflated text");
    EXPECT_EQ(dataOf(parser, 5), "longer than its length");
    EXPECT_EQ(dataOf(parser, 8), "<no data>");
    for (const uint32_t refused : {6u, 7u}) {
        try {
            dataOf(parser, refused);
            FAIL() << "object " << refused << " decoded";
        } catch (const PDFParserException& e) {
            EXPECT_EQ(e.code(), PDFParserException::kUnsupportedFilter);
        }
    }
}

TEST_F(PDFXref, InflateBombGivesNoData)
{
    // 4 MiB packed into less than 8192 bytes is a ratio above 512 to 1, which the default limits
    // must refuse.
    const std::string bomb = zlib(std::string(uint64_t{4} << 20, 'A'));
    ASSERT_LT(bomb.size(), 8192u);
    PdfBuilder pdf;
    pdf.object(1, "<< /Type /Catalog >>");
    pdf.stream(2, "/Filter /FlateDecode", bomb);
    pdf.table("/Size 3 /Root 1 0 R");
    const core::ComPtr<PDFParser> held = open(pdf.bytes());
    PDFParser& parser = *held;
    EXPECT_EQ(dataOf(parser, 2), "<no data>");
    // Deflate cannot do better than about 1032 to 1, so a ratio of 2000 no longer stops this
    // stream. The same parser then reads it, so a refusal is not remembered.
    parser.decodeLimits().maxInflateRatio = 2000;
    EXPECT_EQ(dataOf(parser, 2).size(), uint64_t{4} << 20) << "within the limits it inflates";
}

// Objects 1 and 2 lie in the object stream 3. The index holds pairs of object number and offset,
// counted from /First, which is the length of the index. The entries follow /N and /First, so a
// case can repeat a key with another value.
std::string objectStreamFile(const std::string& index, const std::string& objects, const std::string& entries)
{
    const std::string data = index + objects;
    PdfBuilder pdf;
    const uint64_t objStm = pdf.stream(
        3, "/Type /ObjStm /N 2 /First " + std::to_string(index.size()) + " " + entries + " /Filter /FlateDecode",
        zlib(data));
    // Rows of 1 + 4 + 1 bytes for objects 0 to 4. Type 2 names the object stream and the index in
    // it: object 1 is index 0 of stream 3, object 2 is index 1. Object 3 is in use at its file
    // offset, and the other two are free.
    const std::string rows = field(0, 1) + field(0, 4) + field(0, 1) + field(2, 1) + field(3, 4) + field(0, 1) +
                             field(2, 1) + field(3, 4) + field(1, 1) + field(1, 1) + field(objStm, 4) + field(0, 1) +
                             field(0, 1) + field(0, 4) + field(0, 1);
    const uint64_t at = pdf.stream(4, "/Type /XRef /Size 5 /W [1 4 1] /Root 1 0 R", rows);
    pdf.tail(at);
    return pdf.bytes();
}

TEST_F(PDFXref, ObjectStreams)
{
    // /First past padding: the objects start where it says, not where the index ends.
    const core::ComPtr<PDFParser> held = open(objectStreamFile("1 0 2 20   \n\n", "<< /Type /Catalog >>12 ", ""));
    PDFParser& parser = *held;
    PDFStreamObject object;
    ASSERT_TRUE(parser.getObject(1, 0, object));
    EXPECT_EQ(object.dictionary.find("/Type")->bytes(), "/Catalog");
    ASSERT_TRUE(parser.getObject(2, 0, object));
    EXPECT_EQ(object.rawText, "12 ");
    EXPECT_TRUE(object.dictionary.empty());
    PDFObjectStreamContents contents;
    EXPECT_TRUE(parser.readObjectFromObjectStream(3, 0, contents));
    EXPECT_EQ(contents.objects.size(), 2u);
    // The stream holds objects 1 and 2 at indexes 0 and 1, so 5 names neither.
    EXPECT_FALSE(parser.readCompressedObject(3, 5, object));
}

// An object stream whose /Length lies inside itself is not found, without recursing.
TEST_F(PDFXref, ObjectStreamLengthInsideItself)
{
    // Reading object 1 needs stream 3, whose length is object 2, which itself lies in stream 3.
    const core::ComPtr<PDFParser> held = open(objectStreamFile("1 0 2 20 ", "<< /Type /Catalog >>99 ", "/Length 2 0 R"));
    PDFParser& parser = *held;
    PDFStreamObject object;
    EXPECT_FALSE(parser.getObject(1, 0, object));
}

// An index of characters no token takes ends at once, whatever /N says.
TEST_F(PDFXref, ObjectStreamIndexWithoutTokens)
{
    const core::ComPtr<PDFParser> held = open(objectStreamFile(">>>> ", "", "/N 2000000000"));
    PDFParser& parser = *held;
    PDFStreamObject object;
    EXPECT_FALSE(parser.getObject(1, 0, object));
}

struct HostileCase {
    const char* name;
    // A function rather than a string, so that each file is built inside the try block, when its
    // turn comes.
    std::function<std::string()> bytes;
    const char* textId;
};

// Each hostile file ends in PDFParserException with the text the case names, never a hang.
TEST_F(PDFXref, HostileFiles)
{
    // Each file is wrong in the named point and otherwise fits. The 2.0 header is as long as the
    // one it replaces, so offsets still hold. Width 9 gets its full 3 rows of 11 bytes, and /W of
    // two its 3 rows of 5. "rows past the data" has 10 bytes where 3 rows of 7 need 21, and the
    // bomb inflates to 8 MiB for the same 21.
    const HostileCase cases[] = {
        {"version 2.0", [] { return "%PDF-2.0\n" + twoObjects().substr(9); }, "IDS_PDFPARSEREXCEPTION_INVALID_HEADER"},
        {"byte-order mark", [] { return "\xEF\xBB\xBF" + twoObjects(); }, "IDS_PDFPARSEREXCEPTION_INVALID_HEADER"},
        {"no startxref", [] { return std::string("%PDF-1.4\n") + std::string(300, 'x'); },
         "IDS_PDFPARSEREXCEPTION_TRAILER_NOT_FOUND"},
        {"type letter x",
         [] {
             std::string bytes = twoObjects();
             // The first match is the entry of object 1, since object 0 has the letter f. The
             // replacement is equally long, so startxref still points at the table.
             bytes.replace(bytes.find(" n \n"), 4, " x \n");
             return bytes;
         },
         "IDS_PDFPARSEREXCEPTION_INVALID_TRAILER"},
        {"/Prev loop",
         [] {
             PdfBuilder pdf;
             pdf.object(1, "<< /Type /Catalog >>");
             // The offset of the table itself, used both as startxref and as its own /Prev, so the
             // chain leads back to where it began.
             const uint64_t at = pdf.size();
             pdf.append("xref\n1 1\n0000000009 00000 n \ntrailer\n<< /Size 2 /Prev " + std::to_string(at) + " >>\n");
             pdf.tail(at);
             return pdf.bytes();
         },
         "IDS_PDFPARSEREXCEPTION_INVALID_TRAILER"},
        {"xref width 9", [] { return xrefStreamFile("[1 9 1]", std::string(33, '\0')); },
         "IDS_PDFPARSEREXCEPTION_INVALID_TRAILER"},
        {"/W of two", [] { return xrefStreamFile("[1 4]", std::string(15, '\0')); },
         "IDS_PDFPARSEREXCEPTION_INVALID_TRAILER"},
        {"rows past the data", [] { return xrefStreamFile("[1 4 2]", std::string(10, '\1')); },
         "IDS_PDFPARSEREXCEPTION_INVALID_TRAILER"},
        {"xref stream bomb",
         [] { return xrefStreamFile("[1 4 2]", zlib(std::string(8 << 20, '\0')), "/Filter /FlateDecode"); },
         "IDS_PDFPARSEREXCEPTION_INVALID_TRAILER"},
        {"predictor 7",
         [] { return xrefStreamFile("[1 4 2]", std::string(21, '\0'), "/DecodeParms << /Predictor 7 >>"); },
         "IDS_PDFPARSEREXCEPTION_INVALID_PREDICTOR"},
    };
    for (const HostileCase& c : cases) {
        try {
            const core::ComPtr<PDFParser> held = open(c.bytes());
            PDFParser& parser = *held;
            PDFStreamObject object;
            // No case lists object 9, so the lookup cannot stop at a section that has it.
            parser.getObject(9, 0, object);  // walks the whole chain
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const PDFParserException& e) {
            EXPECT_EQ(e.textId(), c.textId) << c.name;
        }
    }
}

}  // namespace
}  // namespace tabra::test

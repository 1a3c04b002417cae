/*
 * Feeds the xlsx importer packages that are malformed, oversized or merely unusual, and checks
 * that each import gives the expected text or throws a FileException of the wrong-format code.
 * Small builders start from a valid one-sheet package and change a part of it, and a table of such
 * packages drives the main test. The later tests look closer at messages, merges, broken archives
 * and part names. Loops call SetUp before each case because the cases of one test share the
 * fixture's document. Two exception lines recur: 17392 where the archive or its compressed data is
 * refused, 17396 where the contents are.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Exception.h"
#include "import/xlsx/XlsxImportFixture.h"
#include "import/xlsx/XlsxWriterFixture.h"

namespace tabra::xlsx::test {
namespace {

// The values reading mode that gives typed values.
constexpr uint64_t kValueMode = 1;

const std::string kRt = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Gives the workbook a single relationship, rId10, whose remaining attributes the caller writes.
// They go in raw, so a caller can also close the element and open another. The sheet part stays in
// the package with 1 in A1: a text of "1" shows that the relationship led to it, an empty text
// that it was not followed.
Parts withSheetRelationship(const std::string& relationshipAttributes)
{
    Parts parts = workbookParts({{"S", worksheet("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>")}});
    for (auto& [name, text] : parts) {
        if (name != "xl/_rels/workbook.xml.rels") continue;
        text = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId10\" Type=\"" + kRt + "worksheet\" " + relationshipAttributes + "/></Relationships>";
    }
    return parts;
}

Parts withSheet(const std::string& sheetXml) { return workbookParts({{"S", sheetXml}}); }

// One cell of the value under a style of the number-format code.
Parts withFormattedCell(const std::string& code, const std::string& value, const std::string& type = "")
{
    // The cell's s="1" picks the second xf, which reaches the code through numFmtId 164. The code
    // goes into an attribute unescaped, so it must hold no quotation mark, ampersand or "<"; the
    // signs of scrambledCode include none of them.
    return workbookParts({{"S", worksheet("<sheetData><row r=\"1\"><c r=\"A1\" s=\"1\"" + (type.empty() ? "" : " t=\"" + type + "\"") + "><v>" +
                                          value + "</v></c></row></sheetData>")}},
                         "", "<numFmts><numFmt numFmtId=\"164\" formatCode=\"" + code + "\"/></numFmts><fonts><font/></fonts>"
                             "<cellXfs><xf/><xf numFmtId=\"164\" fontId=\"0\" applyNumberFormat=\"1\"/></cellXfs>");
}

// A number-format code of that many signs that compresses no better than the package reader
// allows: signs of codes in an order of no pattern, a ";" every sectionLength signs (none for 0).
std::string scrambledCode(size_t length, size_t sectionLength)
{
    constexpr std::string_view kSigns = "0#?.,%E+-/ hmsdyHMSDY[]Red@*_\\";
    std::string code;
    uint32_t state = 12345;
    while (code.size() < length) {
        // A linear congruential step that wraps at 32 bits; its fixed start gives the same code on
        // each run. The sign comes from bit 16 upwards, since the low bits of such a generator
        // repeat after few steps.
        state = state * 1103515245u + 12345u;
        // The test for a non-zero sectionLength comes first, or the remainder would divide by
        // zero. Size 0 counts as a multiple, so a code with sections opens with ";": for 2^18
        // signs and a length of 10 they stand at 0, 10, 20 and so on, 26,215 in all.
        code += sectionLength && code.size() % sectionLength == 0 ? ';' : kSigns[(state >> 16) % kSigns.size()];
    }
    return code;
}

// lol0 has three characters and each later entity names the one before it ten times, so &lol9;
// would expand to 3,000,000,000 characters from a source of less than a kilobyte.
std::string billionLaughs()
{
    std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY lol0 \"lol\">";
    for (int i = 1; i < 10; ++i) {
        xml += "<!ENTITY lol" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k) xml += "&lol" + std::to_string(i - 1) + ";";
        xml += "\">";
    }
    return xml + "]><worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"str\"><v>&lol9;</v></c></row></sheetData></worksheet>";
}

TEST_F(XlsxImportTest, HostilePackagesImportOrFailCleanly)
{
    const struct {
        const char* name;
        std::function<Parts()> parts;
        int line;                  // of the wrong-format exception; 0: the import succeeds
        // An empty string demands an empty document, after an exception too; null leaves the text
        // unchecked.
        const char* text;          // what the document then holds
    } cases[] = {
        {"a target that leaves the package", [] { return withSheetRelationship("Target=\"../../../../etc/passwd\""); }, 0, ""},
        {"an absolute file target", [] { return withSheetRelationship("Target=\"file:///etc/passwd\""); }, 0, ""},
        {"an External relationship",
         [] { return withSheetRelationship("Target=\"http://example.invalid/sheet.xml\" TargetMode=\"External\""); }, 0, ""},
        {"an External relationship to a part that exists",
         [] { return withSheetRelationship("Target=\"worksheets/sheet1.xml\" TargetMode=\"External\""); }, 0, ""},
        {"two relationships of one id", [] {
             // The first relationship is closed inside the attribute text and a second of the same
             // id opened, which the helper's "/>" then closes. Both lead to the sheet, so its 1
             // must show.
             return withSheetRelationship("Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId10\" Type=\"" + kRt +
                                          "worksheet\" Target=\"worksheets/sheet1.xml\"");
         }, 0, "1"},
        {"a sheet part the package lacks", [] { return withSheetRelationship("Target=\"worksheets/missing.xml\""); }, 17396, ""},
        {"a sheet that is the workbook", [] { return withSheetRelationship("Target=\"workbook.xml\""); }, 17396, ""},
        {"a zip bomb in a part that is read",
         [] { return withSheet(worksheet("<sheetData>" + std::string(size_t{80} << 20, ' ') + "</sheetData>")); }, 17392, ""},
        {"a zip bomb in a part that is not read",
         [] {
             Parts parts = withSheet(worksheet("<sheetData/>"));
             parts.push_back({"xl/media/bomb.bin", std::string(size_t{20} << 20, '\0')});
             return parts;
         },
         0, ""},
        {"a billion laughs", [] { return withSheet(billionLaughs()); }, 17396, ""},
        {"nesting beyond the reader's depth",
         [] {
             std::string deep;
             for (int i = 0; i < 300; ++i) deep += "<x>";
             return withSheet(worksheet("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>" + deep));
         },
         17396, nullptr},
        {"refs over the whole sheet",
         [] {
             // XFD is column 16384, so the merge names over 17 billion cells while one holds a
             // value. Such ranges must not create rows: the check of the row map below allows two.
             return withSheet(worksheet("<dimension ref=\"A1:XFD1048576\"/><cols><col min=\"1\" max=\"16384\" width=\"9\"/></cols>"
                                        "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>"
                                        "<mergeCells><mergeCell ref=\"A1:XFD1048576\"/></mergeCells>"));
         },
         0, nullptr},
        {"references past the grid", [] {
             // XFE is column 16385, row 1048577 is one too far and row 0 one too low. 4294967298
             // is 2^32 + 2, which would turn into B2 if cut to 32 bits. The expected text keeps
             // only B1, after an empty A1, and row 2 as an empty line.
             return withSheet(worksheet("<sheetData><row r=\"1\"><c r=\"XFE1\"><v>1</v></c><c r=\"B1\"><v>2</v></c></row>"
                                        "<row r=\"2\"><c r=\"A1048577\"><v>4</v></c><c r=\"B4294967298\"><v>5</v></c>"
                                        "<c r=\"C0\"><v>6</v></c></row>"
                                        "<row r=\"1048577\"><c r=\"A1048577\"><v>3</v></c></row><row r=\"99999999999\"/></sheetData>"));
         }, 0, "\t2\n"},
        {"names that clash when lower-cased",
         [] {
             Parts parts = withSheet(worksheet("<sheetData/>"));
             // Lower-cased, this is the name of the real workbook part, so a lookup that ignores
             // case could not tell the two apart.
             parts.push_back({"XL/Workbook.xml", "<workbook/>"});
             return parts;
         },
         17396, ""},
        {"no workbook", [] { return Parts{{"_rels/.rels", "<Relationships/>"}}; }, 17396, ""},
        {"a workbook of another root", [] {
             Parts parts = withSheet(worksheet("<sheetData/>"));
             for (auto& [name, text] : parts) {
                 if (name == "xl/workbook.xml") text = "<notAWorkbook/>";
             }
             return parts;
         }, 17396, ""},
        {"a truncated worksheet", [] { return withSheet("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1"); }, 17396, nullptr},
        {"a billion laughs in the styles part",
         [] {
             Parts parts = withFormattedCell("0", "1");
             for (auto& [name, text] : parts)
                 if (name == "xl/styles.xml") text = billionLaughs();
             return parts;
         },
         17396, ""},
        {"a number format of 256 K signs", [] { return withFormattedCell(scrambledCode(size_t{1} << 18, 0), "1E999"); }, 0, nullptr},
        {"a number format of 25 K sections", [] { return withFormattedCell(scrambledCode(size_t{1} << 18, 10), "-1E-999"); }, 0, nullptr},
        {"a date format on the largest decimal", [] { return withFormattedCell("yyyy-mm-dd hh:mm:ss", "9.99E999"); }, 0, "######"},
        {"a date cell of no date", [] { return withFormattedCell("yyyy-mm-dd", "99999-99-99T99:99:99", "d"); }, 0, "99999-99-99T99:99:99"},
    };
    for (const auto& c : cases) {
        // GoogleTest runs SetUp once per test, not per table row; without this call the text and
        // rows of one case could carry over into the next.
        SetUp();
        if (c.line == 0) {
            EXPECT_NO_THROW(import(c.parts())) << c.name;
        } else {
            try {
                import(c.parts());
                ADD_FAILURE() << c.name << ": no exception";
            } catch (const core::FileException& e) {
                EXPECT_EQ(e.code(), core::FileException::kWrongFormat) << c.name;
                EXPECT_EQ(e.line(), c.line) << c.name << ": " << core::utf16_to_utf8(e.message());
            }
        }
        if (c.text) {
            EXPECT_EQ(text(), c.text) << c.name;
        }
        // Checked after failures too, so that an import which makes rows for a range the sheet
        // merely names is noticed.
        EXPECT_LE(document->getRowMap().size(), 2u) << c.name;
        if (c.line == 0) {
            // Packages that import are read again with typed values, from newly built parts; only
            // the absence of exceptions is checked there.
            SetUp();
            EXPECT_NO_THROW(import(c.parts(), kValueMode)) << c.name << " (typed values)";
        }
    }
}

TEST_F(XlsxImportTest, ASheetWithoutItsPartNamesThePart)
{
    // Both targets give the same exception line in the table above, so the message has to tell
    // them apart. std::pair turns its literals into pointers, which gives both entries one type
    // although the texts differ in length; the braced list needs that.
    for (const auto& [target, expected] : {std::pair{"worksheets/missing.xml", u"the sheet \"S\" is the part /xl/worksheets/missing.xml, which the package lacks"},
                                           std::pair{"workbook.xml", u"the sheet \"S\" names the workbook part /xl/workbook.xml as its own"}}) {
        SetUp();
        try {
            import(withSheetRelationship(std::string("Target=\"") + target + "\""));
            ADD_FAILURE() << target << ": no exception";
        } catch (const core::FileException& e) {
            EXPECT_NE(e.message().find(expected), std::u16string::npos) << core::utf16_to_utf8(e.message());
        }
    }
}

TEST_F(XlsxImportTest, AMergeOverTheWholeSheetIsCutToTheLargestSpan)
{
    import(withSheet(worksheet("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>"
                               "<mergeCells><mergeCell ref=\"A1:XFD1048576\"/><mergeCell ref=\"B3:A2\"/></mergeCells>")));
    const MergedRectangles& merges = document->getMergedCells();
    // The second merge names its corners in reverse and lies inside the first, yet both are
    // counted.
    EXPECT_EQ(merges.size(), 2u);
    NamedAreaRef area;
    ASSERT_TRUE(document->findNamedArea(u"S", area));
    // The first merge names 1,048,576 rows but may stretch the sheet's area only to 1023. The row
    // map keeps just the row of A1, so a merge makes no rows of its own.
    EXPECT_EQ(area.area.bottom(), 1023);
    EXPECT_EQ(document->getRowMap().size(), 1u);
}

TEST_F(XlsxImportTest, NotAZipArchiveIsTheWrongFormat)
{
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    // Begins with the signature of a local zip header, so a look at the first four bytes alone
    // would take it for an archive.
    const std::string bytes = "PK\x03\x04 this is not really an archive";
    stream->write(bytes.data(), bytes.size());
    stream->seek(0, core::SeekOrigin::Begin);
    try {
        XlsxImporter(0).importPackage(*stream, *document);
        ADD_FAILURE() << "no exception";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
        EXPECT_EQ(e.line(), 17392);
        EXPECT_EQ(e.sourceFile(), u"ImportXlsX");
    }
}

// A sheet part whose bytes fail their check only at their end, while its cells are being read,
// fails as a broken archive does.
TEST_F(XlsxImportTest, ASheetPartThatFailsToInflateMidwayIsABrokenArchive)
{
    std::string rows;
    for (int r = 1; r <= 2000; ++r) rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><v>" + std::to_string(r) + "</v></c></row>";
    core::ComPtr<core::IByteStream> packed = zipOf(workbookParts({{"S", worksheet("<sheetData>" + rows + "</sheetData>")}}));
    std::vector<uint8_t> bytes = core::read_all(*packed, 1 << 20);
    // The sheet's check sum, in its local header (offset 14) and its directory entry (offset 16).
    const std::string name = "xl/worksheets/sheet1.xml";
    int changed = 0;
    // The name follows 30 fixed bytes in a local header and 46 in a directory entry. Bounding by
    // the longer one keeps the accesses below in range, and no local header is missed, since the
    // directory stands after them.
    for (size_t at = 0; at + 46 + name.size() <= bytes.size(); ++at) {
        const bool local = bytes[at] == 'P' && bytes[at + 1] == 'K' && bytes[at + 2] == 3 && bytes[at + 3] == 4;
        const bool central = bytes[at] == 'P' && bytes[at + 1] == 'K' && bytes[at + 2] == 1 && bytes[at + 3] == 2;
        // Flipping all bits of one byte is sure to change the sum. Both copies get the same
        // change, so they still agree with each other and the mismatch shows only against the
        // inflated data.
        if (local && std::equal(name.begin(), name.end(), bytes.begin() + at + 30)) bytes[at + 14] ^= 0xFF, ++changed;
        if (central && std::equal(name.begin(), name.end(), bytes.begin() + at + 46)) bytes[at + 16] ^= 0xFF, ++changed;
    }
    // One hit in each kind of header. With any other count the package was not altered as planned,
    // and the import below would prove nothing.
    ASSERT_EQ(changed, 2);
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream(bytes);
    try {
        XlsxImporter(0).importPackage(*stream, *document);
        ADD_FAILURE() << "no exception";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
        EXPECT_EQ(e.line(), 17392) << core::utf16_to_utf8(e.message());
        EXPECT_NE(e.message().find(u"xl/worksheets/sheet1.xml"), std::u16string::npos) << core::utf16_to_utf8(e.message());
    }
}

TEST_F(XlsxImportTest, PartNamesAreFoundWhateverTheirCase)
{
    Parts parts = workbookParts({{"S", worksheet("<sheetData><row r=\"1\"><c r=\"A1\"><v>7</v></c></row></sheetData>")}});
    for (auto& [name, text] : parts) {
        // toupper is undefined for negative values other than EOF, hence the cast through unsigned
        // char. Only the part names change; the targets inside the relationships keep their case,
        // so the two now differ.
        for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (name == "_RELS/.RELS") name = "_rels/.rels";
    }
    import(parts);
    EXPECT_EQ(text(), "7");
}

TEST_F(XlsxImportTest, WorkbookTargetsWithAndWithoutTheirFolderLeadToTheSamePart)
{
    // The third target, read strictly from the package root, lacks the xl folder; it is still
    // expected to reach the sheet.
    for (const char* target : {"worksheets/sheet1.xml", "/xl/worksheets/sheet1.xml", "/worksheets/sheet1.xml"}) {
        SetUp();
        import(withSheetRelationship(std::string("Target=\"") + target + "\""));
        EXPECT_EQ(text(), "1") << target;
    }
}

// A valid part that compresses far better than a bomb's ratio limit (a 9 MB cell of a repeated
// word, 685:1), packed by python3's zipfile, is read: the ratio counts only past its floor.
TEST_F(XlsxWriterTest, APartThatCompressesVeryWellIsReadBelowTheRatioFloor)
{
    // The script puts "word " 1,800,000 times into one cell, 9,000,000 characters. Through out it
    // reports whether the part shrank by more than 500 to 1, without which the ratio rule would
    // not be tested, and the length of the cell's text.
    const std::vector<std::string> lines = importWritten(R"(
import zipfile
cell = 'word ' * (9000000 // 5)
parts = {
    '[Content_Types].xml': '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>',
    '_rels/.rels': '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>',
    'xl/workbook.xml': '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        '<sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>',
    'xl/_rels/workbook.xml.rels': '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>',
    'xl/worksheets/sheet1.xml': '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
        '<row r="1"><c r="A1" t="inlineStr"><is><t>' + cell + '</t></is></c></row></sheetData></worksheet>',
}
with zipfile.ZipFile(book, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for name, text in parts.items():
        z.writestr(name, text)
with zipfile.ZipFile(book) as z:
    info = z.getinfo('xl/worksheets/sheet1.xml')
    out.append(str(info.file_size // info.compress_size > 500))
out.append(str(len(cell)))
)");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "True");
    const std::string shown = text();
    // The text ends in a space, so the exact length also shows that trailing white space survives.
    // Comparing the length and twelve characters keeps a failure from printing the whole text.
    EXPECT_EQ(std::to_string(shown.size()), lines[1]);
    EXPECT_EQ(shown.substr(0, 12), "word word wo");
}

}  // namespace
}  // namespace tabra::xlsx::test

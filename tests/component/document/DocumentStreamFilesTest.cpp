// The host's reading and writing of a document through byte streams by file type (readFile,
// writeFile) and by what a stream's bytes show (readFileVariant): documents written and read
// back, what other programs read of the written files, a real workbook of the corpus, and the
// refusals, which leave the document and the stream as they were.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/registration/DocumentExtensionDouble.h"
#include "core/Exception.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "model/common/ResourceText.h"
#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/interface/IDocumentText.h"
#include "persistence/save/FileTypeCodes.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/Corpus.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;

// The absolute path is put at the front of a shell command line in the tests that compare with
// Python, so the search path does not decide which interpreter runs.
constexpr char kPython[] = "/usr/bin/python3";
// Each row mixes a case worth keeping apart: ASCII alone, Cyrillic, which shows a wrong encoding
// at once, and an empty first cell, which shows a lost leading tab. The final \r\n ends the third
// row and must not read back as a fourth.
constexpr char16_t kCells[] = u"name\tquantity\r\nПривет\t12\r\n\tlast\r\n";
// Any non-zero value would serve the comparison, because alignmentOfFirstCell answers 0 when it
// finds no cell or no format.
constexpr uint32_t kCentred = 2;

// readFile and writeFile take the type as a plain number, not as the enumeration, so numbers
// outside the enumeration can be passed as well.
uint32_t code(DocumentFileType type) { return static_cast<uint32_t>(type); }

// googletest builds a new fixture for each test, so the process, the documents and the temporary
// folder are not shared between tests. The helpers build every document and stream afresh, which
// lets a test compare a document it has read into with an untouched filledDocument().
class DocumentStreamFilesTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }

    // The check is an EXPECT because googletest's ASSERT macros return without a value and so do
    // not compile in a function that returns one.
    core::ComPtr<ITabraDocument> newDocument()
    {
        core::ComPtr<ITabraDocument> document = process.createObject<ITabraDocument>(kDocumentClassId);
        EXPECT_TRUE(document);
        return document;
    }
    // Queries the document for the interface that holds readFile, writeFile and readFileVariant.
    // The returned pointer holds its own reference, so a call may be chained to a temporary
    // document, as written() does.
    static core::ComPtr<IDocumentText> files(const core::ComPtr<ITabraDocument>& document)
    {
        core::ComPtr<IDocumentText> text = core::query<IDocumentText>(document);
        EXPECT_TRUE(text);
        return text;
    }
    // Three rows of texts, the first cell centred.
    core::ComPtr<ITabraDocument> filledDocument()
    {
        core::ComPtr<ITabraDocument> document = newDocument();
        document->setFromTabSeparatedText(kCells);
        // Starts as an empty reference; getOrAddCell makes it refer to row 0, column 0.
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, 0, 0);
        cell.format().setProperty(kPropHorizontalAlignment, kCentred);
        // The alignment is set through the cell's record, and this call hands the record's format
        // to the document. It has to come after setProperty, or the format handed over would lack
        // the alignment.
        document->applyRecordFormat(cell);
        return document;
    }
    // Gives the content as UTF-8, so that it can be compared with literals and command output and
    // printed in failure messages. Formats are not part of it, which is why the alignment is
    // checked separately.
    static std::string text(ITabraDocument& document)
    {
        std::u16string out;
        document.getTabSeparatedText(out, false);
        return core::utf16_to_utf8(out);
    }
    // Answers 0 when the cell is missing or its format pair has no second format. A lost format
    // therefore fails the comparison with kCentred and does not end in a null access.
    static uint32_t alignmentOfFirstCell(ITabraDocument& document)
    {
        FormatPairView cell;
        uint32_t alignment = 0;
        if (document.findCell(0, 0, cell) && cell.second()) cell.second()->getProperty(kPropHorizontalAlignment, alignment);
        return alignment;
    }
    // Rewinds first, because writing leaves the position behind the last byte and a read from
    // there would find nothing. The stream is left moved, so a caller that wants to read it again
    // has to seek. The second argument of read_all is 2^28, or 268435456 bytes.
    static std::vector<uint8_t> bytesOf(core::IByteStream& stream)
    {
        stream.seek(0, core::SeekOrigin::Begin);
        return core::read_all(stream, uint64_t{1} << 28);
    }
    // Each call writes a new filled document into a new stream, so results for two types can be
    // compared byte by byte. The document is created under whatever is registered in the process
    // at that moment; a test that registers an extension has to take its native bytes before that.
    std::vector<uint8_t> written(DocumentFileType type)
    {
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        files(filledDocument())->writeFile(stream.get(), code(type), nullptr);
        return bytesOf(*stream);
    }
    // Writes the bytes under the test's folder and returns the path for a command line. A second
    // call with the same name replaces the file, so a loop over types has to read each file before
    // it saves the next.
    std::string saved(const std::vector<uint8_t>& bytes, const std::string& name)
    {
        const std::string file = (fs::path(folder_.path) / name).string();
        // The stream is a temporary, destroyed at the end of this statement. The file is thereby
        // flushed and closed before its path is returned and another program opens it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    // Copies the whole file into memory, so the file is closed again before the document reads. A
    // file that cannot be opened gives an empty stream and no error here.
    static core::ComPtr<core::IByteStream> streamOfFile(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return core::create_memory_stream(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    }
    // Takes the bytes by the string's length, so zero bytes inside it are kept. A caller with such
    // bytes has to build the string with an explicit length.
    static core::ComPtr<core::IByteStream> streamOf(const std::string& bytes)
    {
        return core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }

    // A folder of the test's own, removed with what it holds.
    struct Folder {
        Folder()
        {
            // mkdtemp overwrites the six X characters in place, so this must be a writable array
            // and not a pointer to a literal.
            char pattern[] = "/tmp/tabra-streams-XXXXXX";
            if (mkdtemp(pattern)) path = pattern;
        }
        ~Folder()
        {
            // The path stays empty when mkdtemp failed, and then there is nothing to remove.
            if (!path.empty()) fs::remove_all(path);
        }
        std::string path;
    } folder_;
};

// Takes each native type through a full round trip: write, check the signature, read into a new
// document, then compare text and alignment with a freshly filled one.
TEST_F(DocumentStreamFilesTest, TheNativeTypesReadBackWhatWasWritten)
{
    for (DocumentFileType type : {DocumentFileType::TBR, DocumentFileType::TBR7}) {
        const std::vector<uint8_t> bytes = written(type);
        // An ASSERT, since the next statement takes seven bytes from the vector and must not run
        // on a shorter one.
        ASSERT_GE(bytes.size(), 7u);
        // The signature is six letters and a zero byte. The explicit length 7 keeps that zero;
        // without it the literal would end at six characters and the strings would differ.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 7), std::string("TABRIX\0", 7)) << code(type);

        core::ComPtr<ITabraDocument> copy = newDocument();
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream(bytes);
        files(copy)->readFile(stream.get(), 0, code(type));
        EXPECT_EQ(text(*copy), text(*filledDocument())) << code(type);
        EXPECT_EQ(alignmentOfFirstCell(*copy), kCentred) << code(type);
        // The native reader records no imported type.
        EXPECT_EQ(copy->getHostValue(), 0u) << code(type);
    }
    // The legacy layout is a layout of its own.
    EXPECT_NE(written(DocumentFileType::TBR), written(DocumentFileType::TBR7));
}

// Python's csv module serves as the independent reader. It splits the saved file by its excel-tab
// dialect, and the printed list shows each cell in quotes, so a lost empty cell or a stray
// character is visible.
TEST_F(DocumentStreamFilesTest, PlainTextIsWhatPythonsCsvReads)
{
    // The utf-8-sig codec drops a byte order mark at the start if there is one. With plain utf-8 a
    // mark would turn up inside the first cell, before \"name\".
    const struct {
        DocumentFileType type;
        const char* encoding;
    } cases[] = {{DocumentFileType::TXT, "utf-8-sig"}, {DocumentFileType::ANSITXT, "cp1251"}};
    for (const auto& c : cases) {
        const std::string file = saved(written(c.type), "cells.txt");
        // The shell sees the program in single quotes, so the Python code uses double quotes
        // inside. newline=\"\" leaves line ends to the csv module, as it expects, so the \r\n
        // pairs are not translated before parsing.
        const std::string read = std::string(kPython) +
                                 " -c 'import csv,sys\nrows=list(csv.reader(open(sys.argv[1],newline=\"\",encoding=\"" +
                                 c.encoding + "\"),dialect=\"excel-tab\"))\nprint(rows)' '" + file + "'";
        EXPECT_EQ(test::commandOutput(read), "[['name', 'quantity'], ['Привет', '12'], ['', 'last']]\n") << c.encoding;
    }
}

TEST_F(DocumentStreamFilesTest, PdfTypesShowTheCellsToPdftotext)
{
    TABRA_REQUIRE_ORACLE("pdftotext");
    for (DocumentFileType type : {DocumentFileType::PDF, DocumentFileType::PDF_A_1, DocumentFileType::PDF_A_2,
                                  DocumentFileType::PDF_A_3}) {
        const std::string file = saved(written(type), "cells.pdf");
        // The final \"-\" sends the extracted text to standard output, where commandOutput
        // collects it. Each cell is searched for by itself, because the spacing between columns
        // depends on the page layout.
        const std::string shown = test::commandOutput("pdftotext -layout '" + file + "' -");
        for (const char* cell : {"name", "quantity", "Привет", "12", "last"})
            EXPECT_NE(shown.find(cell), std::string::npos) << code(type) << ": " << cell << " not in " << shown;
    }
}

// The stream holds valid native bytes, which the round trip test reads without trouble, so the
// refusal is owed to the requested type and not to the content. TXT and PDF appear here although
// they can be written: what writeFile accepts, readFile need not.
TEST_F(DocumentStreamFilesTest, ReadingRefusalsLeaveTheDocumentAsItWas)
{
    const struct {
        const char* name;
        DocumentFileType type;
    } cases[] = {{"XLSX", DocumentFileType::XLSX}, {"TXT", DocumentFileType::TXT}, {"PDF", DocumentFileType::PDF}};
    for (const auto& c : cases) {
        core::ComPtr<ITabraDocument> document = filledDocument();
        // Filling the document has already changed it. Resetting the state here makes the 0
        // checked below mean that the refused call marked nothing.
        core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream(written(DocumentFileType::TBR));
        try {
            files(document)->readFile(stream.get(), 0, code(c.type));
            ADD_FAILURE() << c.name << ": no error";
        } catch (const core::IllegalArgumentException& e) {
            EXPECT_EQ(e.argument(), u"format") << c.name;
            EXPECT_EQ(e.source(), u"DocumentScriptObject") << c.name;
        }
        EXPECT_EQ(document->getChangeState(), 0u) << c.name;
        EXPECT_EQ(text(*document), text(*filledDocument())) << c.name;
    }
    EXPECT_THROW(files(newDocument())->readFile(nullptr, 0, 0), core::IllegalArgumentException);
}

// An ODS stream that holds no package fails before the document is emptied.
TEST_F(DocumentStreamFilesTest, AStreamThatIsNoOdsPackageIsAWrongFormatAndKeepsTheDocument)
{
    core::ComPtr<ITabraDocument> document = filledDocument();
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream(written(DocumentFileType::TBR));
    // ODS is a type readFile accepts, so the failure is a FileException about the content and not
    // the IllegalArgumentException that a refused type gives.
    try {
        files(document)->readFile(stream.get(), 0, code(DocumentFileType::ODS));
        ADD_FAILURE() << "no error";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
    }
    EXPECT_EQ(text(*document), text(*filledDocument()));
}

TEST_F(DocumentStreamFilesTest, AnOdsStreamIsRead)
{
    core::ComPtr<ITabraDocument> document = newDocument();
    files(document)->readFile(streamOfFile(test::corpusPath("calamine/any_sheets.ods")).get(), 0, code(DocumentFileType::ODS));
    // Three characters are enough to show that the first row begins with the cells 1 and 2: a
    // digit, a tab, a digit.
    EXPECT_EQ(text(*document).substr(0, 3), "1\t2");
}

TEST_F(DocumentStreamFilesTest, ABadNativeStreamIsAWrongFormatAndKeepsTheDocument)
{
    core::ComPtr<ITabraDocument> document = filledDocument();
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    // The length is 7 bytes of signature, 2 more bytes and the 7 letters of \"garbage\", 16 in
    // all; it is given because the zero bytes would cut the literal short. With the signature
    // intact, the stream passes for a native file and fails on what follows. The hexadecimal
    // escape ends before \"garbage\" because g is no hexadecimal digit.
    core::ComPtr<core::IByteStream> stream = streamOf(std::string("TABRIX\0\x08\x00garbage", 16));
    try {
        files(document)->readFile(stream.get(), 0, code(DocumentFileType::TBR));
        ADD_FAILURE() << "no error";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
    }
    EXPECT_EQ(text(*document), text(*filledDocument()));
    // A read that is tried marks everything changed.
    EXPECT_EQ(document->getChangeState(), 4u);
}

// Tries writeFile with bare numbers and sorts each call by how it ends: an error about the format
// argument, another context error, or a quiet return. In each case the stream must stay empty, so
// a type that is refused has not already written a part.
TEST_F(DocumentStreamFilesTest, WritingRefusalsAndTypesThatWriteNothing)
{
    enum class Outcome { IllegalArgument, NotAvailable, Nothing };
    const struct {
        uint32_t code;
        Outcome outcome;
    } cases[] = {{1, Outcome::IllegalArgument},  {2, Outcome::IllegalArgument}, {5, Outcome::IllegalArgument},
                 {6, Outcome::IllegalArgument},  {8, Outcome::IllegalArgument}, {14, Outcome::IllegalArgument},
                 {7, Outcome::Nothing},          {18, Outcome::Nothing},        {99, Outcome::Nothing}};
    for (const auto& c : cases) {
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        // Stands for a call that returns without an error; the handlers below replace it.
        Outcome outcome = Outcome::Nothing;
        try {
            files(filledDocument())->writeFile(stream.get(), c.code, nullptr);
        } catch (const core::IllegalArgumentException& e) {
            outcome = Outcome::IllegalArgument;
            EXPECT_EQ(e.argument(), u"format") << c.code;
        } catch (const core::ContextException& e) {
            outcome = Outcome::NotAvailable;
            EXPECT_NE(e.message().find(u"is not available yet"), std::u16string::npos) << c.code;
        }
        EXPECT_EQ(outcome, c.outcome) << c.code;
        // For the codes that return quietly, this check tells that nothing was written, which the
        // outcome alone cannot show.
        EXPECT_TRUE(bytesOf(*stream).empty()) << c.code;
    }
    EXPECT_THROW(files(newDocument())->writeFile(nullptr, 0, nullptr), core::IllegalArgumentException);
    // XLSX (9) is written to a stream: a ZIP package.
    core::ComPtr<core::IByteStream> package = core::create_memory_stream();
    files(filledDocument())->writeFile(package.get(), 9, nullptr);
    const std::vector<uint8_t> bytes = bytesOf(*package);
    // Must stop the test when it fails, as the next line reads two bytes.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 2), "PK");
}

TEST_F(DocumentStreamFilesTest, TheHostsExtensionReadsAndWritesInPlaceOfTheDocument)
{
    // Taken before the extension is registered, while a new document still writes itself.
    // Afterwards written() would return an empty vector, because the double records the call and
    // writes nothing.
    const std::vector<uint8_t> nativeBytes = written(DocumentFileType::TBR);
    // Registration comes before newDocument(), so that the document gets its extension when it is
    // created.
    testing::registerDocumentExtensionDouble(process);
    core::ComPtr<ITabraDocument> document = newDocument();
    testing::DocumentExtensionDouble* extension = testing::extensionOf(document.get());
    ASSERT_NE(extension, nullptr);
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    // PDF is a type the document can write by itself, so the empty stream below shows that the
    // extension took the call over.
    files(document)->writeFile(stream.get(), code(DocumentFileType::PDF), nullptr);
    EXPECT_EQ(extension->calls.back(), "writeToStream");
    EXPECT_TRUE(bytesOf(*stream).empty());
    // The stream is still empty, which the document's own reader could not take for a native file.
    // That no error comes shows the bytes went to the extension.
    files(document)->readFile(stream.get(), 0, code(DocumentFileType::TBR7));
    EXPECT_EQ(extension->calls.back(), "readFromStream");
    core::ComPtr<core::IByteStream> native = core::create_memory_stream(nativeBytes);
    files(document)->readFileVariant(native.get());
    EXPECT_EQ(extension->calls.back(), "readFromStream");
}

// A workbook another program made, told by its bytes: the cells openpyxl reads of its first sheet.
TEST_F(DocumentStreamFilesTest, AnyTypeStreamReadsAWorkbookOfTheCorpus)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    const fs::path workbook = test::corpusPath("calamine/issue9.xlsx");
    core::ComPtr<ITabraDocument> document = newDocument();
    // No type is passed, so the reader has to tell the workbook by its bytes. The recorded host
    // value then names the type it settled on, whereas a native read leaves 0.
    files(document)->readFileVariant(streamOfFile(workbook).get());
    EXPECT_EQ(document->getHostValue(), code(DocumentFileType::XLSX));

    // The script prints each row as tab-separated text, with an empty string for a cell without a
    // value and the tabs at the row's end removed. It brings openpyxl's rows into the form the
    // loop below gives the document's.
    const std::string rows = test::commandOutput(
        std::string(kPython) +
        " -c 'import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "for r in ws.iter_rows(values_only=True): print(\"\\t\".join(\"\" if v is None else str(v) for v in r).rstrip(\"\\t\"))' '" +
        workbook.string() + "'");
    // If the script fails it prints nothing, and an empty result must not pass as agreement with
    // an empty document.
    ASSERT_FALSE(rows.empty());
    std::string read;
    const std::string ours = text(*document);
    for (size_t at = 0; at < ours.size();) {
        // The last line may have no newline; find then gives npos and the minimum makes the text's
        // size the end. For \"a\\t\\nb\", of size 4, the lines end at 2 and 4, and the position
        // after the second is 5, which stops the loop.
        const size_t end = std::min(ours.find('\n', at), ours.size());
        std::string line = ours.substr(at, end - at);
        // Drops the tabs of trailing empty cells, as the script does: in \"a\\tb\\t\\t\" the last
        // other character is at 2, so erasing from 3 leaves \"a\\tb\". For a line of tabs alone
        // find_last_not_of gives npos, and adding 1 wraps to 0, which erases the whole line.
        line.erase(line.find_last_not_of('\t') + 1);
        read += line + "\n";
        at = end + 1;
    }
    EXPECT_EQ(read, rows);
}

TEST_F(DocumentStreamFilesTest, AnyTypeStreamReadsTheNativeFile)
{
    // One document takes both reads. The second has to replace what the first left, or the text
    // would not equal that of a single filled document.
    core::ComPtr<ITabraDocument> document = newDocument();
    for (DocumentFileType type : {DocumentFileType::TBR, DocumentFileType::TBR7}) {
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream(written(type));
        files(document)->readFileVariant(stream.get());
        EXPECT_EQ(text(*document), text(*filledDocument())) << code(type);
        EXPECT_EQ(alignmentOfFirstCell(*document), kCentred) << code(type);
    }
}

TEST_F(DocumentStreamFilesTest, AnyTypeStreamRefusesWhatItCannotRead)
{
    // The expected text comes from the resources, so the test does not depend on its wording or
    // language.
    const std::string wrongFormat = core::utf16_to_utf8(loadResourceString("IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT"));
    // The inputs range from no bytes at all to beginnings that look like a real type. The two
    // letters PK are enough to choose the XLSX importer, so the cut package is the row whose
    // content may be lost. The lengths 11 and 6 are spelled out because those literals contain
    // zero bytes.
    const struct {
        const char* name;
        core::ComPtr<core::IByteStream> stream;
        const char* refusal;  // the start of a refusal of a type not read yet; null: the wrong format
        bool kept;            // the document keeps its content; the XLSX importer empties it first
    } cases[] = {
        {"empty", streamOf(""), nullptr, true},
        {"text", streamOf("name\tquantity\r\n"), nullptr, true},
        {"garbage", streamOf(std::string("\x00\xFF\x13garbage\x7F", 11)), nullptr, true},
        {"truncated signature", streamOf("TABRI"), nullptr, true},
        {"truncated package", streamOf(std::string("PK\x03\x04\x14\x00", 6)), nullptr, false},
        {"XLS of the corpus", streamOfFile(test::corpusPath("calamine/any_sheets.xls")), "reading XLS from a stream is not available",
         true},
    };
    for (const auto& c : cases) {
        core::ComPtr<ITabraDocument> document = filledDocument();
        try {
            files(document)->readFileVariant(c.stream.get());
            ADD_FAILURE() << c.name << ": no error";
        } catch (const core::FileException& e) {
            EXPECT_EQ(c.refusal, nullptr) << c.name;
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat) << c.name;
            EXPECT_NE(core::utf16_to_utf8(e.text()).find(wrongFormat), std::string::npos) << c.name;
        } catch (const core::ContextException& e) {
            // An ASSERT, because the next statement searches for c.refusal and must not be given a
            // null pointer.
            ASSERT_NE(c.refusal, nullptr) << c.name << ": " << core::utf16_to_utf8(e.message());
            // rfind with position 0 can match at the very start or nowhere, so a result of 0 means
            // that the message begins with the expected text.
            EXPECT_EQ(core::utf16_to_utf8(e.message()).rfind(c.refusal, 0), 0u) << core::utf16_to_utf8(e.message());
        }
        // For a row with kept false the content is not checked at all, neither as kept nor as
        // emptied.
        if (c.kept) {
            EXPECT_EQ(text(*document), text(*filledDocument())) << c.name;
        }
    }
    EXPECT_THROW(files(newDocument())->readFileVariant(nullptr), core::IllegalArgumentException);
}

}  // namespace
}  // namespace tabra

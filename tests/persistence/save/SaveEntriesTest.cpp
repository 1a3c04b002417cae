// The save entries feed the exporter registered under each class identifier in their order and
// with their constants: the layouters' resolution (96, or 600 for PDF), the print scale as the PDF
// zoom, the layout flag of the HTML savers and of the spreadsheet exporters' second layouter.
// Documents in compact mode are exported as their original sheet. Streams reach the file-only
// XLS exporter through a private temporary file that is gone afterwards, also when the exporter
// fails. Without a registered exporter the entry raises the export error naming the file type.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Numeric.h"
#include "core/Value.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IStaticFunctions.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PrintSettingIndex.h"
#include "persistence/RecordingExporter.h"

namespace tabra {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Shares one service and two documents among the tests. Only the first document gets a print scale
// of its own, so the zoom in a recorded call also shows which document the exporter received.
class SaveEntriesTest : public test::RecordingExportTest {
protected:
    // The base is set up first because newDocument creates its documents through the inherited
    // process. A failed ASSERT_TRUE here is fatal, so googletest skips the test body but still
    // runs TearDown, which therefore has to cope with pointers that are still null.
    void SetUp() override
    {
        RecordingExportTest::SetUp();
        service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
        ASSERT_TRUE(service);
        first = newDocument(u"first");
        second = newDocument(u"second");
        // The second document keeps its default scale. The PDF cases therefore expect zoom 120 for
        // the first document and zoom 100 for the second.
        setPrintScale(*first, 120);
    }
    // The references are dropped before the base is torn down, in the reverse of SetUp, so that no
    // document or service pointer held here outlives what the base provides.
    void TearDown() override
    {
        service.reset();
        first.reset();
        second.reset();
        RecordingExportTest::TearDown();
    }
    core::ComPtr<ITabraDocument> newDocument(const char16_t* text)
    {
        core::ComPtr<ITabraDocument> document = process.createObject<ITabraDocument>(kTabraDocumentClassId);
        document->setFromTabSeparatedText(text);
        return document;
    }
    // The print setting takes a generic value, so the percentage is wrapped as a numeric first:
    // 120 stands for 120 percent and comes back in the recordings as "zoom 120".
    static void setPrintScale(ITabraDocument& document, int32_t percent)
    {
        core::Value value;
        value.setNumeric(core::Numeric(percent));
        document.setPrintSetting(kPrintScale, value);
    }

    core::ComPtr<IStaticFunctions> service;
    core::ComPtr<ITabraDocument> first;
    core::ComPtr<ITabraDocument> second;
    // The cases check only which calls were recorded, so the path need not lead to an existing
    // folder. It is a member because the file entries take the name by pointer, with null having a
    // meaning of its own.
    const std::u16string fileName = u"/nonexistent-folder/out.file";
};

// Runs the entries from one table and compares the complete list of recorded calls. In the
// expected strings, L is followed by the resolution, "flag" marks a layouter with the layout flag
// set, and the three digits in a PDF exportTo are the three boolean arguments in order. For
// example, savePdfA3Documents is called with true, false, true and must record "exportTo(101,
// level 3, attachments)".
TEST_F(SaveEntriesTest, EveryEntryFeedsItsExporterInOrderWithItsConstants)
{
    IUnknown* attachments = first.get();  // any object stands for the attachment collection
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    core::ComPtr<IUnknown> result;
    // The order matters to the expected strings: the PDF list must read zoom 120, then zoom 100.
    // The other formats expect zoom 100 even for the first document, which shows that its print
    // scale of 120 does not reach them.
    const ExportDocumentList both = {first.get(), second.get()};
    const ExportSheetNames names = {u"one", u"two"};
    // One row per entry. The lambdas capture the locals above by reference, so the table must not
    // outlive this function body.
    const struct Case {
        // Serves only to name the failing row in the assertion message.
        const char* entry;
        std::function<void()> call;
        // The whole expected recording, beginning with the creation of the exporter. A further
        // call, a lacking call or a swapped pair fails the row.
        std::vector<std::string> calls;
    } cases[] = {
        {"savePdfToFile", [&] { service->savePdfToFile(first.get(), &fileName, 2100, 2970); },
         {"create PDF", "addDocumentToUrl(L600 zoom 120, 2100, 2970)", "exportTo(000, level 0, none)"}},
        {"savePdfToStream", [&] { service->savePdfToStream(second.get(), stream.get(), 0, 0); },
         {"create PDF", "addDocumentToStream(L600 zoom 100, 0, 0)", "exportTo(000, level 0, none)"}},
        {"savePdfA1ToFile", [&] { service->savePdfA1ToFile(first.get(), &fileName, 0, 0); },
         {"create PDF", "addDocumentToUrl(L600 zoom 120, 0, 0)", "exportTo(000, level 1, none)"}},
        {"savePdfA2ToFile", [&] { service->savePdfA2ToFile(first.get(), &fileName, 0, 0); },
         {"create PDF", "addDocumentToUrl(L600 zoom 120, 0, 0)", "exportTo(000, level 2, none)"}},
        {"savePdfA3ToFile", [&] { service->savePdfA3ToFile(first.get(), &fileName, 0, 0, attachments); },
         {"create PDF", "addDocumentToUrl(L600 zoom 120, 0, 0)", "exportTo(000, level 3, attachments)"}},
        {"savePdfA3Documents",
         [&] { service->savePdfA3Documents(both, stream.get(), true, false, true, 2, 10, 20, attachments); },
         {"create PDF", "setDocuments([L600 zoom 120, L600 zoom 100], duplex 2, 10, 20)", "exportTo(101, level 3, attachments)"}},
        {"savePdfDocuments", [&] { service->savePdfDocuments(both, stream.get(), false, true, false, 0, 0, 0); },
         {"create PDF", "setDocuments([L600 zoom 120, L600 zoom 100], duplex 0, 0, 0)", "exportTo(010, level 0, none)"}},
        {"saveXlsToFile", [&] { service->saveXlsToFile(result, first.get(), &fileName); },
         {"create XLS", "addDocument(L96 zoom 100, L96 flag zoom 100)", "exportTo(url)"}},
        {"saveXlsDocumentsToUrl", [&] { service->saveXlsDocumentsToUrl(result, both, names, core::URL(core::kFileScheme, fileName)); },
         {"create XLS", "setDocuments(2 names, [L96 zoom 100, L96 zoom 100], [L96 flag zoom 100, L96 flag zoom 100])",
          "exportTo(url)"}},
        {"saveXlsxToFile", [&] { service->saveXlsxToFile(result, first.get(), &fileName); },
         {"create XLSX", "addDocument(L96 zoom 100, L96 flag zoom 100)", "exportToFile(url)"}},
        {"saveXlsxToStream", [&] { service->saveXlsxToStream(result, first.get(), stream.get()); },
         {"create XLSX", "addDocument(L96 zoom 100, L96 flag zoom 100)", "exportToStream(result, stream)"}},
        {"saveXlsxDocuments", [&] { service->saveXlsxDocuments(result, both, names, stream.get()); },
         {"create XLSX", "setDocuments(2 names, [L96 zoom 100, L96 zoom 100], [L96 flag zoom 100, L96 flag zoom 100])",
          "exportToStream(result, stream)"}},
        {"saveOdsToFile", [&] { service->saveOdsToFile(first.get(), &fileName); },
         {"create ODS", "addSheet(L96 zoom 100)", "exportToFile(name)"}},
        {"saveOdsToStream", [&] { service->saveOdsToStream(first.get(), stream.get()); },
         {"create ODS", "addSheet(L96 zoom 100)", "exportToStream(stream)"}},
        {"saveOdsDocuments", [&] { service->saveOdsDocuments(both, names, stream.get()); },
         {"create ODS", "setSheets(2 names, [L96 zoom 100, L96 zoom 100])", "exportToStream(stream)"}},
        {"saveDocxToFile", [&] { service->saveDocxToFile(first.get(), &fileName); },
         {"create DOCX", "addDocument(L96 zoom 100)", "exportToFile(name)"}},
        {"saveDocxToStream", [&] { service->saveDocxToStream(first.get(), stream.get()); },
         {"create DOCX", "addDocument(L96 zoom 100)", "exportToStream(stream)"}},
        {"saveDocxDocuments", [&] { service->saveDocxDocuments(both, stream.get()); },
         {"create DOCX", "setDocuments([L96 zoom 100, L96 zoom 100])", "exportToStream(stream)"}},
        {"saveHtml3", [&] { service->saveHtml3(first.get(), &fileName); },
         {"create HTML3", "setOutputUrl(L96 flag zoom 100)", "write(false, null)"}},
        {"saveHtml4", [&] { service->saveHtml4(first.get(), &fileName); },
         {"create CSS", "setOutputUrl(L96 flag zoom 100, 00)", "setKeepSvgPictures(false)", "writeDocument(null)"}},
        {"saveHtml5", [&] { service->saveHtml5(first.get(), &fileName); },
         {"create HTML5", "setOutputUrl(L96 flag zoom 100, 00)", "writeDocument(null)"}},
    };
    for (const Case& c : cases) {
        // The recording accumulates over calls, so it is emptied first; otherwise a row would also
        // see the calls of the rows before it.
        calls().clear();
        c.call();
        EXPECT_THAT(calls(), ElementsAreArray(c.calls)) << c.entry;
        // Several rows share this result pointer, so it is cleared to give the next row a null one
        // again.
        result.reset();
    }
}

// The documents are passed as second, null, first, so an exporter list in creation order or with
// the null dropped would not pass. The null entry must keep its place in the middle and be filled
// by a document that is neither of the two.
TEST_F(SaveEntriesTest, TheExporterIsGivenTheDocumentsInOrderAndANewOneForNone)
{
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    service->saveDocxDocuments({second.get(), nullptr, first.get()}, stream.get());
    const auto& given = test::exportRecord().documents;
    // Fatal on purpose, because the lines below index up to 2 and would read past the end of a
    // shorter list.
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given[0], second.get());
    EXPECT_NE(given[1], nullptr);
    EXPECT_NE(given[1], first.get());
    EXPECT_NE(given[1], second.get());
    EXPECT_EQ(given[2], first.get());
}

// Covers null file names and, in the last two entries, a null stream for PDF documents. Doing
// nothing here means that no exporter is even created.
TEST_F(SaveEntriesTest, ANullFileNameOrANullPdfStreamMakesTheEntryDoNothing)
{
    core::ComPtr<IUnknown> result;
    const std::function<void()> entries[] = {
        [&] { service->saveDocxToFile(first.get(), nullptr); },
        [&] { service->saveOdsToFile(first.get(), nullptr); },
        [&] { service->savePdfToFile(first.get(), nullptr, 0, 0); },
        [&] { service->savePdfA3ToFile(first.get(), nullptr, 0, 0, nullptr); },
        [&] { service->saveHtml3(first.get(), nullptr); },
        [&] { service->saveHtml4(first.get(), nullptr); },
        [&] { service->saveHtml5(first.get(), nullptr); },
        // The XLS and XLSX file entries do as the others rather than export to an empty URL.
        [&] { service->saveXlsToFile(result, first.get(), nullptr); },
        [&] { service->saveXlsxToFile(result, first.get(), nullptr); },
        [&] { service->savePdfDocuments({first.get()}, nullptr, false, false, false, 0, 0, 0); },
        [&] { service->savePdfA2Documents({first.get()}, nullptr, false, false, false, 0, 0, 0); },
    };
    // One check after the loop is enough because recorded calls accumulate: a single "create" from
    // one of the entries would leave the list non-empty. A failure does not tell which entry
    // caused it.
    for (const auto& entry : entries) entry();
    EXPECT_TRUE(calls().empty());
}

// Follows the content from the exporter's file into the caller's stream, then inspects the
// recorded path and modes to see how that file was kept private.
TEST_F(SaveEntriesTest, XlsDocumentsReachAStreamThroughAPrivateTemporaryFileThatIsGoneAfterwards)
{
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    // Starts out non-null so that the check after the call proves the entry clears the result,
    // rather than leaving it as it was.
    core::ComPtr<IUnknown> result(first.get());
    service->saveXlsDocumentsToStream(result, {first.get()}, {u"sheet"}, stream.get());
    EXPECT_FALSE(result);
    stream->seek(0, core::SeekOrigin::Begin);
    const std::vector<uint8_t> bytes = core::read_all(*stream, 1 << 20);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), test::kExporterContent);

    const auto& record = test::exportRecord();
    // Fatal because the first recorded file and its mode are read below.
    ASSERT_EQ(record.files.size(), 1u);
    const std::filesystem::path file = record.files[0];
    EXPECT_EQ(file.extension(), ".xls");
    // The file stood there, made for this export alone, before the exporter wrote it.
    EXPECT_EQ(record.fileModes[0], 0600u);
    struct stat folder {};
    ASSERT_EQ(::stat(file.parent_path().c_str(), &folder), 0);
    // The mask 0077 keeps the permission bits of group and others. A folder with mode 0700 gives 0
    // and passes, while 0755 would give 0055 and fail. The stat call above needs the folder to be
    // there still, although the file in it is already gone.
    EXPECT_EQ(folder.st_mode & 0077, 0u);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The failure must come through as an exception and still leave neither the temporary file nor
// partial content in the caller's stream.
TEST_F(SaveEntriesTest, TheTemporaryFileIsGoneAlsoWhenTheExporterFails)
{
    test::exportRecord().failExport = true;
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    core::ComPtr<IUnknown> result;
    EXPECT_THROW(service->saveXlsDocumentsToStream(result, {first.get()}, {u"sheet"}, stream.get()), TabraException);
    // Shows that the exporter had been given a file before it failed. Without this, the check for
    // a vanished file would also pass if none had been used.
    ASSERT_EQ(test::exportRecord().files.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(test::exportRecord().files[0]));
    EXPECT_EQ(stream->size(), 0u);
}

// The second document is put in compact mode with the first as its original, so the exporter must
// receive the address of the first although the second was passed in.
TEST_F(SaveEntriesTest, ADocumentInCompactModeIsExportedAsItsOriginalSheet)
{
    // restoreCompactMode is called on the concrete class, hence the cast from the interface. The
    // pointer form yields null on a mismatch, which the next line turns into a test failure.
    auto* compact = dynamic_cast<SheetDocument*>(second.get());
    ASSERT_NE(compact, nullptr);
    compact->restoreCompactMode(first);
    service->saveOdsToFile(second.get(), &fileName);
    ASSERT_EQ(test::exportRecord().documents.size(), 1u);
    EXPECT_EQ(test::exportRecord().documents[0], first.get());
}

// Compact mode with a null original leaves nothing to export in its place. The entry must raise
// the export error with a message that mentions the original sheet.
TEST_F(SaveEntriesTest, ADocumentInCompactModeWithoutItsOriginalSheetIsRefusedRatherThanSavedEmpty)
{
    dynamic_cast<SheetDocument&>(*second).restoreCompactMode(nullptr);
    try {
        service->saveOdsToFile(second.get(), &fileName);
        // Reached only if the entry returns normally. FAIL returns from the test body at once, so
        // the check after the try block is then skipped.
        FAIL() << "saved";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.code(), TabraException::kExportError);
        EXPECT_NE(core::utf16_to_utf8(e.message()).find("original sheet"), std::string::npos);
    }
    // The refusal has to come before a document is handed over, not after an exporter has already
    // received one.
    EXPECT_TRUE(test::exportRecord().documents.empty());
}

class SaveEntriesWithoutExportersTest : public SaveEntriesTest {
protected:
    // Set in the constructor because googletest constructs the fixture before it calls SetUp, so
    // the flag is already in place when the base's SetUp runs.
    SaveEntriesWithoutExportersTest() { withExporters_ = false; }
};

// Goes through five file types and catches the error inside the loop, so one wrong entry does not
// hide the results of the others.
TEST_F(SaveEntriesWithoutExportersTest, AnExporterThatIsNotRegisteredRaisesTheExportErrorNamingTheFileType)
{
    core::ComPtr<IUnknown> result;
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"PDF_A_2", [&] { service->savePdfA2ToFile(first.get(), &fileName, 0, 0); }},
        {"XLSX", [&] { service->saveXlsxToStream(result, first.get(), stream.get()); }},
        {"XLS", [&] { service->saveXlsDocumentsToStream(result, {first.get()}, {u"a"}, stream.get()); }},
        {"DOCX", [&] { service->saveDocxDocuments({first.get()}, stream.get()); }},
        {"ODS", [&] { service->saveOdsToFile(first.get(), &fileName); }},
    };
    for (const auto& [type, entry] : entries) {
        try {
            entry();
            ADD_FAILURE() << type << " saved";
        } catch (const TabraException& e) {
            EXPECT_EQ(e.code(), TabraException::kExportError) << type;
            // The space after the type is part of the search. It keeps "XLS" from matching a
            // message about "XLSX", because "no exporter for XLS " does not occur in "no exporter
            // for XLSX ".
            EXPECT_NE(core::utf16_to_utf8(e.message()).find(std::string("no exporter for ") + type + " "), std::string::npos)
                << core::utf16_to_utf8(e.message());
        }
    }
    // The stream is shared by the XLSX, XLS and DOCX entries, so one look at its size shows that
    // none of them wrote to it before failing.
    EXPECT_EQ(stream->size(), 0u);
}

}  // namespace
}  // namespace tabra

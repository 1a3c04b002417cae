// A workbook of globals and one sheet written through the record layer into a compound file and
// read by other programs: olefile finds the Workbook stream, a record walker checks record sizes,
// CONTINUE records, INDEX and DBCELL offsets, and xlrd reads the sheet's shared-string cells.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/CompoundFile.h"
#include "core/Utf.h"
#include "export/excel/MinimalWorkbook.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffRecordScopes.h"
#include "export/excel/biff/BiffWorkbookStream.h"
#include "export/excel/officeart/BiffDrawingGroupScope.h"
#include "export/excel/officeart/BiffObjScope.h"
#include "export/excel/officeart/BiffSheetDrawingScope.h"
#include "export/excel/officeart/OfficeArtBlipWriter.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;

// Run with "walk" it prints the stream list and then "ok" or the faults it found; with "cells" it
// prints sheet names and cells as JSON.
const std::string kWalker = std::string(TABRA_SOURCE_DIR) + "/tests/export/excel/biff_walk.py";

// The drawing group: the FDGG of one drawing and a picture store of one picture of pictureSize
// bytes (not a real PNG: only the framing is read back).
void writeDrawingGroup(BiffScope& globals, size_t pictureSize)
{
    // Four scopes are nested here: record, group, store and fbse. A scope's close() ends the child
    // opened on it, so the calls at the end run from the innermost parent outwards.
    BiffRecordScope<BiffEmptyRecord> record(BiffEmptyRecord(biff::kMsoDrawingGroup, 8223));
    globals.open(record);
    BiffDrawingGroupScope group;
    record.open(group);
    std::vector<uint8_t> dgg;
    BiffBytes(dgg).u32(1026).u32(2).u32(1).u32(1).u32(1).u32(2);
    OfficeArtBytesRecord fdgg(officeArtHeaderWord(0xF006, 0, 0), dgg);
    group.writeChild(fdgg);
    OfficeArtOptionalContainerScope store(officeArtHeaderWord(0xF001, 1, 0x0F));
    group.open(store);
    store.writeHeaderOnce();
    // The picture type 6 stands in the first two bytes of the body and again as the instance in
    // the header word below; the three must agree.
    std::vector<uint8_t> fbseBody(36, 0);
    fbseBody[0] = fbseBody[1] = 6;
    OfficeArtContainerScope<OfficeArtBytesRecord> fbse(OfficeArtBytesRecord(officeArtHeaderWord(0xF007, 6, 2), fbseBody));
    store.open(fbse);
    std::vector<uint8_t> picture(pictureSize);
    for (size_t i = 0; i < pictureSize; ++i) picture[i] = static_cast<uint8_t>(i * 31);
    writeOfficeArtBlip(fbse, *core::create_memory_stream(picture));
    store.close();
    // The size of the picture entry is added to the store by hand. It has to happen after
    // store.close(), when the entry's total is final, and before group.close() ends the store.
    store.total += fbse.total;
    group.close();
    record.close();
    // The length is known once the group has ended, and it must be set before globals.close() ends
    // the record that carries it.
    record.record.lengthOverride = static_cast<int32_t>(group.drawingGroupRecordLength());
    globals.close();
}

// One rectangle in the sheet's drawing, with its OBJ.
void writeSheetDrawing(BiffScope& sheet)
{
    BiffSheetDrawingScope drawing(1);
    sheet.open(drawing);
    std::vector<uint8_t> spid;
    // The shape id 1025 is one below the 1026 that writeDrawingGroup puts first in the FDGG;
    // change the two together.
    BiffBytes(spid).u32(1025).u32(0x00000A00);
    // 16 is the length of the one child: the FSP's 8-byte header and its 8-byte body.
    OfficeArtHeaderRecord shape(officeArtHeaderWord(0xF004, 0, 0x0F), 16);
    OfficeArtBytesRecord fsp(officeArtHeaderWord(0xF00A, 1, 2), spid);
    drawing.writeChild(shape);
    drawing.writeChild(fsp);
    // The shape takes 24 bytes, its own 8-byte header and 16 bytes of content. The three records
    // around it were opened without knowing of it, so their lengths are raised by that amount, or
    // they would end before the shape does.
    for (BiffRecord* raised : std::initializer_list<BiffRecord*>{&drawing.msoDrawing, &drawing.dgContainer, &drawing.spgrContainer}) {
        raised->lengthOverride += 24;
    }
    // Ends the drawing before the OBJ is opened, so that the OBJ record follows the drawing record
    // and isn't nested in it.
    sheet.close();
    BiffObjScope obj(makeFtCmoRecord(2, 1, 0));
    sheet.open(obj);
    sheet.close();
}

// A picture of pictureSize bytes adds a drawing group and a drawing of the sheet.
void writeWorkbook(const fs::path& path, std::u16string_view sheetName, const std::vector<test::WorkbookCell>& cells,
                   size_t pictureSize = 0)
{
    test::WorkbookExtras extras;
    // With a pictureSize of 0 both callbacks stay empty and the workbook has no drawing records.
    if (pictureSize > 0) {
        extras.globals = [&](BiffScope& globals) { writeDrawingGroup(globals, pictureSize); };
        extras.sheet = [](BiffScope& sheet) { writeSheetDrawing(sheet); };
    }
    test::writeMinimalWorkbook(path, sheetName, cells, extras);
}

std::string jsonString(std::u16string_view text)
{
    std::string out = "\"";
    for (const char16_t unit : text) {
        if (unit == u'"' || unit == u'\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit >= 0x20 && unit < 0x7F) {
            out += static_cast<char>(unit);
        } else {
            // Backslash, u, four digits and the terminating zero take 7 bytes; a 16-bit unit never
            // needs more than four digits.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned{unit});
            out += escaped;
        }
    }
    return out + "\"";
}

// Gives each test a file of its own, writes nothing itself, and runs the script on that file.
class BiffWorkbookInteropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time from writing to
        // one file.
        path = fs::temp_directory_path() / ("tabra-biff-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".xls");
    }
    // Removing a file that doesn't exist is no error, so a test that stops before writing still
    // ends cleanly.
    void TearDown() override { fs::remove(path); }

    std::string run(const char* command)
    {
        // The single quotes let the paths hold spaces; a path with a single quote in it would
        // break the command.
        return test::commandOutput("/usr/bin/python3 '" + kWalker + "' " + command + " '" + path.string() + "'");
    }

    fs::path path;
};

TEST_F(BiffWorkbookInteropTest, TheRecordsOfASheetOfSeveralBlocksHoldTogether)
{
    TABRA_REQUIRE_PYTHON_MODULES("olefile", "xlrd");
    std::u16string longText;
    for (int i = 0; i < 20000; ++i) longText += static_cast<char16_t>(u'a' + i % 26);
    std::vector<test::WorkbookCell> cells;
    // DBCELL blocks span 32 rows. 31 and 32, and 63 and 64, lie on both sides of a block boundary;
    // no row falls in 96 to 127, so one block is empty; 130 stands alone in the last one.
    for (uint16_t row : {0, 1, 2, 5, 31, 32, 40, 63, 64, 70, 130}) {
        cells.push_back({row, 0, u"row " + core::utf8_to_utf16(std::to_string(row))});
        // Even rows get a second cell. The 20000 characters of row 40 don't fit in one record and
        // force CONTINUE records; the other even rows share one Cyrillic text with quotes, which
        // jsonString has to escape.
        if (row % 2 == 0) cells.push_back({row, 1, row == 40 ? longText : u"\u0421\u0443\u043c\u043c\u0430 \"x\""});
    }
    writeWorkbook(path, u"\u041b\u0438\u0441\u0442 1", cells);

    EXPECT_EQ(run("walk"), "[['Workbook']]\nok\n");

    std::string expected = "[[" + jsonString(u"\u041b\u0438\u0441\u0442 1") + ", [";
    for (size_t i = 0; i < cells.size(); ++i) {
        expected += (i ? ", [" : "[") + std::to_string(cells[i].row) + ", " + std::to_string(cells[i].column) + ", " +
                    jsonString(cells[i].text) + "]";
    }
    expected += "]]]\n";
    const std::string read = run("cells");
    // Compared as a bool with a shortened message, since EXPECT_EQ would print the 20000
    // characters twice on failure.
    EXPECT_TRUE(read == expected) << read.substr(0, 400);
}

TEST_F(BiffWorkbookInteropTest, DrawingRecordsHoldTheirContainersOverContinueRecords)
{
    TABRA_REQUIRE_PYTHON_MODULES("olefile", "xlrd");
    // 30000 picture bytes are more than one BIFF record can hold, so the drawing group runs on
    // into CONTINUE records.
    writeWorkbook(path, u"Pictures", {{0, 0, u"picture"}, {3, 1, u"below"}}, 30000);
    EXPECT_EQ(run("walk"), "[['Workbook']]\nok\n");
    EXPECT_EQ(run("cells"), "[[\"Pictures\", [[0, 0, \"picture\"], [3, 1, \"below\"]]]]\n");
}

// The walker itself: a wrong DBCELL offset or container length in an otherwise sound workbook is
// reported.
TEST_F(BiffWorkbookInteropTest, TheWalkerFindsAWrongOffsetOrLength)
{
    TABRA_REQUIRE_PYTHON_MODULES("olefile");
    writeWorkbook(path, u"Sheet", {{0, 0, u"a"}, {1, 0, u"b"}, {1, 1, u"c"}}, 100);
    std::vector<uint8_t> sound;
    {
        const core::ComPtr<core::IStorage> storage = core::open_compound_file(path.u16string());
        sound = core::read_all(*core::open_compound_stream(*storage, u"Workbook"), uint64_t{1} << 30);
    }
    struct Case {
        uint16_t recordId;
        // Counted from behind the 4-byte record header. A DBCELL body has a 32-bit offset to the
        // first ROW and then 16-bit offsets per row, so 6 is the second row's. In the drawing
        // records the container's length follows 4 bytes of its header.
        size_t bodyOffset;  // of the byte raised by one
        const char* fault;
    } cases[] = {
        {0x00D7, 6, "no cell of row 1"},        // the second row's offset
        {0x00D7, 0, "no ROW"},                   // the way back to the first ROW
        {0x00EB, 4, "runs 1 bytes past"},        // the DggContainer's length
        {0x00EC, 4, "runs 1 bytes past"},        // the DgContainer's length
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = sound;
        // Steps over whole records, 4 header bytes plus the stored length, to the first one with
        // the wanted id. If there is none, the offset ends near or past the end of the stream and
        // the assertion below stops the test.
        size_t at = 0;
        while (at + 4 <= bytes.size() && loadU16(bytes.data() + at) != c.recordId) at += 4 + loadU16(bytes.data() + at + 2);
        ASSERT_LT(at + 4 + c.bodyOffset, bytes.size()) << std::hex << c.recordId;
        ++bytes[at + 4 + c.bodyOffset];
        {
            // The block releases the storage before the script opens the file.
            core::ComPtr<core::IStorage> storage;
            // Replaces the file that writeWorkbook left, so each case starts from the sound bytes
            // with a single byte changed.
            ASSERT_EQ(core::StgCreateDocfile(path.u16string().c_str(),
                                             core::STGM_CREATE | core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE, 0, storage.put()),
                      S_OK);
            createWorkbookStream(*storage)->write(bytes.data(), bytes.size());
            ASSERT_EQ(storage->Commit(core::STGC_DEFAULT), S_OK);
        }
        const std::string walked = run("walk");
        EXPECT_NE(walked.find(c.fault), std::string::npos) << c.fault << " in " << walked;
        // Finding the fault isn't enough; the closing "ok" must be gone as well.
        EXPECT_EQ(walked.find("\nok\n"), std::string::npos) << walked;
    }
}

}  // namespace
}  // namespace tabra

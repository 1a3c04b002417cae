// The static-functions service: one uncounted object per process that refuses aggregation, its
// value mappers, counted strings, palette, file-type names, the text of several documents and the
// placing of a cell's note object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Stream.h"
#include "core/Utf.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/IStaticFunctions.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "persistence/RecordingExporter.h"
#include "persistence/save/StaticFunctionsService.h"

namespace tabra {
namespace {

// Rewinds first, since the position stands wherever the last write left it. The read moves the
// position again, so a caller that wants to read the stream itself afterwards must seek back to
// the beginning.
std::vector<uint8_t> bytesOf(core::IFile& stream)
{
    stream.seek(0, core::SeekOrigin::Begin);
    return core::read_all(stream, 1 << 20);
}

// Builds the expected bytes with the low byte of each unit first, whatever the byte order of the
// host: U+0416 becomes 0x16, 0x04. No byte order mark or final zero is added.
std::vector<uint8_t> utf16Bytes(std::u16string_view text)
{
    std::vector<uint8_t> bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<uint8_t>(c >> 8));
    }
    return bytes;
}

class StaticFunctionsServiceTest : public test::RecordingExportTest {
protected:
    void SetUp() override
    {
        RecordingExportTest::SetUp();
        service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
        ASSERT_TRUE(service);
    }
    // Drops the service pointer before the base is torn down, mirroring the order in SetUp.
    void TearDown() override
    {
        service.reset();
        RecordingExportTest::TearDown();
    }
    core::ComPtr<ITabraDocument> documentWithText(const char16_t* text)
    {
        core::ComPtr<ITabraDocument> document = process.createObject<ITabraDocument>(kTabraDocumentClassId);
        document->setFromTabSeparatedText(text);
        return document;
    }

    core::ComPtr<IStaticFunctions> service;
};

// Asking for the service twice must give the same address. AddRef and Release both answer 1, which
// shows that the count does not move and that releasing does not end the object's life.
TEST_F(StaticFunctionsServiceTest, TheProcessKeepsOneUncountedObjectThatAnswersItsDestroyInterface)
{
    core::ComPtr<IStaticFunctions> again = core::query<IStaticFunctions>(createStaticFunctionsService().get());
    EXPECT_EQ(again.get(), service.get());
    EXPECT_EQ(service->AddRef(), 1u);
    EXPECT_EQ(service->Release(), 1u);
    EXPECT_TRUE(core::query<core::IDestroy>(service.get()));
    void* other = reinterpret_cast<void*>(1);
    EXPECT_EQ(service->QueryInterface(core::IFile::iid, &other), E_NOINTERFACE);
}

TEST_F(StaticFunctionsServiceTest, TheCreatorRefusesAggregationAndANullResult)
{
    core::ComPtr<IStaticFunctions> outer = service;
    // Preset to a non-null value so that the check for nullptr proves the creator clears the
    // output when it refuses.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(StaticFunctionsService::creator(outer.get(), IStaticFunctions::iid, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(StaticFunctionsService::creator(nullptr, IStaticFunctions::iid, nullptr), E_POINTER);
}

// mapEnumA undoes mapEnumC, and mapEnumB undoes mapEnumD. For example, mapEnumC(1) is 6 and
// mapEnumA(6) is 1 again. Values outside a table fall back to a default: mapEnumC gives 0 for 7
// and -1, and mapEnumD gives 8 for -3.
TEST_F(StaticFunctionsServiceTest, TheAlignmentMappersArePairsOfInverseTables)
{
    struct Case {
        // A pointer to member lets one table drive the four mappers. The call in the loop
        // dereferences the smart pointer first and then applies it.
        int32_t (IStaticFunctions::*map)(int32_t);
        int32_t value;
        int32_t expected;
    };
    const Case cases[] = {
        {&IStaticFunctions::mapEnumA, 6, 1},  {&IStaticFunctions::mapEnumA, 1, 0},  {&IStaticFunctions::mapEnumA, 4, 3},
        {&IStaticFunctions::mapEnumA, 5, 4},  {&IStaticFunctions::mapEnumC, 1, 6},  {&IStaticFunctions::mapEnumC, 7, 0},
        {&IStaticFunctions::mapEnumC, -1, 0}, {&IStaticFunctions::mapEnumC, 4, 5},  {&IStaticFunctions::mapEnumB, 24, 1},
        {&IStaticFunctions::mapEnumB, 5, 2},  {&IStaticFunctions::mapEnumB, 8, 2},  {&IStaticFunctions::mapEnumB, 0, 0},
        {&IStaticFunctions::mapEnumD, 2, 8},  {&IStaticFunctions::mapEnumD, 1, 24}, {&IStaticFunctions::mapEnumD, -3, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(((*service).*c.map)(c.value), c.expected) << c.value;
    for (int32_t code = 0; code <= 4; ++code) EXPECT_EQ(service->mapEnumA(service->mapEnumC(code)), code);
    // Code 2 is covered by the table instead, where mapEnumD(2) is 8 and mapEnumB(8) is 2. The way
    // back is not unique, since mapEnumB gives 2 for 5 as well.
    for (int32_t code = 0; code <= 1; ++code) EXPECT_EQ(service->mapEnumB(service->mapEnumD(code)), code);
}

// The layout is a four-byte count, low byte first, followed by the UTF-16 units. The count
// includes the final zero, so the empty string has count 1 and takes 6 bytes, while the three
// units of the second text have count 4 and take 4 + 8 = 12 bytes.
TEST_F(StaticFunctionsServiceTest, ACountedStringHoldsItsFinalZeroAndReadsBackAppended)
{
    core::ComPtr<core::IFile> empty = core::create_memory_stream();
    service->writeStringToStream(*empty, u"");
    EXPECT_EQ(bytesOf(*empty), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0}));

    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    service->writeStringToStream(*stream, u"Ab\u0416");
    EXPECT_EQ(bytesOf(*stream), (std::vector<uint8_t>{4, 0, 0, 0, 'A', 0, 'b', 0, 0x16, 0x04, 0, 0}));
    // bytesOf has left the position at the end of what it read, so the stream is rewound before
    // the string is read back.
    stream->seek(0, core::SeekOrigin::Begin);
    // Begins non-empty to show that reading appends. The exact comparison below also shows that
    // the final zero is consumed but does not become part of the text.
    std::u16string text = u"x";
    service->readWideString(*stream, text);
    EXPECT_EQ(text, u"xAb\u0416");
}

// Valid indexes run from 0 to 55. The cases take both ends, the first index beyond them (56) and
// the largest unsigned value. The last check goes the other way: the exact colour of index 55 must
// lead back to 55.
TEST_F(StaticFunctionsServiceTest, ThePaletteAnswersBlackOutsideItsFiftySixColours)
{
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 0x000000}, {1, 0xFFFFFF}, {2, 0x0000FF}, {27, 0xB39CDD}, {55, 0x3E85D9}, {56, 0x000000}, {0xFFFFFFFF, 0x000000},
    };
    for (const auto& [index, colour] : cases) EXPECT_EQ(service->paletteColor(index), colour) << index;
    EXPECT_EQ(service->nearestPaletteColor(0x3E85D9), 55u);
}

// Unknown names give 0, the same code as the empty name. Names are compared whole and not trimmed,
// which is why "XLSX " with its trailing space is unknown.
TEST_F(StaticFunctionsServiceTest, FileTypeNamesCompareWithoutCaseAndAnyOtherNameIsTheNativeType)
{
    const std::pair<std::u16string_view, int32_t> cases[] = {
        {u"pdf_a_3", 17}, {u"Htm", 2},   {u"html5", 14}, {u"XLSX ", 0}, {u"", 0},     {u"ansitxt", 10},
        {u"TBR7", 4},     {u"htm3", 5},  {u"HTML4", 6},  {u"xls95", 7}, {u"XLS97", 8}, {u"Docx", 11},
        {u"ods", 12},     {u"PDF", 13},  {u"PDF_A_1", 15}, {u"pdf_a_2", 16}, {u"txt", 3}, {u"xls", 1}, {u"csv", 0},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(service->fileTypeFromName(name), code) << core::utf16_to_utf8(name);
}

// The line feed stands between documents, not after the last one. A null document counts as an
// empty text but keeps its place, so null followed by "b" gives a line feed and then "b", while an
// empty list writes nothing. A null stream raises an exception.
TEST_F(StaticFunctionsServiceTest, TheTextsOfSeveralDocumentsStandOneLineFeedApartAsUtf16Units)
{
    core::ComPtr<ITabraDocument> a = documentWithText(u"a");
    core::ComPtr<ITabraDocument> b = documentWithText(u"b");
    const struct {
        ExportDocumentList documents;
        std::u16string text;
    } cases[] = {
        {{a.get(), b.get()}, u"a\nb"},
        {{a.get()}, u"a"},
        {{}, u""},
        {{nullptr, b.get()}, u"\nb"},
    };
    for (const auto& c : cases) {
        core::ComPtr<core::IFile> stream = core::create_memory_stream();
        service->saveTextDocuments(c.documents, stream.get());
        EXPECT_EQ(bytesOf(*stream), utf16Bytes(c.text)) << c.documents.size();
    }
    EXPECT_THROW(service->saveTextDocuments({a.get()}, nullptr), core::IllegalArgumentException);
}

// Texts of many pieces each: written as they are made, they are the whole texts still.
TEST_F(StaticFunctionsServiceTest, LargeTextsAreWrittenWhole)
{
    std::u16string first, second;
    for (int row = 0; row < 10000; ++row) {
        const std::u16string number = core::utf8_to_utf16(std::to_string(row));
        // A quoted field with a tab inside it makes the text more than plain cells. A row has 16
        // units besides its number, so the 10000 rows come to 160000 + 38890 = 198890 units.
        first += u"row " + number + u"\t\"tab\there\"\n";
        second += u"\t" + number + u"\n";
    }
    core::ComPtr<ITabraDocument> a = documentWithText(first.c_str());
    core::ComPtr<ITabraDocument> b = documentWithText(second.c_str());
    // The expected text is read back from the documents rather than taken from the input strings,
    // so the test does not depend on how a document normalises quotes or line ends.
    std::u16string textA, textB;
    a->getTabSeparatedText(textA, false);
    b->getTabSeparatedText(textB, false);
    // Guards the purpose of the test: if the text came out much shorter, the comparison below
    // could pass without covering a large write.
    ASSERT_GT(textA.size(), size_t{150000});
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    service->saveTextDocuments({a.get(), b.get()}, stream.get());
    EXPECT_EQ(bytesOf(*stream), utf16Bytes(textA + u"\n" + textB));
}

// Placing a cell's note object tells it its cell and nothing else: its text, look and placement
// stay, and the document sees no change.
TEST_F(StaticFunctionsServiceTest, PlacingANoteObjectTellsItItsCellAndChangesNothingElse)
{
    core::ComPtr<ITabraDocument> document = process.createObject<ITabraDocument>(kTabraDocumentClassId);
    ContentRecord noted;
    noted.setNote(core::LocalWString(u"#", u"see here"));
    // setCellContent is given 4, 2 while the map key for the same cell is {2, 4}: the two take the
    // coordinates in opposite order.
    document->setCellContent(4, 2, noted);
    const core::ComPtr<DrawingItem> note = DrawingItem::from(document->getCellObjectMap().at(CellPosition{2, 4}).get());
    ASSERT_TRUE(note);
    // Anchor, format index and change state are captured before the call, because they can only be
    // shown to be unchanged against their earlier values.
    const CellArea anchor = note->getAnchor();
    const uint64_t look = note->getContent().getFormatIndex();
    const uint32_t changeState = document->getChangeState();

    EXPECT_EQ(service->updateCellKeepingState(document->getCellObjectMap().at(CellPosition{2, 4}).get(), 7, 11), S_OK);
    // Start at -1, which matches neither expected value, so the checks pass only if getCell really
    // writes both outputs.
    int32_t column = -1;
    int32_t row = -1;
    note->getCell(column, row);
    EXPECT_EQ(column, 7);
    EXPECT_EQ(row, 11);
    EXPECT_EQ(note->getAnchor(), anchor);
    EXPECT_EQ(note->getContent().getFormatIndex(), look);
    EXPECT_EQ(note->getText().getString(u"#"), u"see here");
    EXPECT_EQ(document->getChangeState(), changeState);

    // The two refusals differ: a null object gives E_POINTER, while a live object that is no note
    // object, here the document itself, gives E_NOINTERFACE.
    EXPECT_EQ(service->updateCellKeepingState(nullptr, 0, 0), E_POINTER);
    EXPECT_EQ(service->updateCellKeepingState(document.get(), 0, 0), E_NOINTERFACE);
}

}  // namespace
}  // namespace tabra

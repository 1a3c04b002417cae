// The legacy layout of the native file: a file built by hand section by section is read into
// the document, a damaged one is refused without changing it, and what the legacy writer writes
// reads back to the same cells and formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Stream.h"
#include "model/DocumentState.h"
#include "model/DocumentTestSupport.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

// A legacy file built from its sections.
class LegacyBytes {
public:
    // These 13 bytes open every hand-built file, and the legacy writer's output is compared with
    // the same prefix. The class has no constructor, so an empty initialiser for this member
    // replaces the default and gives a builder without the prefix.
    std::vector<uint8_t> bytes{'T', 'A', 'B', 'R', 'I', 'X', 0, 0, 0, 0, 0, 6, 0};

    // Low byte first; byte() keeps only the lowest 8 bits, so 0x0102 becomes 02 01.
    LegacyBytes& u16(uint32_t v) { return byte(v).byte(v >> 8); }
    LegacyBytes& u32(uint32_t v) { return u16(v).u16(v >> 16); }
    // Counts below 0xFFFF take two bytes. From 0xFFFF on, those two bytes are the marker FF FF and
    // the real count follows in four, so 65535 itself needs six bytes.
    LegacyBytes& count(uint32_t n) { return n < 0xFFFF ? u16(n) : u16(0xFFFF).u32(n); }
    LegacyBytes& byte(uint32_t v)
    {
        bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    // The length goes into a single byte, so the text must stay below 256 bytes.
    LegacyBytes& text(const std::string& narrow)
    {
        byte(static_cast<uint32_t>(narrow.size()));
        bytes.insert(bytes.end(), narrow.begin(), narrow.end());
        return *this;
    }
    // A cell format of revision 6: the legacy mask and its 26-byte block, with one byte set.
    LegacyBytes& format(uint32_t mask = 0, size_t at = 0, uint8_t value = 0)
    {
        u32(mask);
        for (size_t i = 0; i < 26; ++i) byte(i == at ? value : 0);
        return *this;
    }
    // The top bit of the mask announces that a text follows the 30 bytes of the format; "Head"
    // therefore takes 30 + 1 + 4 = 35 bytes.
    LegacyBytes& textCell(const std::string& narrow) { return format(kTextBit).text(narrow); }

    static constexpr uint32_t kTextBit = 0x80000000u;
};

// In the legacy mask this property sits four bits above its property number. The bit goes together
// with the byte at index 11 of the format block, which holds the value.
constexpr uint32_t kLegacyAlignmentBit = 1u << (kPropHorizontalAlignment + 4);
constexpr size_t kAlignmentByte = 11;

// The hand-built file; its row holds one cell, under the counts given.
std::vector<uint8_t> smallLegacyFile(uint32_t columnCount = 1, uint32_t cellCount = 1)
{
    // Sections carry counts but no tags, so the order of these statements is the file layout.
    LegacyBytes file;
    file.u32(3).u32(2);                         // table width, used rows
    file.u32(0);                                // highest drawing id
    file.format();                              // default format
    file.u16(0).u16(0);                         // font table
    file.u16(1).u32(0).u16(1).text("0.00");     // string table
    file.textCell("Head");                      // header
    file.format();                              // footer
    file.u16(1).u32(1).u16(1).format(kLegacyAlignmentBit, kAlignmentByte, 2);  // column 1
    file.u16(1).u32(1).u16(1).format();         // row 1 and its format
    // The row's cell count stands on both sides of the column index 2, and the two must agree.
    // Only one cell follows whatever the arguments say, which is how the damaged variants are
    // made.
    file.count(columnCount).u32(2).count(cellCount);
    file.textCell("a\r\nb");                    // cell (1, 2)
    file.u16(0);                                // drawings
    file.u16(1).u32(0).u32(0).u32(1).u32(0);    // merged: columns 0..1 of row 0
    file.u16(0).u16(0);                         // named column and row ranges
    file.u16(1).u32(1).u16(0);                  // page breaks
    // The last four numbers, 0, 1, 2 and 1, come back as the rectangle of the area.
    file.u32(1).text("Area").u32(1).u32(0).u32(3).u32(0).u32(1).u32(2).u32(1);  // named area
    return file.bytes;
}

// Takes the bytes by value because they are moved into the stream; the caller's vector stays
// usable.
void readFile(ITabraDocument& document, std::vector<uint8_t> bytes)
{
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream(std::move(bytes));
    document.readTabrixFile(*stream, true);
}

// Writing leaves the stream at its end, so it is rewound before the bytes are read back. The
// length check is an EXPECT because a fatal assertion cannot be used in a function that returns a
// value.
std::vector<uint8_t> legacyFileOf(ITabraDocument& document)
{
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    document.writeTabrixFile(*stream, true, true, true, 1);
    stream->seek(0, core::SeekOrigin::Begin);
    std::vector<uint8_t> bytes(static_cast<size_t>(stream->size()));
    EXPECT_EQ(stream->read(bytes.data(), bytes.size()), bytes.size());
    return bytes;
}

// Searches the row's records for the column. The bracketed results make a failed comparison say
// whether the row or the cell was missing.
std::u16string cellText(ITabraDocument& document, int32_t row, int32_t column)
{
    CellVector* cells = nullptr;
    if (!document.getRowCells(row, cells)) return u"<no row>";
    for (const CellRecord& cell : cells->records())
        if (cell.column == column) return cell.properties.getTextString();
    return u"<no cell>";
}

class SheetDocumentLegacyFileTest : public testing::Test {
protected:
    // Declared before the document so that it is constructed first and destroyed last.
    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document = test::newDocument();
};

TEST_F(SheetDocumentLegacyFileTest, AFileBuiltSectionBySectionIsRead)
{
    readFile(*document, smallLegacyFile());
    EXPECT_EQ(document->getFormatVersion(), kCurrentFormatVersion);
    EXPECT_EQ(document->getUsedRowCount(), 2);
    // The file holds a carriage return and a line feed; the document keeps just the line feed.
    EXPECT_EQ(cellText(*document, 1, 2), u"a\nb");
    EXPECT_EQ(document->getHeaderPartAt(0).getTextString(), u"Head");
    CellFormat column;
    document->getColumnFormat(1, document->getDefaultColumnSet().get(), column);
    uint32_t alignment = 0;
    EXPECT_TRUE(column.getProperty(kPropHorizontalAlignment, alignment));
    EXPECT_EQ(alignment, 2u);
    ASSERT_EQ(document->getMergedCells().size(), 1u);
    EXPECT_EQ(document->getMergedCells().begin()->second.begin()->second.rect, (core::Rect{0, 0, 1, 0}));
    ASSERT_EQ(document->getHorizontalPageBreaks().size(), 1u);
    EXPECT_EQ(document->getHorizontalPageBreaks()[0].position, 1);
    const auto area = document->getNamedAreas().find(u"Area");
    ASSERT_NE(area, document->getNamedAreas().end());
    EXPECT_EQ(area->second.area.normalizedRect(), (core::Rect{0, 1, 2, 1}));
    ASSERT_EQ(document->getFormatStrings().size(), 1u);
}

TEST_F(SheetDocumentLegacyFileTest, DamagedFilesAreRefusedAndLeaveTheDocumentAsItWas)
{
    // Starting from a filled document lets the comparison notice a refused read that had already
    // cleared or replaced something.
    readFile(*document, smallLegacyFile());
    const test::DocumentState before = test::stateOf(*document);
    const std::vector<uint8_t> file = smallLegacyFile();
    std::vector<std::pair<std::string, std::vector<uint8_t>>> damaged;
    // Takes every proper prefix, from no bytes at all to one byte short, so the end of the data
    // falls at each possible point in each section.
    for (size_t length = 0; length < file.size(); ++length)
        damaged.emplace_back("cut to " + std::to_string(length), std::vector<uint8_t>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length)));
    // The count is written in the six-byte form and far exceeds the remaining data. An exception
    // other than FileException, such as one from a huge allocation, would escape the handler below
    // and fail the test.
    damaged.emplace_back("cell count beyond the file", smallLegacyFile(4000000000u, 1));
    damaged.emplace_back("cell counts that differ", smallLegacyFile(1, 2));
    for (const auto& [name, bytes] : damaged) {
        try {
            readFile(*document, bytes);
            ADD_FAILURE() << name << ": read without error";
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat) << name;
        }
        EXPECT_EQ(test::stateOf(*document), before) << name;
    }
}

TEST_F(SheetDocumentLegacyFileTest, WhatTheLegacyWriterWritesReadsBackToTheSameCellsAndFormats)
{
    readFile(*document, smallLegacyFile());
    const std::vector<uint8_t> written = legacyFileOf(*document);
    const std::vector<uint8_t> handBuilt = smallLegacyFile();
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.begin() + 13), std::vector<uint8_t>(handBuilt.begin(), handBuilt.begin() + 13));
    EXPECT_EQ(document->getFormatVersion(), kCurrentFormatVersion);
    core::ComPtr<ITabraDocument> copy = test::newDocument();
    readFile(*copy, written);
    const test::DocumentState original = test::stateOf(*document);
    const test::DocumentState read = test::stateOf(*copy);
    EXPECT_EQ(read.cells, original.cells);
    EXPECT_EQ(read.rows, original.rows);
    EXPECT_EQ(read.defaultColumnSet, original.defaultColumnSet);
    // The header is checked apart from the state comparisons because it returns with two trailing
    // spaces.
    EXPECT_EQ(copy->getHeaderPartAt(0).getTextString(), u"Head  ");
}

TEST_F(SheetDocumentLegacyFileTest, TheStringTableIsInCodeUnitOrderAndTheWriteLeavesVersionAndSavedDepth)
{
    // By code unit B (0x42) precedes a (0x61), giving Bcd, ab, abc; an order that ignores case
    // would put Bcd last.
    for (const char16_t* text : {u"abc", u"Bcd", u"ab"}) {
        document->addFormatString(core::LocalWString(document->getCurrentLanguage(), text));
    }
    document->getFormatVersion() = FormatVersion{1, 0, 20};
    const int32_t savedDepth = document->getSavedUndoDepth();
    const std::vector<uint8_t> written = legacyFileOf(*document);
    EXPECT_EQ(document->getFormatVersion(), (FormatVersion{1, 0, 20}));
    EXPECT_EQ(document->getSavedUndoDepth(), savedDepth);
    const auto at = [&](const std::string& text) {
        // The empty initialiser drops the file prefix, leaving the length byte and the letters.
        // With its length 2 in front, "ab" cannot match inside the entry for "abc", whose length
        // is 3.
        const std::vector<uint8_t> entry = LegacyBytes{{}}.text(text).bytes;
        return std::search(written.begin(), written.end(), entry.begin(), entry.end()) - written.begin();
    };
    EXPECT_LT(at("Bcd"), at("ab"));
    EXPECT_LT(at("ab"), at("abc"));
    // A failed search yields the size of the file, so this bound, with the two comparisons above,
    // proves that all three texts were found.
    EXPECT_LT(at("abc"), static_cast<std::ptrdiff_t>(written.size()));
}

}  // namespace
}  // namespace tabra

/*
 * Checks the sink through which dictionaries and streams become numbered objects of a PDF file.
 * The sink works on the writer state it is given, so the numbers and cross-reference entries it
 * uses can be read from that state.
 */
#include "pdf/PdfFileObjectSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf/PdfTestSupport.h"

namespace tabra::test {
namespace {

using PdfFileObjectSinkTest = PdfProcessTest;

TEST_F(PdfFileObjectSinkTest, DictionariesTakeTheNextNumberWithTheirTypeWhenTheyHaveOne)
{
    pdf::PDFWriterState state;
    state.nextObjectNumber = 7;
    pdf::PdfFileObjectSink sink(state, output.get());
    // Asking for the number does not take it: the dictionary written next still gets 7.
    EXPECT_EQ(sink.nextObjectNumber(), 7);
    EXPECT_EQ(sink.writeDictionary("Font", "/Subtype /Type0\n"), 7);
    EXPECT_EQ(sink.writeDictionary("", "/Ordering (Identity)\n"), 8);
    EXPECT_EQ(written(), "7 0 obj\n<<\n/Type /Font\n/Subtype /Type0\n>>\nendobj\n"
                         "8 0 obj\n<<\n/Ordering (Identity)\n>>\nendobj\n");
    ASSERT_EQ(state.xrefEntries.size(), 2u);
    EXPECT_EQ(state.xrefEntries[1].objectNumber, 8u);
    // An entry's offset is the byte position where its object starts in the output.
    EXPECT_EQ(state.xrefEntries[1].offset, written().find("8 0 obj"));
    EXPECT_EQ(sink.nextSubsetTag(), "HPDFAA");
    EXPECT_EQ(sink.nextSubsetTag(), "HPDFAB");
}

TEST_F(PdfFileObjectSinkTest, StreamsAreZlibWithTheirLengthInTheNextNumber)
{
    pdf::PDFWriterState state;
    pdf::PdfFileObjectSink sink(state, output.get());
    const std::string data(3000, 'x');
    // The stream is object 1 and its length object 2, which leaves 3 as the next number.
    EXPECT_EQ(sink.writeStream("/Length1 3000\n", {reinterpret_cast<const uint8_t*>(data.data()), data.size()}), 1);
    EXPECT_EQ(sink.nextObjectNumber(), 3);
    const std::string head = "1 0 obj\n<<\n/Filter /FlateDecode\n/Length 2 0 R\n/Length1 3000\n>>\nstream\n";
    expectFlateStreamWithItsLength(written(), head, 2, data, state);
}

}  // namespace
}  // namespace tabra::test

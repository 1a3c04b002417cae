// A sheet's drawing: MSODRAWING with the DgContainer, FDG and SpgrContainer, lengths raised by
// the writer and rewritten at the end; the OBJ record closed by ftEnd.
#include "export/excel/officeart/BiffSheetDrawingScope.h"

#include <gtest/gtest.h>

#include "export/excel/BiffTestSupport.h"
#include "export/excel/officeart/BiffObjScope.h"

namespace tabra {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(BiffSheetDrawingScopeTest, TheFourRecordsTakeTheLengthsTheWriterRaisedThemTo)
{
    test::MemoryBiff out;
    BiffScope root(out.stream);
    BiffSheetDrawingScope drawing(2);
    root.open(drawing);
    EXPECT_EQ(drawing.dgContainer.lengthOverride, 24);
    EXPECT_EQ(drawing.msoDrawing.lengthOverride, 32);
    const Bytes shape(40, 0xAB);
    drawing.stream().write(shape.data(), shape.size(), true);
    drawing.spgrContainer.lengthOverride += 40;
    drawing.dgContainer.lengthOverride += 40;
    drawing.msoDrawing.lengthOverride += 40;
    root.close();
    Bytes expected = {0xEC, 0x00, 72, 0,                                 // MSODRAWING
                      0x0F, 0x00, 0x02, 0xF0, 64, 0, 0, 0,               // DgContainer
                      0x10, 0x00, 0x08, 0xF0, 8, 0, 0, 0, 2, 0, 0, 0,    // FDG: 2 shapes,
                      0x01, 0x04, 0, 0,                                  // the last id 1025
                      0x0F, 0x00, 0x03, 0xF0, 40, 0, 0, 0};              // SpgrContainer
    expected.insert(expected.end(), shape.begin(), shape.end());
    EXPECT_EQ(out.bytes(), expected);
}

TEST(BiffSheetDrawingScopeTest, AnObjEndsWithFtEndAndTakesItsLength)
{
    test::MemoryBiff out;
    BiffScope root(out.stream);
    BiffObjScope obj(makeFtCmoRecord(2, 7, 0));
    root.open(obj);
    BiffFixedRecord<2> further(0x000C);
    obj.writeChild(further);
    root.close();
    const Bytes bytes = out.bytes();
    const Bytes expected = {0x5D, 0x00, 32, 0,                                           //
                            0x15, 0x00, 18, 0, 2, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                            0x0C, 0x00, 2, 0, 0, 0,                                      //
                            0, 0, 0, 0};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(obj.obj.bodyLength, 32u);
}

}  // namespace
}  // namespace tabra

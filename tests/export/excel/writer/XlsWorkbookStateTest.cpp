// The export's state: stream mode keeps the default palette, the tables are shared by all sheets.
#include "export/excel/writer/XlsWorkbookState.h"

#include <gtest/gtest.h>

#include "model/DocumentTestSupport.h"
#include "model/format/CellFormat.h"

namespace tabra {
namespace {

TEST(XlsWorkbookState, OnlyAFileExportMayReplacePaletteSlots)
{
    XlsWorkbookState file;
    file.beginExport(false);
    EXPECT_FALSE(file.streamMode);
    EXPECT_EQ(file.palette.replaceableSlots().size(), 7u);
    // A colour the palette lacks takes over a replaceable slot, here index 24.
    EXPECT_EQ(file.palette.indexOf(0x123456), 24);

    XlsWorkbookState stream;
    stream.beginExport(true);
    EXPECT_TRUE(stream.streamMode);
    EXPECT_TRUE(stream.palette.replaceableSlots().empty());
    // With no slot to replace, the same colour must be answered with some other index, and the
    // palette stays as it was.
    EXPECT_NE(stream.palette.indexOf(0x123456), 24);
    EXPECT_TRUE(stream.singleDocument);
}

// The tables belong to the state and not to a document, so a format first met in one document is
// found again, under the same index, when another document asks for it.
TEST(XlsWorkbookState, TheSheetsOfAnExportShareTheFontAndCellFormatTables)
{
    test::CurrentProcess process;
    XlsWorkbookState state;
    state.beginExport(false);
    const core::ComPtr<ITabraDocument> first = test::newDocument();
    const core::ComPtr<ITabraDocument> second = test::newDocument();
    const CellFormat wrapped = test::formatWith(kPropTextPlacement, 3);
    const uint32_t xf = state.cellFormatIndexOf(*first, wrapped, std::nullopt, {});
    EXPECT_EQ(state.cellFormatIndexOf(*second, wrapped, std::nullopt, {}), xf);
    // Asked for last, the default format's font is entry 0 and the table still holds one font, so
    // the wrapped format and the default one share it.
    EXPECT_EQ(state.fontIndexOf(*second, CellFormat()), 0);
    EXPECT_EQ(state.fonts.size(), 1u);
    EXPECT_EQ(state.cellFormats.size(), 1u);
}

}  // namespace
}  // namespace tabra

// Colours of XLS cells: the palette, the colours of XFEXT records (RGB and theme colours, off
// when the XFCRC count does not match) and the workbook's theme, also when its package continues
// over ContinueFrt12 records.
#include <gtest/gtest.h>

#include "core/Color.h"
#include "core/Stream.h"
#include "ext/Zip.h"
#include "import/xls/XlsImportFixture.h"
#include "model/format/CellFormatProperties.h"
#include "model/content/FormatPairView.h"

namespace tabra::xls::test {
namespace {

constexpr uint16_t kLabel = 0x0204, kXf = 0x00E0, kXfExt = 0x087D, kXfCrc = 0x087C, kTheme = 0x0896, kContinueFrt12 = 0x0875,
                   kPalette = 0x0092;
constexpr int kNoColor = -1;

Body frtHeader(uint16_t id) { return Body().u16(id).u16(0).u32(0).u32(0); }

// XF 17: a solid fill of palette colour 10 (red).
std::vector<uint8_t> solidXf() { return Body().u16(0).u16(0).u16(0).u8(0x20).u8(0).u8(0).u8(0).u32(0).u32(1u << 26).u16(0x2000 | 10); }

// An XFEXT of XF 17 with one colour property: its type, colour kind and value.
std::vector<uint8_t> xfExt(uint16_t property, uint16_t kind, uint32_t value)
{
    std::vector<uint8_t> body = frtHeader(kXfExt);
    const std::vector<uint8_t> rest = Body().u16(0).u16(17).u16(0).u16(1).u16(property).u16(20).u16(kind).u16(0).u32(value).u32(0).u32(0);
    body.insert(body.end(), rest.begin(), rest.end());
    return body;
}

class XlsColorsTest : public XlsImportTest {
protected:
    // 0xRRGGBB of the colour property of cell A1, kNoColor without one.
    int64_t colorOf(int property)
    {
        FormatPairView view;
        if (!document->findCell(0, 0, view) || !view.second()) return kNoColor;
        uint32_t index = 0;
        if (!view.second()->getProperty(property, index)) return kNoColor;
        const core::Color& color = document->getColor(int32_t(index));
        return int64_t(color.red()) << 16 | color.green() << 8 | color.blue();
    }
    void importCell(std::vector<std::vector<uint8_t>> globals)
    {
        globals.insert(globals.begin(), globalsRecord(kXf, solidXf()));
        importStream(workbookOf(sheetOf({{kLabel, Body().u16(0).u16(0).u16(17).text("coloured")}}), globals));
    }
};

TEST_F(XlsColorsTest, PaletteColoursComeFromThePaletteRecordWhenThereIsOne)
{
    importCell({});
    EXPECT_EQ(colorOf(kPropBackColor), 0xFF0000);
    SetUp();
    // The record's first colour is index 8, its third index 10.
    importCell({globalsRecord(kPalette, Body().u16(3).u32(0x563412).u32(0).u32(0x0000FF))});
    EXPECT_EQ(colorOf(kPropBackColor), 0xFF0000);
    SetUp();
    importCell({globalsRecord(kPalette, Body().u16(3).u32(0).u32(0).u32(0x563412))});
    EXPECT_EQ(colorOf(kPropBackColor), 0x123456);
}

TEST_F(XlsColorsTest, ExtensionColoursStandForThePaletteColours)
{
    constexpr uint16_t kForeground = 4, kText = 13, kRgb = 2, kThemeKind = 3;
    importCell({globalsRecord(kXfExt, xfExt(kText, kRgb, 0x563412))});
    EXPECT_EQ(colorOf(kPropTextColor), 0x123456);
    EXPECT_EQ(colorOf(kPropBackColor), 0xFF0000);
    SetUp();
    // Theme colour 4 of the Office theme, accent1.
    importCell({globalsRecord(kXfExt, xfExt(kForeground, kThemeKind, 4))});
    EXPECT_EQ(colorOf(kPropBackColor), 0x4F81BD);
    SetUp();
    // An XFCRC that counts other XF records than the workbook's turns the extensions off.
    importCell({globalsRecord(kXfCrc, [] {
                    std::vector<uint8_t> body = frtHeader(kXfCrc);
                    const std::vector<uint8_t> rest = Body().u16(0).u16(99).u32(0);
                    body.insert(body.end(), rest.begin(), rest.end());
                    return body;
                }()),
                globalsRecord(kXfExt, xfExt(kForeground, kThemeKind, 4))});
    EXPECT_EQ(colorOf(kPropBackColor), 0xFF0000);
}

TEST_F(XlsColorsTest, RawExtensionColoursGiveTheFillColours)
{
    // Properties 0 and 1: the fill's foreground and background as plain values, red in the low
    // byte; a later full colour of the same side replaces them.
    auto rawExt = [](std::vector<std::pair<uint16_t, uint32_t>> properties, bool thenTheme) {
        std::vector<uint8_t> body = frtHeader(kXfExt);
        Body rest;
        rest.u16(0).u16(17).u16(0).u16(uint16_t(properties.size() + (thenTheme ? 1 : 0)));
        for (const auto& [type, value] : properties) rest.u16(type).u16(8).u32(value);
        if (thenTheme) rest.u16(4).u16(20).u16(3).u16(0).u32(4).u32(0).u32(0);
        const std::vector<uint8_t> tail = rest;
        body.insert(body.end(), tail.begin(), tail.end());
        return body;
    };
    importCell({globalsRecord(kXfExt, rawExt({{0, 0x563412}, {1, 0x00FF00}}, false))});
    EXPECT_EQ(colorOf(kPropBackColor), 0x123456);
    SetUp();
    importCell({globalsRecord(kXfExt, rawExt({{0, 0x563412}}, true))});
    EXPECT_EQ(colorOf(kPropBackColor), 0x4F81BD);
}

TEST_F(XlsColorsTest, SystemWindowColourShowsWhiteOnlyOverAFilledRowOrColumn)
{
    constexpr uint16_t kRow = 0x0208, kColInfo = 0x007D;
    // XF 17: a solid fill of the window colour (64); XF 18: a solid red fill for row 0 and
    // column 2.
    const std::vector<uint8_t> windowFill = Body().u16(0).u16(0).u16(0).u8(0x20).u8(0).u8(0).u8(0).u32(0).u32(1u << 26).u16(0x2000 | 64);
    importStream(workbookOf(sheetOf({{kColInfo, Body().u16(2).u16(2).u16(2560).u16(18).u16(0).u16(0)},
                                     {kRow, Body().u16(0).u16(0).u16(3).u16(255).u16(0).u16(0).u16(0x0180).u16(18)},
                                     {kLabel, Body().u16(0).u16(0).u16(17).text("filled row")},
                                     {kLabel, Body().u16(1).u16(0).u16(17).text("plain")},
                                     {kLabel, Body().u16(1).u16(2).u16(17).text("filled column")}}),
                            {globalsRecord(kXf, windowFill), globalsRecord(kXf, solidXf())}));
    auto backColor = [&](int32_t row, int32_t column) -> int64_t {
        FormatPairView view;
        uint32_t index = 0;
        if (!document->findCell(row, column, view) || !view.second() || !view.second()->getProperty(kPropBackColor, index)) return kNoColor;
        const core::Color& color = document->getColor(int32_t(index));
        return int64_t(color.red()) << 16 | color.green() << 8 | color.blue();
    };
    EXPECT_EQ(backColor(0, 0), 0xFFFFFF);
    EXPECT_EQ(backColor(1, 0), kNoColor);
    EXPECT_EQ(backColor(1, 2), 0xFFFFFF);
}

TEST_F(XlsColorsTest, AThemeContinuedInContinueFrt12RecordsIsReadWhole)
{
    // A stored theme part long enough to need three records.
    std::string part = "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><!--" + std::string(20000, 'x') +
                       "--><a:themeElements><a:clrScheme name=\"t\"><a:dk1><a:srgbClr val=\"000000\"/></a:dk1>"
                       "<a:lt1><a:srgbClr val=\"FFFFFF\"/></a:lt1><a:accent1><a:srgbClr val=\"123456\"/></a:accent1>"
                       "</a:clrScheme></a:themeElements></a:theme>";
    core::ComPtr<core::IByteStream> zipped = core::create_memory_stream();
    core::ComPtr<ext::IZipPacker> packer = ext::create_zip_packer();
    packer->openArchiveOnStream(zipped.get(), u"", u"", 0, 0, 0, 0);
    packer->addEntry(u"theme/theme/theme1.xml", part.data(), part.size(), ext::ZipMethod::Stored);
    packer->closeArchive();
    std::vector<uint8_t> package(size_t(zipped->seek(0, core::SeekOrigin::End)));
    zipped->seek(0, core::SeekOrigin::Begin);
    for (size_t got = 0, n; got < package.size() && (n = zipped->read(package.data() + got, package.size() - got)) != 0;) got += n;

    constexpr size_t kFirstPart = 8224 - 16, kLaterPart = 8224 - 12;
    std::vector<std::vector<uint8_t>> globals;
    std::vector<uint8_t> theme = frtHeader(kTheme);
    const std::vector<uint8_t> version = Body().u32(0);
    theme.insert(theme.end(), version.begin(), version.end());
    theme.insert(theme.end(), package.begin(), package.begin() + std::ptrdiff_t(kFirstPart));
    globals.push_back(globalsRecord(kTheme, theme));
    for (size_t at = kFirstPart; at < package.size(); at += kLaterPart) {
        std::vector<uint8_t> more = frtHeader(kContinueFrt12);
        more.insert(more.end(), package.begin() + std::ptrdiff_t(at), package.begin() + std::ptrdiff_t(std::min(package.size(), at + kLaterPart)));
        globals.push_back(globalsRecord(kContinueFrt12, more));
    }
    ASSERT_GE(globals.size(), 3u);
    globals.push_back(globalsRecord(kXfExt, xfExt(4, 3, 4)));
    importCell(globals);
    EXPECT_EQ(colorOf(kPropBackColor), 0x123456);
}

}  // namespace
}  // namespace tabra::xls::test

// The cell-format cache of a sheet: the same indexes as the workbook state's own lookup, each
// combination made once, and every part of its key tells cells apart.
#include "export/excel/workbook/CellFormatIndexCache.h"

#include <gtest/gtest.h>

#include "core/Color.h"
#include "export/excel/writer/XlsWorkbookState.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormat.h"

namespace tabra {
namespace {

struct XfCase {
    CellFormat format;
    std::optional<uint16_t> numberFormat;
    XfOptions options;
};

TEST(CellFormatIndexCache, GivesTheIndexesOfTheStateAndBuildsEachCombinationOnce)
{
    test::CurrentProcess process;
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    const auto red = static_cast<uint32_t>(document->addColor(core::Color(core::Color::kRgbColor, core::CompositeID(0x0000FF))));
    const CellFormat indented = test::formatWith(kPropAutoIndent, 2);
    // Each case differs from the one before it in one part of the key.
    const std::vector<XfCase> cases = {
        {CellFormat(), std::nullopt, {}},
        {CellFormat(), uint16_t{3}, {}},
        {CellFormat(), uint16_t{4}, {}},
        {CellFormat(), uint16_t{4}, {.forceWrap = true}},
        {CellFormat(), uint16_t{4}, {.forceWrap = true, .centreAcross = true}},
        {test::formatWith(kPropBackColor, red), std::nullopt, {}},
        {test::formatWith(kPropTextColor, red), std::nullopt, {}},
        {indented, std::nullopt, {}},
        {indented, std::nullopt, {.rowOutlineLevel = 1}},
        {indented, std::nullopt, {.rowOutlineLevel = 2}},
    };
    XlsWorkbookState cached;
    cached.beginExport(false);
    XlsWorkbookState direct;
    direct.beginExport(false);
    size_t made = 0;
    CellFormatIndexCache cache([&](const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options) {
        ++made;
        return cached.cellFormatIndexOf(*document, format, numberFormat, options);
    });
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < cases.size(); ++i) {
            const XfCase& c = cases[i];
            EXPECT_EQ(cache.indexOf(c.format, c.numberFormat, c.options),
                      direct.cellFormatIndexOf(*document, c.format, c.numberFormat, c.options))
                << "case " << i << " pass " << pass;
        }
    }
    EXPECT_EQ(made, cases.size());
    EXPECT_EQ(cached.cellFormats.size(), direct.cellFormats.size());
    EXPECT_EQ(cached.fonts.size(), direct.fonts.size());
}

}  // namespace
}  // namespace tabra

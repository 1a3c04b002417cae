// The compact level a document takes from the host's compact width: the width of the host's first
// entry, in screen device units, converted into width units by a layouter of the document, on the
// enlarged scale where the host's interface variant shows one. Fonts have fixed metrics
// (tests/layout/FixedMetricsGraphics.h): the 10 pt "X" is 5 device units wide.
#include <gtest/gtest.h>

#include <string>

#include "core/CoreServices.h"
#include "core/Settings.h"
#include "layout/FixedMetricsGraphics.h"
#include "layout/layouter/TabraLayouter.h"
#include "model/CompactWidthServiceFake.h"
#include "model/DocumentTestSupport.h"
#include "model/document/SheetDocument.h"

namespace tabra {
namespace {

struct LevelCase {
    const char* name;
    int32_t version;  // the platform compatibility version
    int32_t variant;  // the host's interface variant
    int32_t width;    // device units
    int32_t level;    // width units, worked out by hand
};

class CompactModeLevelTest : public testing::TestWithParam<LevelCase> {
protected:
    CompactModeLevelTest()
        : savedVersion_(core::settings().compatibilityVersion()), savedVariant_(core::settings().interfaceVariant())
    {
        core::register_core_services(process_.process());
        test::registerFixedMetricsGraphics(process_.process());
        process_.process().registerClass({.clsid = TabraLayouter::kClassId, .creator = &TabraLayouter::creator});
    }
    ~CompactModeLevelTest() override
    {
        core::settings().setCompatibilityVersion(savedVersion_);
        core::settings().setInterfaceVariant(savedVariant_);
    }

    test::CurrentProcess process_;
    int32_t savedVersion_;
    int32_t savedVariant_;
};

TEST_P(CompactModeLevelTest, IsTheHostsWidthInWidthUnitsOfTheDocumentsLayouter)
{
    const LevelCase& c = GetParam();
    core::settings().setCompatibilityVersion(c.version);
    core::settings().setInterfaceVariant(c.variant);
    test::registerCompactWidthService(process_.process())->addEntry(c.width);
    core::ComPtr<ITabraDocument> document = test::newDocument();
    EXPECT_EQ(dynamic_cast<SheetDocument&>(*document).getCompactModeLevel(), c.level);
}

// From 80306 on a width unit is an eighth of the fixed character width 21 (quarter points) at 96
// dots per inch: MulDiv(MulDiv(w, 28800, 96 * scale), 8, 21), scale 125 when enlarged. Before it
// an eighth of the measured "X": MulDiv(w, 800, 5 * scale).
INSTANTIATE_TEST_SUITE_P(
    Cases, CompactModeLevelTest,
    testing::Values(LevelCase{"FixedCharacter", 80316, 0, 210, 240},            // 630 quarter points
                    LevelCase{"FixedCharacterEnlarged8", 80316, 8, 210, 192},   // 504 quarter points
                    LevelCase{"FixedCharacterEnlarged16", 80316, 16, 210, 192},
                    LevelCase{"FixedCharacterEnlarged32", 80316, 32, 210, 192},
                    LevelCase{"OtherVariantsAreNotEnlarged", 80316, 24, 210, 240},
                    LevelCase{"MeasuredCharacter", 80305, 0, 210, 336},
                    LevelCase{"MeasuredCharacterEnlarged", 80305, 16, 210, 269},  // 268.8
                    LevelCase{"NoWidth", 80316, 0, 0, 0}),
    [](const testing::TestParamInfo<LevelCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tabra

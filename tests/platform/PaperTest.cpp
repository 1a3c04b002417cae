// The papers of the platform: sizes by code, codes by name, and the default paper.
#include "core/Paper.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace core {
namespace {

TEST(PaperTest, KnownCodesHaveTheirSizesInTenthsOfAMillimetre)
{
    EXPECT_EQ(paper_size(9), (PaperSize{2100, 2970}));   // A4, 210 x 297 mm
    EXPECT_EQ(paper_size(1), (PaperSize{2159, 2794}));   // Letter, 8.5 x 11 in
    EXPECT_EQ(paper_size(8), (PaperSize{2970, 4200}));   // A3
    EXPECT_EQ(paper_size(4), (PaperSize{4318, 2794}));   // Ledger lies in landscape
}

TEST(PaperTest, TheDefaultAndUnknownCodesAreA4)
{
    for (int32_t code : {kDefaultPaperCode, kCustomPaperCode, 2, 10000, INT32_MIN})
        EXPECT_EQ(paper_size(code), paper_size(9)) << code;
}

TEST(PaperTest, NamesFindTheirCodesLetterCaseAside)
{
    EXPECT_EQ(find_paper_code(u"A4"), 9);
    EXPECT_EQ(find_paper_code(u"letter"), 1);
    EXPECT_EQ(find_paper_code(u"ENVELOPEDL"), 27);
    EXPECT_EQ(find_paper_code(u"A4 "), std::nullopt);
    EXPECT_EQ(find_paper_code(u""), std::nullopt);
    EXPECT_EQ(find_paper_code(u"Custom"), std::nullopt);
}

}  // namespace
}  // namespace core

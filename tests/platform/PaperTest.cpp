// The papers of the platform: sizes by code, codes by name and names by code, and the default paper.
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

TEST(PaperTest, CodesHaveTheNamesThatFindThem)
{
    for (int32_t code : {1, 9, 27, 70}) EXPECT_EQ(find_paper_code(paper_name(code)), code) << code;
    EXPECT_EQ(paper_name(9), u"A4");
    for (int32_t code : {kDefaultPaperCode, kCustomPaperCode, 2, INT32_MIN}) EXPECT_TRUE(paper_name(code).empty()) << code;
}

}  // namespace
}  // namespace core

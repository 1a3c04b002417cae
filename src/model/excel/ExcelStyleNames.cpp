/*
 * Translates the style names of a workbook into line kinds, widths and pattern numbers through two
 * constant tables. Both lookups scan their table for an exact, case-sensitive match and fall back
 * to a fixed result, so an unknown name raises no error.
 */
#include "model/excel/ExcelStyleNames.h"

namespace tabra::excel {

namespace {

struct LineStyle {
    std::u16string_view name;
    uint32_t kind;
    uint32_t width;
};
// Kinds of SpreadsheetDocumentCellLineType: 1 solid, 3 double, 4 thin dashed, 5 thick dashed, 6 large dashed.
constexpr LineStyle kLineStyles[] = {
    {u"thin", 1, 1},         {u"medium", 1, 2},       {u"thick", 1, 3},       {u"double", 3, 1},
    {u"dotted", 4, 1},       {u"hair", 5, 1},         {u"dashed", 6, 1},      {u"dashDot", 6, 1},
    {u"dashDotDot", 6, 1},   {u"mediumDashed", 6, 2}, {u"mediumDashDot", 6, 2}, {u"mediumDashDotDot", 6, 2},
    {u"slantDashDot", 6, 3},
};

struct PatternName {
    std::u16string_view name;
    uint32_t pattern;
};
// Several names share a number ("gray125" and "lightGray" are both 3), so a number does not lead
// back to one name. The entries for "solid" and "none" must stay equal to kSolidPattern and
// kNoFillPattern.
constexpr PatternName kPatterns[] = {
    {u"solid", 0},          {u"darkGray", 1},        {u"darkTrellis", 1},   {u"mediumGray", 2},   {u"gray0625", 3},
    {u"gray125", 3},        {u"lightGray", 3},       {u"darkVertical", 6},  {u"lightVertical", 6}, {u"darkHorizontal", 7},
    {u"lightHorizontal", 7}, {u"darkUp", 8},         {u"darkDown", 9},      {u"darkGrid", 10},    {u"lightUp", 13},
    {u"lightDown", 15},     {u"lightGrid", 16},      {u"lightTrellis", 17}, {u"none", 18},
};

}  // namespace

core::Y4Line lineOfStyle(std::u16string_view style)
{
    for (const LineStyle& lineStyle : kLineStyles)
        if (lineStyle.name == style) return core::Y4Line(lineStyle.kind, lineStyle.width, core::kDefaultLineStyleClass);
    // "none" has no table entry and ends here too, with width 1.
    return core::Y4Line(0, 1, core::kDefaultLineStyleClass);
}

uint32_t patternOfName(std::u16string_view patternType)
{
    for (const PatternName& p : kPatterns)
        if (p.name == patternType) return p.pattern;
    // 0 cannot stand for a failed lookup because it is the solid pattern.
    return kUnknownPattern;
}

}  // namespace tabra::excel

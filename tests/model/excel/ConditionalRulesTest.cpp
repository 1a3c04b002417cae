// Time periods of conditional-format rules and the order of rules by priority.
#include <gtest/gtest.h>

#include <string>

#include "core/Utf.h"
#include "model/excel/ConditionalRuleOrder.h"
#include "model/excel/ConditionalTimePeriod.h"

namespace tabra::excel {
namespace {

// Serials of the 1900 system checked with Python's openpyxl.utils.datetime.to_excel.
TEST(ConditionalTimePeriods, CompareDaysWeeksAndMonthsAcrossMonthAndYearEnds)
{
    // One serial tested against a period as seen from a given moment.
    struct Case {
        std::u16string_view period;
        core::Date now;
        int64_t serial;
        bool holds;
    };
    const core::Date newYear(2024, 1, 1, 9, 30);  // a Monday; serial 45292
    const core::Date midMarch(2023, 3, 15, 23, 59);  // a Wednesday; serial 45000
    // The rows sit on both sides of each period's edge. For the Wednesday 45000 the week runs from
    // Sunday 44997 to Saturday 45003, so 45003 is not yet next week and 45004 is. Period names are
    // matched by exact case, and serials that are negative or far too large simply do not match.
    const Case cases[] = {
        {u"today", newYear, 45292, true},
        {u"yesterday", newYear, 45291, true},   // 2023-12-31
        {u"tomorrow", midMarch, 45001, true},
        {u"tomorrow", midMarch, 45000, false},
        {u"last7Days", newYear, 45292, true},
        {u"last7Days", newYear, 45286, true},   // 2023-12-26, the sixth day before
        {u"last7Days", newYear, 45285, false},  // 2023-12-25, eight days with today
        {u"last7Days", newYear, 45293, false},
        {u"thisWeek", newYear, 45291, true},    // Sunday 2023-12-31 starts the week
        {u"thisWeek", newYear, 45290, false},
        {u"lastWeek", newYear, 45290, true},    // Saturday 2023-12-30
        {u"lastWeek", newYear, 45284, true},    // Sunday 2023-12-24
        {u"lastWeek", newYear, 45283, false},
        {u"nextWeek", midMarch, 45004, true},   // Sunday 2023-03-19
        {u"nextWeek", midMarch, 45003, false},
        {u"lastMonth", newYear, 45261, true},   // 2023-12-01
        {u"lastMonth", newYear, 45260, false},
        {u"thisMonth", midMarch, 44986, true},  // 2023-03-01
        {u"nextMonth", midMarch, 45017, true},  // 2023-04-01
        {u"nextMonth", midMarch, 45046, true},  // 2023-04-30
        {u"nextMonth", midMarch, 45047, false}, // 2023-05-01
        {u"Today", newYear, 45292, false},
        {u"today", newYear, -1, false},
        {u"today", newYear, 99999999, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchTimePeriod(c.period, core::Numeric(c.serial), c.now), c.holds)
            << core::utf16_to_utf8(std::u16string(c.period)) << " " << c.serial;
    }
    // The time of day does not count.
    EXPECT_TRUE(matchTimePeriod(u"today", core::Numeric::fromString(u"45292.99"), newYear));
    // Serial 0 is 1904-01-01 in the 1904 date system, so the same number needs the right system to
    // be matched with a day.
    EXPECT_TRUE(matchTimePeriod(u"today", core::Numeric(0), core::Date(1904, 1, 1), ExcelDateSystem::Since1904));
}

// The third number of a RuleRef is its priority, and the lowest goes first, 0 before 1. The first
// two give the rule's place in the document.
TEST(ConditionalRuleOrdering, SortsByPriorityKeepingDocumentOrderAmongEquals)
{
    std::vector<RuleRef> rules{{0, 0, 2}, {0, 1, 1}, {1, 0, 2}, {1, 1, 0}, {2, 0, 1}, {2, 1, 2}};
    orderRulesByPriority(rules);
    // The two rules of priority 1 come from different blocks and keep their order, {0, 1} before
    // {2, 0}; the three of priority 2 do likewise.
    const std::vector<RuleRef> expected{{1, 1, 0}, {0, 1, 1}, {2, 0, 1}, {0, 0, 2}, {1, 0, 2}, {2, 1, 2}};
    EXPECT_EQ(rules, expected);
}

}  // namespace
}  // namespace tabra::excel

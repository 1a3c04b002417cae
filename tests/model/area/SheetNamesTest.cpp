// Sheet names of written workbooks: cleaned, cut to 31 characters and made unique without regard
// to letter case.
#include "model/area/SheetNames.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/Utf.h"
#include "model/common/ResourceText.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using Names = std::vector<std::u16string>;

std::u16string repeated(char16_t c, size_t n) { return std::u16string(n, c); }

// Brackets around each name keep empty names and the borders between names visible in a failure
// message: two names A and a_2 become [A][a_2]. Cleaned names hold no brackets themselves, so two
// different cleaned lists can't join to the same text.
std::string joined(const Names& names)
{
    std::string text;
    for (const std::u16string& name : names) text += "[" + core::utf16_to_utf8(name) + "]";
    return text;
}

TEST(SheetNamesTest, NamesAreCleanedCutAndMadeUnique)
{
    // The lengths leave room for a suffix within 31 characters: 29 plus _2 is 31, and 28 plus _10
    // is 31.
    const std::u16string x29 = repeated(u'X', 29);
    const std::u16string x28 = repeated(u'X', 28);
    const std::u16string y28 = repeated(u'Y', 28);
    const std::u16string v29 = repeated(u'V', 29);
    // One character outside the basic plane, stored as two UTF-16 units. After 30 letters it takes
    // units 31 and 32, so a plain cut at 31 would leave half a pair; the expected name drops both.
    const std::u16string smiley = u"\U0001F600";
    struct Case {
        const char* name;
        Names names;
        Names cleaned;
    };
    // When names of full length collide, the first one is shortened as well, so x29 + AB given
    // twice becomes x29 and x29_2. Shortening can make further names equal: the five different
    // pairs all become x29, and ten equal names need _10, which forces the common part down to 28.
    // A number already in use is passed over, so B_2, B, B gives B_3 for the last.
    const Case cases[] = {
        {"three alike", {u"Sales", u"Sales", u"Sales"}, {u"Sales", u"Sales_2", u"Sales_3"}},
        {"letter case aside", {u"A", u"a"}, {u"A", u"a_2"}},
        {"letter case aside, three", {u"Sales", u"SALES", u"sales"}, {u"Sales", u"SALES_2", u"sales_3"}},
        {"Cyrillic letter case aside", {u"Итоги", u"ИТОГИ"}, {u"Итоги", u"ИТОГИ_2"}},
        {"forbidden characters", {u"a:b/c?d*e[f]g'h\\i"}, {u"a_b_c_d_e_f_g_h_i"}},
        {"only forbidden characters", {u"[]"}, {u"__"}},
        {"an empty name", {u""}, {u"Sheet"}},
        {"two empty names", {u"", u""}, {u"Sheet", u"Sheet_2"}},
        {"32 characters", {repeated(u'L', 32)}, {repeated(u'L', 31)}},
        {"two equal names of 31", {x29 + u"AB", x29 + u"AB"}, {x29, x29 + u"_2"}},
        {"distinct names of 31 stay", {x29 + u"AB", x29 + u"CD"}, {x29 + u"AB", x29 + u"CD"}},
        {"cuts that make more names equal",
         {x29 + u"AB", x29 + u"AB", x29 + u"CD", x29 + u"CD", x29 + u"EF", x29 + u"EF", x29 + u"GH", x29 + u"GH",
          x29 + u"IJ", x29 + u"IJ"},
         {x28, x28 + u"_2", x28 + u"_3", x28 + u"_4", x28 + u"_5", x28 + u"_6", x28 + u"_7", x28 + u"_8", x28 + u"_9",
          x28 + u"_10"}},
        {"ten equal names of 31",
         Names(10, y28 + u"ABC"),
         {y28, y28 + u"_2", y28 + u"_3", y28 + u"_4", y28 + u"_5", y28 + u"_6", y28 + u"_7", y28 + u"_8", y28 + u"_9",
          y28 + u"_10"}},
        {"a name that is taken by a number", {u"B_2", u"B", u"B"}, {u"B_2", u"B", u"B_3"}},
        {"a numbered name stays within 31", {v29, v29, v29 + u"_2"}, {v29, v29 + u"_2", v29 + u"_3"}},
        {"a cut keeps surrogate pairs whole", {repeated(u'a', 30) + smiley}, {repeated(u'a', 30)}},
        {"the unnamed document's name", {kUnnamedDocumentSheetName}, {u"TDSheet"}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(joined(cleanSheetNames(c.names, u"Sheet")), joined(c.cleaned)) << c.name;
}

TEST(SheetNamesTest, ManyEqualNamesAreNumberedInTurn)
{
    // The name at index n gets the number n + 1, so index 19999 holds Sales_20000. The extra name
    // at the end equals the generated Sales_3 apart from letter case.
    Names names(20000, u"Sales");
    names.push_back(u"sales_3");
    const Names cleaned = cleanSheetNames(names, u"Sheet");
    // Stops the test here if names were lost, since the checks below index up to 20000.
    ASSERT_EQ(cleaned.size(), names.size());
    EXPECT_EQ(cleaned[1], u"Sales_2");
    EXPECT_EQ(cleaned[2], u"Sales_3");
    EXPECT_EQ(cleaned[19999], u"Sales_20000");
    EXPECT_EQ(cleaned[20000], u"sales_3_2");  // its own name was given out before it
}

TEST(SheetNamesTest, TheNameOfAnEmptyOneIsCleanedAndCutLikeAnyOther)
{
    struct Case {
        std::u16string emptyName;
        Names cleaned;
    };
    // The replacement for an empty name is cleaned first and then takes part in the numbering.
    // Q[1] becomes Q_1_, so the given q_1_ collides with it and gets _2, and the second empty name
    // gets _3. Forty D's are cut to 29 and not 31, because two empty names need room for _2.
    const Case cases[] = {
        {u"Q[1]", {u"Q_1_", u"q_1__2", u"Q_1__3"}},
        {repeated(u'D', 40), {repeated(u'D', 29), u"q_1_", repeated(u'D', 29) + u"_2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(cleanSheetNames({u"", u"q_1_", u""}, c.emptyName)), joined(c.cleaned)) << core::utf16_to_utf8(c.emptyName);
}

TEST(SheetNamesTest, AnEmptyNameTakesTheComponentsText)
{
    // The output list starts with an entry that must be gone afterwards: the call replaces the
    // list and doesn't append to it.
    Names out{u"stale"};
    sanitizeSheetName({u"", u"Sales", u"sales"}, out);
    const std::u16string text = loadResourceString(kEmptySheetNameTextId);
    ASSERT_FALSE(text.empty());
    // loadResourceString gives back the id itself when it knows no text for it, so this shows that
    // the text really exists.
    EXPECT_NE(text, u"IDS_TABRA_DEFAULT_EXPORT_SHEET_NAME");
    EXPECT_EQ(joined(out), joined({text, u"Sales", u"sales_2"}));
}

// openpyxl takes every cleaned name as it is: none holds a character it refuses, none is too long
// and no two are alike without regard to letter case (it would rename the second).
TEST(SheetNamesTest, InteropOpenpyxlTakesEveryCleanedNameAsItIs)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    // The list mixes the hard cases: names equal apart from letter case, three that share their
    // first 31 characters, and a W name already ending in _2 before the two that would be
    // numbered.
    const Names given{u"Sales", u"sales", u"SALES", u"a:b/c?d*e[f]g'h\\i", u"", u"", repeated(u'Z', 40),
                      repeated(u'Z', 40), repeated(u'Z', 31), u"Итоги", u"итоги", u"B_2", u"B", u"b", u"[]",
                      repeated(u'W', 29) + u"_2", repeated(u'W', 29), repeated(u'W', 29)};
    const Names cleaned = cleanSheetNames(given, u"Sheet");
    // The process id in the name keeps test processes that run at the same time from writing to
    // one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tabra-sheet-names-" + std::to_string(::getpid()) + ".txt");
    {
        // The enclosing block closes the stream, and so flushes it, before the Python process
        // opens the file.
        std::ofstream out(file, std::ios::binary);
        for (const std::u16string& name : cleaned) out << core::utf16_to_utf8(name) << '\n';
    }
    // Standard error is merged into the output, so a Python traceback shows up in the failure
    // message below.
    const test::CommandResult result = test::runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) +
                                                        "/tests/model/area/sheet_names_probe.py '" + file.string() + "' 2>&1");
    std::filesystem::remove(file);
    EXPECT_EQ(result.status, 0) << result.out;
    // The output has to be exactly the number of given names and a newline; an extra warning line
    // would fail the test too.
    EXPECT_EQ(result.out, std::to_string(given.size()) + "\n");
}

}  // namespace
}  // namespace tabra

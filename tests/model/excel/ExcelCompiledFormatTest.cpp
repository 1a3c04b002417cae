// A number-format code parsed once shows every value as the code parsed for that value alone
// did: number_format_texts.tsv holds those texts and colours (compatibility version, date system,
// code, value, text, colour index) for codes of every kind (General,
// digits, grouping, percents, exponents, fractions, dates and times, elapsed units, locale tags,
// colours, conditions, text sections) and values at their edges. Separators are "," (decimal)
// and " " (groups); names are the en_US ones.
#include "model/excel/ExcelCompiledFormat.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/NumericFormat.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "model/RecordDocumentFakes.h"
#include "model/excel/ExcelFormatCodeParser.h"

namespace tabra::excel {
namespace {

using test::FakeDocument;

constexpr int32_t kNewVersion = 80308;

struct TableRow {
    int32_t version = 0;
    ExcelDateSystem system = ExcelDateSystem::Since1900;
    std::string code, value, text;
    int32_t colorIndex = -1;
};

std::vector<TableRow> readTable()
{
    std::ifstream in(std::string(TABRA_SOURCE_DIR) + "/tests/model/excel/number_format_texts.tsv");
    std::vector<TableRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream fieldsOf(line);
        for (std::string field; std::getline(fieldsOf, field, '\t');) fields.push_back(field);
        if (line.back() == '\t') fields.emplace_back();
        if (fields.size() != 6) {
            ADD_FAILURE() << "malformed row: " << line;
            continue;
        }
        rows.push_back({std::stoi(fields[0]), fields[1] == "1904" ? ExcelDateSystem::Since1904 : ExcelDateSystem::Since1900, fields[2],
                        fields[3], fields[4], std::stoi(fields[5])});
    }
    return rows;
}

class ExcelCompiledFormats : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedLanguage_ = core::settings().language();
        core::settings().setLanguage(core::kLanguageEnglish);
        core::Thread::setNumericFormat(core::NumericFormat(u",", u" "));
    }
    void TearDown() override
    {
        core::Thread::resetNumericFormat();
        core::settings().setLanguage(savedLanguage_);
    }

private:
    int savedLanguage_ = 0;
};

TEST_F(ExcelCompiledFormats, OneCompiledCodeShowsEveryValueAsTheTable)
{
    const std::vector<TableRow> rows = readTable();
    ASSERT_GT(rows.size(), 3000u);
    // One compiled form per code and version serves all its values. The colour indexes are those
    // of one pool that the rows of the version and date system of every code fill in their order.
    std::map<std::pair<int32_t, std::string>, ExcelCompiledFormat> compiled;
    FakeDocument document, otherDocument;
    for (const TableRow& row : rows) {
        const bool everyCode = row.version == kNewVersion && row.system == ExcelDateSystem::Since1900;
        const auto key = std::pair(row.version, row.code);
        auto found = compiled.find(key);
        if (found == compiled.end()) found = compiled.emplace(key, ExcelCompiledFormat(core::utf8_to_utf16(row.code), row.version)).first;
        const std::u16string valueText = core::utf8_to_utf16(row.value);
        ExcelShownText shown{valueText, -1};
        core::Numeric value;
        if (core::Numeric::parse(valueText, value) && found->second.hasSections())
            shown = found->second.shownText(everyCode ? document : otherDocument, value, row.system);
        EXPECT_EQ(core::utf16_to_utf8(shown.text), row.text) << row.code << " / " << row.value << " / " << row.version;
        if (everyCode) {
            EXPECT_EQ(shown.colorIndex, row.colorIndex) << row.code << " / " << row.value;
        }
        // The translation of the code for the value alone gives the same.
        FakeDocument alone;
        EXPECT_EQ(excelShownText(alone, valueText, core::utf8_to_utf16(row.code), row.system, row.version).text, shown.text)
            << row.code << " / " << row.value;
    }
}

TEST_F(ExcelCompiledFormats, AColourTagReachesThePoolOnlyWhenItsSectionShowsAValue)
{
    FakeDocument document;
    const ExcelCompiledFormat format(u"[Blue]0;[Red]-0", kNewVersion);
    EXPECT_EQ(format.shownText(document, core::Numeric(5), ExcelDateSystem::Since1900).colorIndex, 0);
    EXPECT_EQ(document.colors.size(), 1u);
    EXPECT_EQ(format.shownText(document, core::Numeric(-5), ExcelDateSystem::Since1900).colorIndex, 1);
    EXPECT_EQ(format.shownText(document, core::Numeric(7), ExcelDateSystem::Since1900).colorIndex, 0);
    EXPECT_EQ(document.colors.size(), 2u);
}

// A section with more than one "E", or a fraction with one, splits its exponent at the first.
TEST_F(ExcelCompiledFormats, CodesWithSeveralExponentsAreWrittenAtTheFirst)
{
    struct Case {
        std::u16string_view code;
        std::u16string_view text;
    };
    const Case cases[] = {
        {u"0E0E0", u"5E+00"},
        {u"0.0E+0E", u"5,0E+0"},
        {u"0E/0", u"5E+0/1"},
        {u"# 0E/0", u"5        "},
    };
    FakeDocument document;
    for (const Case& c : cases)
        EXPECT_EQ(excelShownText(document, u"5", c.code, ExcelDateSystem::Since1900, kNewVersion).text, c.text)
            << core::utf16_to_utf8(std::u16string(c.code));
}

// The nearest fraction of five denominator digits to a value near 0 or 1 lies at the end of a
// long run of mediants toward one side; the run is taken at once.
TEST_F(ExcelCompiledFormats, WideFractionsNearAWholeAreTheNearestOfTheirWidth)
{
    struct Case {
        std::u16string_view value;
        int digits;
        int64_t whole, numerator, denominator;
    };
    const Case cases[] = {
        {u"0.00001", 5, 0, 1, 99999},
        {u"0.99999", 5, 0, 99998, 99999},
        {u"7.000000001", 5, 7, 0, 1},
        {u"2.9999999999", 4, 3, 0, 1},
        {u"0.3333333333", 5, 0, 1, 3},
    };
    for (const Case& c : cases) {
        const ExcelFraction f = approximateFraction(ExcelFraction::fromNumeric(core::Numeric::fromString(c.value)), c.digits);
        EXPECT_EQ(f.whole, core::Numeric(c.whole)) << core::utf16_to_utf8(std::u16string(c.value));
        EXPECT_EQ(f.numerator, core::Numeric(c.numerator)) << core::utf16_to_utf8(std::u16string(c.value));
        EXPECT_EQ(f.denominator, core::Numeric(c.denominator)) << core::utf16_to_utf8(std::u16string(c.value));
    }
    FakeDocument document;
    EXPECT_EQ(excelShownText(document, u"0.00001", u"????\?/\?????", ExcelDateSystem::Since1900, kNewVersion).text, u"    1/99999");
}

}  // namespace
}  // namespace tabra::excel

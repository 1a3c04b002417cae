// The texts that numbers show under their Excel number formats (the Text reading mode), compared
// cell for cell with what gnumeric's ssconvert shows of the same workbook, which xlsxwriter
// writes. Where the two differ, the row gives our text and says why it is the right one.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/NumericFormat.h"
#include "core/Settings.h"
#include "import/xlsx/XlsxWriterFixture.h"
#include "support/Oracle.h"

namespace tabra::xlsx::test {
namespace {

struct Row {
    const char* format;  // a code, or a built-in format id as its digits
    const char* value;   // the number, as Python writes it
    const char* ours;    // null: gnumeric's text; else our text where gnumeric's is not Excel's
};

// 0.3382986111 is 08:07:09; 45356 is 2024-03-05, a Tuesday; 0.0036666666667 is 05:16.8.
const Row kRows[] = {
    {"hh:mm", "0.3382986111111", nullptr},
    {"hh:mm:ss AM/PM", "0.3382986111111", nullptr},
    {"yyyy-mm-dd hh:mm", "45356.3382986111111", nullptr},
    {"#,##0,", "1234567", nullptr},
    {"#,##0.0,,\"M\"", "1234567", nullptr},
    {"0,", "1234567", nullptr},
    {"0.0,,", "1234567", nullptr},
    {"[$\u20AC-407] #,##0.00", "1234.5", nullptr},
    {"#,##0.00 [$\u20BD-419]", "1234.5", nullptr},
    {"[$USD] #,##0", "5", nullptr},
    {"[Red]0.0%\\ \"a\"", "123", nullptr},
    {"0.00%", "0.125", nullptr},
    {"\"$\"000", "7", nullptr},
    {"[Red]000", "7", nullptr},
    {"0\\ \\k\\g", "12", nullptr},
    {"000-00-0000", "1234567.891", nullptr},
    {"0-0-0", "12345", nullptr},
    {"15", "45356", nullptr},
    {"16", "45356", nullptr},
    {"17", "45356", nullptr},
    {"mm:ss.00", "0.003666203703", nullptr},
    {"[ss].0", "0.003666203703", nullptr},
    {"h:mm:ss", "0.33333969907", nullptr},
    {"[$-409]dddd", "45356", nullptr},
    // Gnumeric's built-in 47 has no colon ("0516.8"); Excel's is "mm:ss.0".
    {"47", "0.0036666666667", "05:16.8"},
    // The short date of English has four year digits in Excel ("3/15/2023"); gnumeric writes two.
    {"14", "45000", "3/15/2023"},
    {"22", "45356.3368055556", "3/5/2024 8:05"},
    // Gnumeric does not follow a tag's locale: the German month name is "März".
    {"[$-407]mmmm", "45356", "M\u00E4rz"},
    // The long date and time of English stand for the tags F800 and F400; gnumeric follows the
    // code's own letters (a two-digit day, no day half).
    {"[$-F800]dddd, mmmm dd, yyyy", "45356", "Tuesday, March 5, 2024"},
    {"[$-F400]h:mm:ss AM/PM", "45356.336999", "8:05:17 AM"},
};

// A Python string literal of the text.
std::string pythonText(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

class XlsxNumberFormatsSsconvertTest : public XlsxWriterTest {
protected:
    void SetUp() override
    {
        XlsxWriterTest::SetUp();
        savedLanguage_ = core::settings().language();
        core::settings().setLanguage(core::kLanguageEnglish);
        core::Thread::setNumericFormat(core::NumericFormat(u".", u","));
    }
    void TearDown() override
    {
        core::Thread::resetNumericFormat();
        core::settings().setLanguage(savedLanguage_);
    }

private:
    int savedLanguage_ = 0;
};

TEST_F(XlsxNumberFormatsSsconvertTest, NumbersShowWhatSsconvertShows)
{
    TABRA_REQUIRE_ORACLE("ssconvert");
    std::string rows;
    for (const Row& row : kRows) {
        const std::string format = row.format;
        const bool builtin = format.find_first_not_of("0123456789") == std::string::npos;
        rows += "    (" + (builtin ? format : pythonText(format)) + ", " + row.value + "),\n";
    }
    // One cell a row in column A; ssconvert's text file of the workbook, one line a cell.
    const std::vector<std::string> shown = importWritten(R"PY(
import os, subprocess
rows = [
)PY" + rows + R"PY(]
workbook = xlsxwriter.Workbook(book)
sheet = workbook.add_worksheet()
for i, (number_format, value) in enumerate(rows):
    sheet.write_number(i, 0, value, workbook.add_format({'num_format': number_format}))
workbook.close()
result = subprocess.run(['ssconvert', '--export-type=Gnumeric_stf:stf_assistant', '-O', 'format=preserve quoting-mode=never',
                         book, 'fd://1'], capture_output=True, text=True, env=dict(os.environ, LC_ALL='C.UTF-8'))
out.extend(result.stdout.split('\n'))
)PY");
    ASSERT_EQ(shown.size(), std::size(kRows));
    std::istringstream ourText(text());
    for (const Row& row : kRows) {
        std::string ours;
        std::getline(ourText, ours);
        const size_t index = static_cast<size_t>(&row - kRows);
        EXPECT_EQ(ours, row.ours ? std::string(row.ours) : shown[index]) << row.format << " (ssconvert: " << shown[index] << ")";
    }
}

}  // namespace
}  // namespace tabra::xlsx::test

// The document's tab-separated text against Python's csv module in its excel-tab dialect: each
// reads what the other writes, and both write the same text for the same cells.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Utf.h"
#include "model/content/FormatPairView.h"
#include "model/document/TextTestDocument.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using Table = std::vector<std::vector<std::u16string>>;

constexpr char kPython[] = "/usr/bin/python3";

// Rows as lines, fields as the hex of their UTF-8 bytes separated by ",": nothing in it needs
// quoting on either side.
std::string encodeTable(const Table& table)
{
    std::string text;
    for (size_t r = 0; r < table.size(); ++r) {
        if (r) text += '\n';
        for (size_t c = 0; c < table[r].size(); ++c) {
            if (c) text += ',';
            for (unsigned char byte : core::utf16_to_utf8(table[r][c])) {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02x", byte);
                text += hex;
            }
        }
    }
    return text;
}

Table decodeTable(const std::string& text)
{
    Table table;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::u16string> row;
        if (!line.empty()) {
            std::istringstream fields(line + ",");
            std::string hex;
            while (std::getline(fields, hex, ',')) {
                std::string bytes;
                for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
                row.push_back(core::utf8_to_utf16(bytes));
            }
        }
        table.push_back(row);
    }
    return table;
}

class TabSeparatedTextInteropTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tabra-tsv-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { test::runCommand("rm -rf '" + folder_ + "'"); }

    std::string path(const char* name) const { return folder_ + "/" + name; }
    static void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The rows that Python's reader finds in the UTF-8 text.
    Table pythonReads(const std::u16string& text)
    {
        writeFile(path("in.tsv"), core::utf16_to_utf8(text));
        const test::CommandResult result = test::runCommand(
            std::string(kPython) +
            " -c 'import csv,sys\n"
            "rows=list(csv.reader(open(sys.argv[1],newline=\"\",encoding=\"utf-8\"),dialect=\"excel-tab\"))\n"
            "print(\"\\n\".join(\",\".join(f.encode(\"utf-8\").hex() for f in r) for r in rows))' '" +
            path("in.tsv") + "'");
        EXPECT_EQ(result.status, 0);
        return decodeTable(result.out);
    }
    // The text that Python's writer makes of the rows.
    std::u16string pythonWrites(const Table& table)
    {
        writeFile(path("table.hex"), encodeTable(table));
        const test::CommandResult result = test::runCommand(
            std::string(kPython) +
            " -c 'import csv,sys\n"
            "lines=open(sys.argv[1]).read().split(\"\\n\")\n"
            "rows=[[bytes.fromhex(h).decode(\"utf-8\") for h in l.split(\",\")] if l else [] for l in lines]\n"
            "w=csv.writer(open(sys.argv[2],\"w\",newline=\"\",encoding=\"utf-8\"),dialect=\"excel-tab\")\n"
            "w.writerows(rows)' '" +
            path("table.hex") + "' '" + path("out.tsv") + "'");
        EXPECT_EQ(result.status, 0);
        return core::utf8_to_utf16(readFile(path("out.tsv")));
    }

    // The table as the document holds it: every row of the used rows, each with its row's columns.
    Table documentTable()
    {
        Table table;
        for (int32_t row = 0; row < document.getUsedRowCount(); ++row) {
            std::vector<std::u16string> fields;
            int64_t* rowFormat = nullptr;
            if (document.findRow(row, rowFormat))
                for (uint32_t column = 0; column < document.getColumnCountOfRow(row); ++column) {
                    FormatPairView cell;
                    std::u16string text;
                    if (document.findCell(row, static_cast<int32_t>(column), cell)) document.getText(text, *cell.first());
                    fields.push_back(text);
                }
            table.push_back(fields);
        }
        return table;
    }

    std::string folder_;
    test::TextDocumentHandle handle = test::newTextDocument();
    test::TextTestDocument& document = *handle.document;
};

// Texts that need quoting, or look as if they did; row 2 is left out.
const Table kAwkward = {
    {u"plain", u"tab\there", u"say \"hi\""},
    {u"\"leading quote", u"cr\ronly", u"lf\nonly"},
    {},
    {u"cr lf\r\nboth", u"", u"trailing quote\""},
    {u"\"\"", u"all\t\"\r\n", u"кириллица"},
    {u"", u"", u"end"},
};

TEST_F(TabSeparatedTextInteropTest, WritesWhatPythonReadsAndWritesAndReadsBackTheSameCells)
{
    TABRA_REQUIRE_ORACLE(kPython);
    for (size_t row = 0; row < kAwkward.size(); ++row)
        for (size_t column = 0; column < kAwkward[row].size(); ++column)
            if (!kAwkward[row][column].empty()) {
                core::LocalWString text;
                document.setLocalText(text, kAwkward[row][column]);
                test::cellRecord(document, static_cast<int32_t>(row), static_cast<int32_t>(column)).setText(text);
            }
    ASSERT_EQ(documentTable(), kAwkward);

    std::u16string written;
    document.getTabSeparatedText(written, true);
    EXPECT_EQ(pythonReads(written), kAwkward);
    // Python ends every row with CR LF, the document only separates them.
    EXPECT_EQ(written + u"\r\n", pythonWrites(kAwkward));

    // Round trips: the document's text and Python's text read back as the same cells.
    document.setFromTabSeparatedText(written.c_str());
    EXPECT_EQ(documentTable(), kAwkward);
    document.setFromTabSeparatedText(pythonWrites(kAwkward).c_str());
    EXPECT_EQ(documentTable(), kAwkward);
}

TEST_F(TabSeparatedTextInteropTest, ReadsTextsThatPythonWroteFromItsOwnTable)
{
    TABRA_REQUIRE_ORACLE(kPython);
    const Table table = {{u"a", u"b\"c\"", u"\td"}, {u"e\nf", u"g", u"h\r\n"}};
    document.setFromTabSeparatedText(pythonWrites(table).c_str());
    EXPECT_EQ(documentTable(), table);
}

}  // namespace
}  // namespace tabra

// SpreadsheetDocument methods on areas and on the whole document, run as scripts: GetArea,
// InsertArea and DeleteArea, Clear, the page breaks after the output, the size of the part that
// holds data, and FindText and FindValue with their options.
#include <gtest/gtest.h>

#include <string>

#include "component/ComponentProcess.h"
#include "script/ScriptError.h"
#include "support/ScriptRun.h"

namespace {

// A document with "a" to "d" in the first column of rows 1 to 4.
constexpr char kLetters[] =
    "d = new SpreadsheetDocument\n"
    "d.Area(1, 1, 1, 1).Text = \"a\"\n"
    "d.Area(2, 1, 2, 1).Text = \"b\"\n"
    "d.Area(3, 1, 3, 1).Text = \"c\"\n"
    "d.Area(4, 1, 4, 1).Text = \"d\"\n";

// The helpers run scripts in the process that the base fixture sets up. Each script creates its
// own document in the variable d, and the tests judge it by what it prints, one line for each
// print.
class DocumentMethodsScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    std::string run(const std::string& source) { return tabra::test::runScript(process, source); }
    std::string failure(const std::string& source)
    {
        // Only a ScriptError counts as a refusal and yields its message. An exception of another
        // type passes through, and GoogleTest reports it as a failure of the test.
        try {
            run(source);
        } catch (const host::script::ScriptError& e) {
            return e.what();
        }
        // This text contains no "parameter", so a statement that is accepted by mistake fails the
        // search for the parameter's number instead of passing unnoticed.
        return "<no error>";
    }
    // The texts of the first column of rows 1 to 10 after the statements, "|" between them, without
    // the empty ones at the end.
    std::string columnAfter(const std::string& statements)
    {
        // The statements stand between the letters and the prints in one script, so they work on
        // the same d that is printed afterwards.
        std::string script = std::string(kLetters) + statements;
        for (int row = 1; row <= 10; ++row)
            script += "print d.Area(" + std::to_string(row) + ", 1, " + std::to_string(row) + ", 1).Text\n";
        // Ten rows are read although the letters fill four, which leaves room for rows that an
        // insertion adds or pushes down.
        std::string out = run(script);
        // With the letters alone the output "a", "b", "c", "d" and six empty lines becomes
        // "a|b|c|d" and trailing bars, which are then cut off. An empty row between filled ones
        // stays visible: "a||c|d" means that row 2 is empty.
        for (char& c : out)
            if (c == '\n') c = '|';
        while (!out.empty() && out.back() == '|') out.pop_back();
        return out;
    }
};

TEST_F(DocumentMethodsScriptTest, InsertAreaAndDeleteAreaCopyShiftAndClear)
{
    struct Case {
        const char* statement;
        const char* column;
    };
    // Without a target the copy goes directly below the source. With a vertical shift "c" and "d"
    // move down to rows 5 and 6; without a shift the copy of rows 1 and 2 overwrites them, giving
    // "a|b|a|b". A deletion without a shift empties row 2 in place, and one with a vertical shift
    // closes the gap, also when the area is one column wide.
    const Case cases[] = {
        {"d.InsertArea(d.Area(1, , 2, ), , SpreadsheetDocumentShiftType.Vertical)\n", "a|b|a|b|c|d"},
        {"d.InsertArea(d.Area(1, , 1, ), d.Area(3, , 3, ), SpreadsheetDocumentShiftType.Vertical)\n", "a|b|a|c|d"},
        // Three times the source's height makes three copies, two and a half times two.
        {"d.InsertArea(d.Area(1, , 2, ), d.Area(5, , 10, ))\n", "a|b|c|d|a|b|a|b|a|b"},
        {"d.InsertArea(d.Area(1, , 2, ), d.Area(5, , 9, ))\n", "a|b|c|d|a|b|a|b"},
        {"d.InsertArea(d.Area(1, , 2, ))\n", "a|b|a|b"},
        {"d.DeleteArea(d.Area(2, , 2, ))\n", "a||c|d"},
        {"d.DeleteArea(d.Area(2, , 2, ), SpreadsheetDocumentShiftType.Vertical)\n", "a|c|d"},
        {"d.DeleteArea(d.Area(1, 1, 2, 1), SpreadsheetDocumentShiftType.Vertical)\n", "c|d"},
    };
    // Each case starts again from the four letters, so the order of the cases does not matter.
    for (const Case& c : cases) EXPECT_EQ(columnAfter(c.statement), c.column) << c.statement;
}

TEST_F(DocumentMethodsScriptTest, AreaMethodsRefuseWhatIsNoArea)
{
    struct Case {
        const char* statement;
        const char* message;
    };
    // The empty places between commas leave optional parameters out, so the bad argument sits
    // exactly at the position the message has to name. In the third case parameter 2 is omitted
    // and the number 1 arrives as parameter 3.
    const Case cases[] = {
        {"d.InsertArea(1)\n", "parameter 1"},
        {"d.InsertArea(d.Area(1, , 1, ), 2)\n", "parameter 2"},
        {"d.InsertArea(d.Area(1, , 1, ), , 1)\n", "parameter 3"},
        {"d.InsertArea(d.Area(1, , 1, ), , , 1)\n", "parameter 4"},
        {"d.DeleteArea(\"R1\")\n", "parameter 1"},
        {"d.DeleteArea(d.Area(1, , 1, ), true)\n", "parameter 2"},
    };
    for (const Case& c : cases) {
        const std::string message = failure(std::string(kLetters) + c.statement);
        // Only the part with the parameter's number is compared; the rest of the wording may
        // change without breaking the test.
        EXPECT_NE(message.find(c.message), std::string::npos) << c.statement << message;
    }
    // This runs a new script with a new document and shows that the process still executes scripts
    // normally after the six that failed.
    EXPECT_EQ(columnAfter(""), "a|b|c|d");
}

TEST_F(DocumentMethodsScriptTest, GetAreaHoldsACopyThatPutAppends)
{
    // The area of rows 2 and 3 holds "b" and "c". Putting it twice stacks the copies, so r is 4
    // rows high with "b" again in row 3 and "c" in row 4. GetArea without arguments takes the
    // whole table, 4 rows, and the "R2C1:R3C1" form gives 2.
    const std::string out = run(std::string(kLetters) +
                                "r = new SpreadsheetDocument\n"
                                "r.Put(d.GetArea(2, , 3, ))\n"
                                "r.Put(d.GetArea(2, , 3, ))\n"
                                "print r.TableHeight\n"
                                "print r.Area(3, 1, 3, 1).Text\n"
                                "print r.Area(4, 1, 4, 1).Text\n"
                                "w = d.GetArea()\n"
                                "print w.TableHeight\n"
                                "print d.GetArea(\"R2C1:R3C1\").TableHeight\n");
    EXPECT_EQ(out, "4\nb\nc\n4\n2\n");
}

TEST_F(DocumentMethodsScriptTest, ClearEmptiesTheDocument)
{
    // The empty line in the expected output is the text of the first cell: reading a cell of a
    // cleared document gives an empty text, not an error.
    EXPECT_EQ(run(std::string(kLetters) + "d.Clear()\nprint d.TableHeight\nprint d.Area(1, 1, 1, 1).Text\nprint d.GetDataAreaVerticalSize()\n"),
              "0\n\n0\n");
}

TEST_F(DocumentMethodsScriptTest, PageBreaksGoAfterTheLastRowAndColumn)
{
    // In an empty document the breaks create no row, so the height stays 0. Once "x" is in row 10
    // the break goes on that row, and a second call finds the same last row: row 11 gets none and
    // the height remains 10. For columns the last one is 5, where "y" stands, and a column reports
    // its break through PageBottom as well.
    const std::string out = run("d = new SpreadsheetDocument\n"
                                "d.PutHorizontalPageBreak()\n"
                                "d.PutVerticalPageBreak()\n"
                                "print d.TableHeight\n"
                                "d.Area(10, 1, 10, 1).Text = \"x\"\n"
                                "d.PutHorizontalPageBreak()\n"
                                "d.PutHorizontalPageBreak()\n"
                                "print d.Area(10, , 10, ).PageBottom\n"
                                "print d.Area(9, , 9, ).PageBottom\n"
                                "print d.Area(11, , 11, ).PageBottom\n"
                                "print d.TableHeight\n"
                                "d.Area(1, 5, 1, 5).Text = \"y\"\n"
                                "d.PutVerticalPageBreak()\n"
                                "print d.Area(, 5, , 5).PageBottom\n"
                                "print d.Area(, 4, , 4).PageBottom\n");
    EXPECT_EQ(out, "0\ntrue\nfalse\nfalse\n10\ntrue\nfalse\n");
}

TEST_F(DocumentMethodsScriptTest, DataAreaSizesCountCellsWithData)
{
    struct Case {
        const char* statements;
        const char* sizes;
    };
    // The sizes are the width and then the height, counted from the first column and row. "x" at
    // row 4, column 3, merged to column 6, gives "6 4", and the indent at row 8, column 8 adds
    // nothing. In the last case the value 7 counts like a text: column 4 and row 3 give "4 3".
    const Case cases[] = {
        {"", "0 0"},
        // A text in a merged area counts up to the merge's last column; formats alone do not count.
        {"d.Area(4, 3, 4, 3).Text = \"x\"\nd.Area(4, 3, 4, 6).Merge()\nd.Area(8, 8, 8, 8).Indent = 2\n", "6 4"},
        {"d.Area(1, 1, 1, 1).Text = \"x\"\nd.Area(5, 2, 5, 2).Text = \"y\"\n", "2 5"},
        {"d.Area(3, 4, 3, 4).ContainsValue = true\nd.Area(3, 4, 3, 4).Value = 7\nd.Area(9, 1, 9, 1).Indent = 1\n", "4 3"},
    };
    for (const Case& c : cases) {
        const std::string out = run(std::string("d = new SpreadsheetDocument\n") + c.statements +
                                    "print d.GetDataAreaHorizontalSize()\nprint d.GetDataAreaVerticalSize()\n");
        EXPECT_EQ(out, std::string(c.sizes).replace(std::string(c.sizes).find(' '), 1, "\n") + "\n") << c.statements;
    }
}

TEST_F(DocumentMethodsScriptTest, HeaderAndFooterSizesAreNoneWhenTheyAreOff)
{
    EXPECT_EQ(run("d = new SpreadsheetDocument\nprint d.CalculateHeaderSize()\nprint d.CalculateFooterSize()\n"), "0\n0\n");
}

TEST_F(DocumentMethodsScriptTest, FindTextFollowsItsOptions)
{
    // ABC at R1C1, abc at R2C2, xabcx at R3C1, 12 at R4C3 and the value "v12" at R5C2.
    const std::string document = "d = new SpreadsheetDocument\n"
                                 "d.Area(1, 1, 1, 1).Text = \"ABC\"\n"
                                 "d.Area(2, 2, 2, 2).Text = \"abc\"\n"
                                 "d.Area(3, 1, 3, 1).Text = \"xabcx\"\n"
                                 "d.Area(4, 3, 4, 3).Text = \"12\"\n"
                                 "d.Area(5, 2, 5, 2).ContainsValue = true\n"
                                 "d.Area(5, 2, 5, 2).Value = \"v12\"\n";
    struct Case {
        const char* find;
        const char* found;  // top and left of the found cell, or "none"
    };
    // By default the search is case-sensitive and goes row by row, so it passes "ABC" and finds
    // R2C2. The seventh argument set to true ignores case and gives R1C1. With the fourth set to
    // false the columns are searched one after another, and R3C1 comes before R2C2. With the sixth
    // set to false the search runs backwards. The start cell itself is skipped, and the search
    // does not wrap round: starting FindValue at the only match finds nothing.
    const Case cases[] = {
        {"d.FindText(\"abc\")", "2 2"},
        {"d.FindText(\"abc\", , , , , , true)", "1 1"},
        {"d.FindText(\"abc\", , , , true)", "2 2"},
        {"d.FindText(\"abc\", , , , true, , true)", "1 1"},
        {"d.FindText(\"abc\", , , , , false)", "3 1"},
        {"d.FindText(\"abc\", , , false)", "3 1"},
        {"d.FindText(\"abc\", d.FindText(\"abc\"))", "3 1"},
        {"d.FindText(\"abc\", d.Area(3, 1, 3, 1), , , , false)", "2 2"},
        {"d.FindText(\"abc\", , d.Area(3, , 3, ))", "3 1"},
        {"d.FindText(\"abc\", , d.Area(, 2, , 3))", "2 2"},
        {"d.FindText(\"12\")", "4 3"},
        {"d.FindText(\"zzz\")", "none"},
        {"d.FindText(\"v1\")", "5 2"},
        // A value is found only whole.
        {"d.FindValue(\"v12\")", "5 2"},
        {"d.FindValue(\"v1\")", "none"},
        {"d.FindValue(\"v12\", d.Area(5, 2, 5, 2))", "none"},
    };
    for (const Case& c : cases) {
        const bool none = std::string(c.found) == "none";
        SCOPED_TRACE(c.find);
        std::string out;
        // A result without a match has no Top to print, so those cases print f itself, which gives
        // an empty line. A script error is recorded for its own case and the loop goes on with the
        // next.
        EXPECT_NO_THROW(out = run(document + "f = " + c.find + (none ? "\nprint f\n" : "\nprint f.Top\nprint f.Left\n")));
        EXPECT_EQ(out, none ? std::string("\n") : std::string(c.found).replace(std::string(c.found).find(' '), 1, "\n") + "\n")
            << c.find;
    }
    // Searching a document without cells gives the same empty result and raises no error.
    EXPECT_EQ(run("d = new SpreadsheetDocument\nprint d.FindText(\"a\")\nprint d.FindValue(1)\n"), "\n\n");
}

TEST_F(DocumentMethodsScriptTest, AreaGivesTheDrawingOfADrawingsName)
{
    // One lookup by name serves both kinds: "Logo" leads to the drawing and its text, "Cells" to
    // the named rows 2 to 3, hence Bottom 3. An area without arguments reports Top 0, although
    // rows count from 1.
    const std::string out = run("d = new SpreadsheetDocument\n"
                                "x = d.Drawings.Add(SpreadsheetDocumentDrawingType.Text)\n"
                                "x.Text = \"drawn\"\n"
                                "x.Name = \"Logo\"\n"
                                "print d.Area(\"Logo\").Text\n"
                                "d.Area(2, 1, 3, 1).Name = \"Cells\"\n"
                                "print d.Area(\"Cells\").Bottom\n"
                                "print d.Area().Top\n");
    EXPECT_EQ(out, "drawn\n3\n0\n");
}

}  // namespace

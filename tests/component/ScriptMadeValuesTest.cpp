// The platform's values made by scripts and given to the component's objects: a line takes the
// family of its kind's enumeration from the line-style registry the component fills, so that a
// drawing takes drawing lines and refuses cell lines, and an area takes cell lines as borders.
#include <gtest/gtest.h>

#include <string>

#include "component/ComponentProcess.h"
#include "script/ScriptError.h"
#include "services/PlatformServices.h"
#include "support/ScriptRun.h"

namespace {

class ScriptMadeValuesTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    // The message of the error the script raises; empty when it runs through.
    std::string failure(const std::string& source)
    {
        try {
            tabra::test::runScript(process, "d = new SpreadsheetDocument\n" + source);
        } catch (const host::script::ScriptError& e) {
            return e.what();
        }
        return {};
    }
};

TEST_F(ScriptMadeValuesTest, LinesBelongToTheFamilyOfTheirKind)
{
    const std::string rectangle = "x = d.Drawings.Add(SpreadsheetDocumentDrawingType.Rectangle)\n";
    const struct {
        std::string script;
        const char* message;  // empty: runs through
    } cases[] = {
        {rectangle + "x.Line = new Line(SpreadsheetDocumentDrawingLineType.Dashed, 2)\n", ""},
        {rectangle + "x.Line = new Line(SpreadsheetDocumentCellLineType.Solid, 2)\n", "Invalid property value type"},
        {"d.Area(\"R1C1\").BottomBorder = new Line(SpreadsheetDocumentCellLineType.Double)\n", ""},
        {"d.Area(\"R1C1\").Font = new Font(, , true)\nd.Area(\"R1C1\").TextColor = new Color(1, 2, 3)\n", ""},
        {"l = new Line(SpreadsheetDocumentFileType.PDF)\n", "line 2: Invalid parameter type (parameter 1)"},
        {"c = new Color(1, 2)\n", "line 2: type Color has no constructor with 2 arguments"},
        {"c = Новый Цвет(1, 2, 300)\n", "line 2: Invalid parameter value (parameter 3)"},
    };
    for (const auto& c : cases) {
        const std::string got = failure(c.script);
        if (*c.message)
            EXPECT_NE(got.find(c.message), std::string::npos) << c.script << got;
        else
            EXPECT_EQ(got, "") << c.script;
    }
}

}  // namespace

// The scripting type of the range as the process knows it: its names, and its property and method
// tables (row order, English and Russian names, access, parameter counts) against the table typed
// in RangeTables.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/scripting/TypeNames.h"
#include "core/ScriptingInterfaces.h"
#include "core/Utf.h"
#include "core/Value.h"

namespace {

// A missing name becomes a visible "<null>" in the dump, since a null pointer cannot be converted.
std::string utf8(const char16_t* text) { return text ? core::utf16_to_utf8(text) : std::string("<null>"); }

// Blank lines and lines that begin with '#' are dropped. A file that cannot be opened gives an
// empty list, which the size check in the test catches.
std::vector<std::string> fixtureLines()
{
    std::ifstream in(std::string(TABRA_SOURCE_DIR) + "/tests/component/range/RangeTables.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#') lines.push_back(line);
    return lines;
}

class RangeTablesTest : public tabra::testing::ComponentProcessTest {};

TEST_F(RangeTablesTest, TablesAreThoseOfTheTypedTable)
{
    // The type object is created from its type id; its tables are reached through a second
    // interface, IContextDef, of the same object.
    const core::ComPtr<core::IType> type =
        process.createObject<core::IType>(tabra::kSpreadsheetDocumentRangeType.typeId);
    ASSERT_TRUE(type);
    const core::ComPtr<core::IContextDef> definition = core::query<core::IContextDef>(type);
    ASSERT_TRUE(definition);

    std::vector<std::string> dump;
    for (int i = 0; i < definition->getNProps(); ++i) {
        std::ostringstream row;
        // A line holds the kind, the index, the two names and the access: RW for a property that
        // is read and written, R for one that is just read, -W for one that is just written. As
        // the index is part of the line, a changed order shows up too.
        row << "property " << i << ' ' << utf8(definition->getPropName(i, 0)) << ' '
            << utf8(definition->getPropName(i, 1)) << ' ' << (definition->isPropReadable(i) ? "R" : "-")
            << (definition->isPropWritable(i) ? "W" : "");
        dump.push_back(row.str());
    }
    for (int i = 0; i < definition->getNMethods(); ++i) {
        std::ostringstream row;
        row << "method " << i << ' ' << utf8(definition->getMethodName(i, 0)) << ' '
            << utf8(definition->getMethodName(i, 1)) << ' ' << definition->getNParams(i);
        // The line format has no place for a return value, so its absence is checked here for
        // every method.
        EXPECT_FALSE(definition->hasRetVal(i)) << i;
        dump.push_back(row.str());
    }
    const std::vector<std::string> expected = fixtureLines();
    // Without a fixed size, an unreadable fixture and an empty type table would compare as equal.
    ASSERT_EQ(expected.size(), 66u);
    EXPECT_EQ(dump, expected);
}

TEST_F(RangeTablesTest, TypeIsListedAndNamedInBothLanguages)
{
    const std::vector<core::ZOKA_Process::ClassEntry> classes = process.registeredClasses();
    const auto entry = std::find_if(classes.begin(), classes.end(), [](const core::ZOKA_Process::ClassEntry& e) {
        return e.clsid == tabra::kSpreadsheetDocumentRangeType.typeId;
    });
    // The test stops here if the type is not listed, as the end iterator must not be dereferenced
    // below.
    ASSERT_NE(entry, classes.end());
    EXPECT_EQ(entry->typeNames, (std::vector<std::u16string>{u"SpreadsheetDocumentRange", u"ОбластьЯчеекТабличногоДокумента"}));
}

TEST_F(RangeTablesTest, DefaultsOfMethodParameters)
{
    const core::ComPtr<core::IContextDef> definition =
        core::query<core::IContextDef>(process.createObject<core::IType>(tabra::kSpreadsheetDocumentRangeType.typeId));
    ASSERT_TRUE(definition);
    struct Case {
        int method;
        int parameter;
        bool hasDefault;
        core::Value value;
    };
    // Methods and parameters count from 0. The empty Value is a default in its own right, as for
    // parameter 3 of method 5, and differs from having no default, as for parameter 0 of method 6.
    const Case cases[] = {
        {2, 0, true, core::Value(true)}, {2, 1, true, core::Value(false)}, {2, 2, true, core::Value(false)},
        {3, 0, true, core::Value()},     {5, 3, true, core::Value()},      {6, 0, false, core::Value()},
    };
    for (const Case& c : cases) {
        core::GenericValue value;
        EXPECT_EQ(definition->getParamDefValue(c.method, c.parameter, &value), c.hasDefault) << c.method;
        // Without a default there is no promised content in value, so it is compared just when one
        // is expected.
        if (c.hasDefault) {
            EXPECT_TRUE(value.equals(c.value)) << c.method << ' ' << c.parameter;
        }
    }
}

}  // namespace

// The property and method tables of SpreadsheetDocumentDrawing and of its collection, as their type
// objects in a component process describe them, against a fixture typed from their descriptions.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "component/ComponentProcess.h"
#include "core/ContextInfo.h"
#include "core/ScriptingInterfaces.h"
#include "core/Utf.h"

namespace {

constexpr GUID kDrawingType = core::guid("{46DC7489-C87E-4DDC-B150-61716DA2EEE0}");
constexpr GUID kCollectionType = core::guid("{D334CF31-73C5-4F66-8ACE-A77555D231C3}");

std::string utf8(const char16_t* text) { return text ? core::utf16_to_utf8(text) : std::string("<none>"); }

std::string readFixture()
{
    std::ifstream in(TABRA_SOURCE_DIR "/tests/component/drawing/fixtures/drawing-tables.txt");
    std::ostringstream out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out << line << '\n';
    return out.str();
}

class DrawingTablesTest : public tabra::testing::ComponentProcessTest {
protected:
    // The type's names, its property rows and its method rows with their parameter descriptions.
    std::string dump(const GUID& typeId)
    {
        core::ComPtr<core::IType> type = process.createObject<core::IType>(typeId);
        EXPECT_TRUE(type);
        if (!type) return {};
        auto definition = core::query<core::IContextDef>(type);
        auto extension = core::query<core::IContextDefExt>(type);
        std::ostringstream out;
        out << "type " << utf8(type->getTypeString(0)) << ' ' << utf8(type->getTypeString(1)) << '\n';
        for (int i = 0; i < definition->getNProps(); ++i)
            out << "property " << i << ' ' << utf8(definition->getPropName(i, 0)) << ' '
                << utf8(definition->getPropName(i, 1)) << ' ' << (definition->isPropReadable(i) ? "R" : "")
                << (definition->isPropWritable(i) ? "W" : "") << '\n';
        for (int i = 0; i < definition->getNMethods(); ++i) {
            out << "method " << i << ' ' << utf8(definition->getMethodName(i, 0)) << ' '
                << utf8(definition->getMethodName(i, 1)) << ' ' << definition->getNParams(i) << ' '
                << (definition->hasRetVal(i) ? "result" : "none");
            core::ContextVariantInfo variant;
            if (extension->getMethodParamInfos(i, 0, &variant) >= 0)
                for (const auto& parameter : variant.params)
                    out << ' ' << core::utf16_to_utf8(parameter.englishName) << '/'
                        << core::utf16_to_utf8(parameter.russianName);
            out << '\n';
        }
        return out.str();
    }
};

TEST_F(DrawingTablesTest, TheTablesAreTheDescribedOnes)
{
    EXPECT_EQ(dump(kDrawingType) + dump(kCollectionType), readFixture());
}

TEST_F(DrawingTablesTest, TheCollectionIsACollectionOfDrawings)
{
    auto extension = core::query<core::IContextDefExt>(process.createObject<core::IType>(kCollectionType));
    ASSERT_TRUE(extension);
    EXPECT_TRUE(extension->isCollection());
    core::ContextValueInfo item;
    extension->getCollectionItemInfo(item);
    EXPECT_EQ(item.types, core::TypeDomainPattern(kDrawingType));
    auto drawing = core::query<core::IContextDefExt>(process.createObject<core::IType>(kDrawingType));
    ASSERT_TRUE(drawing);
    EXPECT_FALSE(drawing->isCollection());
}

}  // namespace

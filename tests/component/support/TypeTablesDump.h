#pragma once
// The scripting tables of a type as its type object in a process describes them, one line a row,
// and the lines of a fixture typed from the tables' descriptions (comment lines skipped), for
// comparing the two.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/ContextInfo.h"
#include "core/Process.h"
#include "core/ScriptingInterfaces.h"
#include "core/Utf.h"

namespace tabra::test {

inline std::string utf8OrNone(const char16_t* text) { return text ? core::utf16_to_utf8(text) : std::string("<none>"); }

// "type" with the two names; "property" with row, names and R/W flags; "method" with row, names,
// parameter count, result or none and the parameters' English/Russian names.
inline std::string dumpTypeTables(core::ZOKA_Process& process, const GUID& typeId)
{
    const core::ComPtr<core::IType> type = process.createObject<core::IType>(typeId);
    EXPECT_TRUE(type);
    if (!type) return {};
    const auto definition = core::query<core::IContextDef>(type);
    const auto extension = core::query<core::IContextDefExt>(type);
    std::ostringstream out;
    out << "type " << utf8OrNone(type->getTypeString(0)) << ' ' << utf8OrNone(type->getTypeString(1)) << '\n';
    for (int i = 0; i < definition->getNProps(); ++i)
        out << "property " << i << ' ' << utf8OrNone(definition->getPropName(i, 0)) << ' '
            << utf8OrNone(definition->getPropName(i, 1)) << ' ' << (definition->isPropReadable(i) ? "R" : "")
            << (definition->isPropWritable(i) ? "W" : "") << '\n';
    for (int i = 0; i < definition->getNMethods(); ++i) {
        out << "method " << i << ' ' << utf8OrNone(definition->getMethodName(i, 0)) << ' '
            << utf8OrNone(definition->getMethodName(i, 1)) << ' ' << definition->getNParams(i) << ' '
            << (definition->hasRetVal(i) ? "result" : "none");
        core::ContextVariantInfo variant;
        if (extension->getMethodParamInfos(i, 0, &variant) >= 0)
            for (const auto& parameter : variant.params)
                out << ' ' << core::utf16_to_utf8(parameter.englishName) << '/' << core::utf16_to_utf8(parameter.russianName);
        out << '\n';
    }
    return out.str();
}

// The fixture's lines below the source tree, without empty and comment (#) lines.
inline std::string readTableFixture(const std::string& pathInSourceTree)
{
    std::ifstream in(std::string(TABRA_SOURCE_DIR) + "/" + pathInSourceTree);
    EXPECT_TRUE(in) << pathInSourceTree;
    std::ostringstream out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out << line << '\n';
    return out.str();
}

}  // namespace tabra::test

#pragma once
// Runs a parsed script against the scripting objects of the components registered in a process,
// as a client of the platform's scripting interfaces (IType, IContext, IEnumerable).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GlobalNames.h"
#include "ScriptSyntax.h"
#include "core/Process.h"
#include "core/ScriptingInterfaces.h"
#include "core/String.h"
#include "core/Value.h"

namespace host::script {

class ScriptRunner {
public:
    // print hands each printed line (UTF-8, without the line end) to the sink.
    ScriptRunner(core::ZOKA_Process& process, std::function<void(const std::string&)> print);

    // Runs the statements in order; a fault raises ScriptError with the line and the message.
    void run(const Script& script);

private:
    void runRange(const Script& script, size_t begin, size_t end, int loopDepth);
    void runStatement(const Script& script, size_t index, int loopDepth);
    core::Value evaluate(const Expression& e);
    core::Value create(const Expression& e);
    core::Value readProperty(const Expression& e);
    void writeProperty(const Expression& target, const core::Value& value);
    core::Value callMethod(const core::Value& object, const std::u16string& name, const std::vector<ExpressionPtr>& args);
    // The values of the output parameters the call was given variables for, into those variables.
    void writeOutputArguments(core::IContext& context, int method, const std::vector<ExpressionPtr>& args,
                              const std::vector<core::GenericValue>& values);
    core::Value index(const Expression& e);
    core::Value global(const std::u16string& name);
    core::ComPtr<core::IContext> contextOf(const core::Value& value, const std::u16string& what);
    std::vector<core::GenericValue> evaluateArguments(const std::vector<ExpressionPtr>& args);

    core::ZOKA_Process& process_;
    std::function<void(const std::string&)> print_;
    std::map<std::u16string, core::Value, core::NoCaseLess> variables_;
    GlobalNames globalNames_;
};

}  // namespace host::script

#include "ScriptRunner.h"

#include "ComponentFailure.h"
#include "ScriptError.h"
#include "ScriptTypes.h"
#include "core/Enumerator.h"
#include "core/Exception.h"
#include "core/Utf.h"

namespace host::script {

namespace {

std::string utf8(std::u16string_view text) { return core::utf16_to_utf8(text); }

// A fault found by the runner itself; the statement's line is added where it is caught.
struct RunFault {
    std::string message;
};

[[noreturn]] void fault(const std::string& message) { throw RunFault{message}; }

}  // namespace

ScriptRunner::ScriptRunner(core::ZOKA_Process& process, std::function<void(const std::string&)> print)
    : process_(process), print_(std::move(print)), globalNames_(process)
{
}

void ScriptRunner::run(const Script& script) { runRange(script, 0, script.statements.size(), 0); }

void ScriptRunner::runRange(const Script& script, size_t begin, size_t end, int loopDepth)
{
    for (size_t i = begin; i < end; ++i) {
        runStatement(script, i, loopDepth);
        if (script.statements[i].kind == Statement::Kind::ForEach) i = script.statements[i].matchingEnd;
    }
}

void ScriptRunner::runStatement(const Script& script, size_t index, int loopDepth)
{
    const Statement& s = script.statements[index];
    try {
        switch (s.kind) {
        case Statement::Kind::Assign:
            variables_[s.name] = evaluate(*s.value);
            break;
        case Statement::Kind::SetProperty:
            writeProperty(*s.target, evaluate(*s.value));
            break;
        case Statement::Kind::Print:
            print_(utf8(evaluate(*s.value).getString()));
            break;
        case Statement::Kind::Evaluate:
            evaluate(*s.value);
            break;
        case Statement::Kind::End:
            break;
        case Statement::Kind::ForEach: {
            core::Value collection = evaluate(*s.value);
            auto enumerable = core::query<core::IEnumerable>(collection.getIValue());
            if (!enumerable) fault("the value cannot be walked with for each");
            core::ComPtr<core::IEnumerator> items = enumerable->createEnumerator();
            if (!items) fault("the collection gives no enumerator");
            core::GenericValue item;
            while (items->next(item)) {
                variables_[s.name] = item;
                runRange(script, index + 1, s.matchingEnd, loopDepth + 1);
            }
            break;
        }
        }
    } catch (const ScriptError&) {
        throw;
    } catch (const RunFault& f) {
        throw ScriptError(s.line, f.message);
    } catch (const core::Exception& e) {
        throw ScriptError(s.line, failureText(e));
    } catch (const std::exception& e) {
        throw ScriptError(s.line, e.what());
    }
}

core::Value ScriptRunner::evaluate(const Expression& e)
{
    switch (e.kind) {
    case Expression::Kind::Number:
        return core::Value(e.number);
    case Expression::Kind::String:
        return core::Value(e.text);
    case Expression::Kind::Boolean:
        return core::Value(e.boolean);
    case Expression::Kind::Undefined:
        return core::Value();
    case Expression::Kind::Name: {
        auto found = variables_.find(e.text);
        return found != variables_.end() ? found->second : global(e.text);
    }
    case Expression::Kind::New:
        return create(e);
    case Expression::Kind::Member:
        return readProperty(e);
    case Expression::Kind::Call:
        return callMethod(evaluate(*e.object), e.text, e.arguments);
    case Expression::Kind::Index:
        return index(e);
    }
    fault("unknown expression");
}

std::vector<core::GenericValue> ScriptRunner::evaluateArguments(const std::vector<ExpressionPtr>& args)
{
    std::vector<core::GenericValue> values;
    values.reserve(args.size());
    for (const auto& a : args) values.emplace_back(a ? evaluate(*a) : core::Value());
    return values;
}

core::Value ScriptRunner::create(const Expression& e)
{
    core::ComPtr<core::IType> type = findScriptType(process_, e.text);
    if (!type) fault("unknown type " + excerpt(e.text));
    std::vector<core::GenericValue> values = evaluateArguments(e.arguments);
    core::ArgumentList args;
    for (auto& v : values) args.push_back(&v);
    core::ComPtr<core::IValue> made;
    auto count = static_cast<int>(args.size());
    if (type->hasCtor(count))
        made = type->ctor(args);
    else if (count == 0)
        made = type->createIValue();
    else
        fault("type " + excerpt(e.text) + " has no constructor with " + std::to_string(count) + " arguments");
    if (!made) fault("cannot create a " + excerpt(e.text));
    return core::Value(made.get());
}

core::Value ScriptRunner::global(const std::u16string& name)
{
    GlobalNames::Place place = globalNames_.find(name);
    if (!place.context) fault("unknown name " + excerpt(name));
    core::GenericValue value;
    if (!place.context->getPropVal(place.prop, value)) fault("cannot read " + excerpt(name));
    return value;
}

core::ComPtr<core::IContext> ScriptRunner::contextOf(const core::Value& value, const std::u16string& what)
{
    auto context = core::query<core::IContext>(value.getIValue());
    if (!context) fault("the value has no property or method " + excerpt(what));
    return context;
}

core::Value ScriptRunner::readProperty(const Expression& e)
{
    core::Value object = evaluate(*e.object);
    auto context = contextOf(object, e.text);
    int prop = context->findProp(e.text);
    if (prop == core::kNotFound) {
        // A method without parameters may be called without parentheses (Areas.Count).
        const int method = context->findMethod(e.text);
        if (method != core::kNotFound && context->getNParams(method) == 0) return callMethod(object, e.text, {});
        fault("no property " + excerpt(e.text));
    }
    if (!context->isPropReadable(prop)) fault("property " + excerpt(e.text) + " cannot be read");
    core::GenericValue value;
    if (!context->getPropVal(prop, value)) fault("reading property " + excerpt(e.text) + " failed");
    return value;
}

void ScriptRunner::writeProperty(const Expression& target, const core::Value& value)
{
    core::Value object = evaluate(*target.object);
    auto context = contextOf(object, target.text);
    int prop = context->findProp(target.text);
    if (prop == core::kNotFound) fault("no property " + excerpt(target.text));
    if (!context->isPropWritable(prop)) fault("property " + excerpt(target.text) + " cannot be set");
    if (!context->setPropVal(prop, core::GenericValue(value))) fault("setting property " + excerpt(target.text) + " failed");
}

core::Value ScriptRunner::callMethod(const core::Value& object, const std::u16string& name,
                                     const std::vector<ExpressionPtr>& args)
{
    auto context = contextOf(object, name);
    int method = context->findMethod(name);
    if (method == core::kNotFound) fault("no method " + excerpt(name));
    int count = context->getNParams(method);
    if (static_cast<int>(args.size()) > count)
        fault("method " + excerpt(name) + " takes " + std::to_string(count) + " arguments, not " + std::to_string(args.size()));
    // An output-only parameter passes nothing in: its variable need not exist yet.
    std::vector<core::GenericValue> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<size_t>(i);
        const Expression* given = n < args.size() ? args[n].get() : nullptr;
        if (!given || !context->isParamIn(method, i))
            context->getParamDefValue(method, i, &values[n]);
        else
            values[n] = evaluate(*given);
    }
    core::ArgumentList list;
    for (auto& v : values) list.push_back(&v);
    core::GenericValue result;
    bool hasResult = context->hasRetVal(method);
    if (!context->call(method, hasResult ? &result : nullptr, list)) fault("method " + excerpt(name) + " failed");
    writeOutputArguments(*context, method, args, values);
    return result;
}

void ScriptRunner::writeOutputArguments(core::IContext& context, int method, const std::vector<ExpressionPtr>& args,
                                        const std::vector<core::GenericValue>& values)
{
    for (size_t n = 0; n < args.size() && n < values.size(); ++n) {
        if (args[n] && args[n]->kind == Expression::Kind::Name && context.isParamOut(method, static_cast<int>(n)))
            variables_[args[n]->text] = values[n];
    }
}

core::Value ScriptRunner::index(const Expression& e)
{
    core::Value object = evaluate(*e.object);
    std::vector<ExpressionPtr> args;
    args.push_back(nullptr);
    // Collections answer value[i] through their Get method.
    auto context = contextOf(object, u"Get");
    int method = context->findMethod(u"Get");
    if (method == core::kNotFound) fault("the value cannot be indexed");
    core::GenericValue key(evaluate(*e.index));
    core::ArgumentList list{&key};
    core::GenericValue result;
    if (!context->call(method, &result, list)) fault("indexing failed");
    return result;
}

}  // namespace host::script

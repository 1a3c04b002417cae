/*
 * Builds the exceptions that scripts receive, either around a copy of a caught exception or from a
 * resource text. The make functions return the exception for the caller to throw, while the raise
 * functions throw it themselves.
 */
#include "component/scripting/ContextExceptions.h"

#include <string>

#include "model/common/ResourceText.h"

namespace tabra {

// The clone lets the inner exception outlive the handler that caught the original.
core::ContextException makeContextException(const core::Exception& caught) { return core::ContextException(caught.clone()); }

core::CategorySet makePrintErrorCategories() { return core::Exception::categoryOf(0) | core::Exception::categoryOf(1); }

core::ContextException makeScriptError(const char* textId)
{
    return makeScriptError(textId, core::Exception::categoryOf(kScriptErrorCategory));
}

core::ContextException makeScriptError(const char* textId, const core::CategorySet& categories)
{
    return core::ContextException(loadResourceString(textId), categories);
}

void raiseScriptError(const char* textId) { throw makeScriptError(textId); }

void raiseScriptError(const char* textId, std::u16string_view detail)
{
    std::u16string text = loadResourceString(textId);
    text += u": ";
    text += detail;
    throw core::ContextException(std::move(text), core::Exception::categoryOf(kScriptErrorCategory));
}

}  // namespace tabra

/*
 * Each refusal ends in one helper that loads a message, adds the name and throws, so none of them
 * returns. The form that takes an index first looks the name up in the document's property rows.
 */
#include "component/document/PendingOperations.h"

#include <string>

#include "component/document/DocumentTables.h"
#include "component/scripting/ContextExceptions.h"
#include "core/Settings.h"
#include "model/common/ResourceText.h"

namespace tabra {

namespace {

[[noreturn]] void raiseNamed(const char* textId, const core::Term& name)
{
    std::u16string text = loadResourceString(textId);
    text += u": ";
    text += core::term_string(name, core::settings().language());
    throw core::ContextException(std::move(text), core::Exception::categoryOf(kScriptErrorCategory));
}

template <class Row>
const core::Term& nameOf(std::span<const Row> rows, int index)
{
    // Static, because the function returns a reference that must outlive the call. An index
    // without a row gets this name, so the refusal is still raised.
    static constexpr core::Term kUnknown{u"?", u"?"};
    const Row* row = tableRow(rows, index);
    return row ? row->name : kUnknown;
}

}  // namespace

void raisePropertyNotImplemented(int propertyIndex)
{
    raiseNamed("IDS_TABRA_PROPERTYNOTIMPLEMENTED", nameOf<PropertyDescriptor>(documentProperties(), propertyIndex));
}

void raisePropertyNotImplemented(const core::Term& name) { raiseNamed("IDS_TABRA_PROPERTYNOTIMPLEMENTED", name); }

void raiseMethodNotImplemented(const core::Term& name) { raiseNamed("IDS_TABRA_METHODNOTIMPLEMENTED", name); }

}  // namespace tabra

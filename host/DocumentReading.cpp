/*
 * Creates a document object by its script type name and drives it through methods looked up by
 * name. callMethod is the shared way to do this: it turns a name into a method number, passes the
 * arguments and raises an error when the lookup or the call fails.
 */
#include "DocumentReading.h"

#include <stdexcept>

#include "ComponentFailure.h"
#include "LocalFiles.h"
#include "ScriptTypes.h"
#include "core/Exception.h"
#include "core/Utf.h"

namespace host {

namespace {

constexpr std::u16string_view kDocumentType = u"SpreadsheetDocument";

}  // namespace

void callMethod(core::IContext& document, std::u16string_view name, std::vector<core::GenericValue> arguments)
{
    const int method = document.findMethod(name);
    if (method == core::kNotFound) throw std::runtime_error("the document has no method " + core::utf16_to_utf8(name));
    core::ArgumentList list;
    // The list holds pointers into the by-value vector, which is not resized afterwards, so they
    // stay valid through the call.
    for (auto& argument : arguments) list.push_back(&argument);
    if (!document.call(method, nullptr, list)) throw std::runtime_error("the document's " + core::utf16_to_utf8(name) + " failed");
}

void checkDocumentReadable(const std::string& in, const FileType& source)
{
    // The type is tested first, so a file of an unreadable type is refused without its path being
    // checked.
    if (!source.readByExtension) throw std::runtime_error("cannot read " + in + ": " + source.name + " files cannot be read");
    checkReadable(in);
}

core::ComPtr<core::IContext> readDocument(core::ZOKA_Process& process, const std::string& in, const FileType& source)
{
    checkDocumentReadable(in, source);
    core::ComPtr<core::IType> type = findScriptType(process, kDocumentType);
    core::ComPtr<core::IValue> made = type ? type->createIValue() : nullptr;
    auto document = core::query<core::IContext>(made.get());
    if (!document) throw std::runtime_error("the component offers no " + core::utf16_to_utf8(kDocumentType));
    // The component's exceptions are made by its code, which goes when the component is unloaded:
    // only their texts leave here.
    try {
        callMethod(*document, u"Read", {core::Value(core::utf8_to_utf16(in))});
    } catch (const core::Exception& e) {
        throw std::runtime_error("cannot read " + in + ": " + failureReason(e));
    }
    return document;
}

}  // namespace host

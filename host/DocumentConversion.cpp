#include "DocumentConversion.h"

#include <stdexcept>
#include <vector>

#include "ScriptTypes.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "core/Value.h"

namespace host {

namespace {

constexpr std::u16string_view kDocumentType = u"SpreadsheetDocument";

void callMethod(core::IContext& document, std::u16string_view name, std::vector<core::GenericValue> arguments)
{
    const int method = document.findMethod(name);
    if (method == core::kNotFound) throw std::runtime_error("the document has no method " + core::utf16_to_utf8(name));
    core::ArgumentList list;
    for (auto& argument : arguments) list.push_back(&argument);
    if (!document.call(method, nullptr, list)) throw std::runtime_error("the document's " + core::utf16_to_utf8(name) + " failed");
}

}  // namespace

void convertDocument(core::ZOKA_Process& process, const std::string& in, const FileType& source, const std::string& out,
                     const FileType& target)
{
    core::ComPtr<core::IType> type = findScriptType(process, kDocumentType);
    core::ComPtr<core::IValue> made = type ? type->createIValue() : nullptr;
    auto document = core::query<core::IContext>(made.get());
    if (!document) throw std::runtime_error("the component offers no " + core::utf16_to_utf8(kDocumentType));
    const core::Value sourceType(core::utf8_to_utf16(source.name));
    const core::Value targetType(core::utf8_to_utf16(target.name));
    try {
        callMethod(*document, u"Read", {core::Value(core::utf8_to_utf16(in)), core::Value(), sourceType});
        callMethod(*document, u"Write", {core::Value(core::utf8_to_utf16(out)), targetType, core::Value()});
    } catch (const core::Exception& e) {
        // The component's exception is made by its code, which goes when the component is unloaded:
        // only its message leaves here.
        throw std::runtime_error(e.what());
    }
}

}  // namespace host

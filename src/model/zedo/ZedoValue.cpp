// A value of a cell or a drawing as one element: a value of a primitive kind as its record, an
// object as a value of its type, whose name the element declares and whose ZEDO value type,
// registered with the ZEDO factory, writes and reads its children. An object of a type nobody
// registered, and a compound storage, have no form.
#include "core/ListStream.h"
#include "core/TypeIds.h"
#include "core/Value.h"
#include "model/services/ServiceAccess.h"
#include "model/zedo/ZedoElements.h"
#include "model/zedo/ZedoText.h"
#include "model/zedo/ZedoValueNesting.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoSerializer.h"
#include "xml2/ZedoTypes.h"

namespace tabra::zedo {

namespace {

::zedo::IZedoFactory* zedoFactory() { return serviceById<::zedo::IZedoFactory>(::zedo::IZedoFactory::iid); }

// The value type of an object value; null when the ZEDO factory has none for its type.
core::ComPtr<::zedo::IZedoValueType> valueTypeOf(const core::Value& value)
{
    ::zedo::IZedoFactory* factory = zedoFactory();
    if (!factory || !value.isObject()) return nullptr;
    const GUID typeId = value.type().getCLSID();
    return typeId == core::kUUIDNull ? nullptr : factory->findValueType(typeId);
}

}  // namespace

bool hasValueForm(const core::Value& value)
{
    if (value.isStorage()) return false;
    return !value.isObject() || valueTypeOf(value) != nullptr;
}

void writeValueElement(const WriteTarget& target, std::u16string_view element, const core::Value& value)
{
    if (!value.isObject()) {
        if (value.isStorage()) throw makeValueError(element, {});
        core::ListOutStream out;
        core::GenericValue(value).serialize(out);
        target.serializer.writeRecord(target.writer, ::zedo::kSpreadsheetNamespace, element, core::kAnyValueTypeId,
                                      out.take());
        return;
    }
    const core::ComPtr<::zedo::IZedoValueType> type = valueTypeOf(value);
    if (!type) throw makeValueError(element, value.getString());
    const ValueNesting nesting(element);
    startTypedElement(target.writer, element, type->typeName());
    type->writeValue(value, &target.serializer, target.writer, target.context);
    target.writer.endElement();
}

core::Value readValueElement(const ReadSource& source)
{
    const std::u16string declared = declaredType(source.reader);
    if (declared.empty()) {
        core::ListInStream in(source.serializer.readRecord(source.reader, core::kAnyValueTypeId));
        core::GenericValue value;
        value.deserialize(in);
        if (!in.atEnd()) core::throw_list_stream_error(u"bytes after a value", in.offset());
        return value;
    }
    const std::u16string element(source.reader.localName());
    ::zedo::IZedoFactory* factory = zedoFactory();
    const core::ComPtr<::zedo::IZedoValueType> type = factory ? factory->findValueTypeNamed(declared) : nullptr;
    if (!type) throw makeInvalidValueError(element, declared);
    const ValueNesting nesting(element);
    core::Value value;
    type->readValue(&source.serializer, source.reader, nullptr, value);
    return value;
}

}  // namespace tabra::zedo

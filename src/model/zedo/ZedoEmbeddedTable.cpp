// The embedded-table element: a table's number, its name and its content, written as a value of
// the content's type. Only the types of the embedded-table classes registered with the component
// are written and read, so a form cannot make the reader create an object of any other class.
#include <string>
#include <vector>

#include "core/Value.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"
#include "model/table/EmbeddedTable.h"
#include "model/table/IEmbeddedTableContent.h"
#include "model/zedo/ZedoElements.h"
#include "model/zedo/ZedoValueNesting.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoSerializer.h"
#include "xml2/ZedoTypes.h"

namespace tabra::zedo {

namespace {

using TableValueTypes = std::vector<core::ComPtr<::zedo::IZedoValueType>>;

// The value types of the registered embedded-table classes that the ZEDO factory knows.
TableValueTypes tableValueTypes()
{
    TableValueTypes types;
    IComponentServices* services = getTabraEnvironment();
    ::zedo::IZedoFactory* factory = serviceById<::zedo::IZedoFactory>(::zedo::IZedoFactory::iid);
    if (!services || !factory) return types;
    for (const core::ComPtr<IEmbeddedTableClassProvider>& provider : services->embeddedTableClasses()) {
        if (!provider) continue;
        EmbeddedTableClassInfo info;
        provider->describeClass(info);
        if (core::ComPtr<::zedo::IZedoValueType> type = factory->findValueType(info.valueTypeId))
            types.push_back(std::move(type));
    }
    return types;
}

// The content of the table as a value of a registered type, and that type; null when it is none.
core::ComPtr<::zedo::IZedoValueType> contentType(EmbeddedTable& table, core::ComPtr<core::IValue>& value)
{
    const core::ComPtr<IEmbeddedTableIdentity> identity = core::query<IEmbeddedTableIdentity>(&table);
    value = identity ? core::query<core::IValue>(identity->getContent()) : nullptr;
    const GUID* typeId = value ? value->getTypeGuid() : nullptr;
    if (!typeId) return nullptr;
    for (core::ComPtr<::zedo::IZedoValueType>& type : tableValueTypes())
        if (type->typeId() == *typeId) return std::move(type);
    return nullptr;
}

// The content that a "table" element holds: null when the value read is not a table's content.
core::ComPtr<IUnknown> readContent(const ReadSource& source)
{
    const std::u16string declared = declaredType(source.reader);
    core::ComPtr<::zedo::IZedoValueType> type;
    for (core::ComPtr<::zedo::IZedoValueType>& candidate : tableValueTypes())
        if (candidate->typeName() == declared) {
            type = std::move(candidate);
            break;
        }
    if (!type) throw makeInvalidValueError(u"table", declared);
    core::Value value;
    type->readValue(&source.serializer, source.reader, nullptr, value);
    const core::ComPtr<IEmbeddedTableContent> content = core::query<IEmbeddedTableContent>(value.getIValue());
    return core::ComPtr<IUnknown>(content.get());
}

}  // namespace

bool isWrittenTable(ITabraDocument& document, uint64_t number)
{
    const core::ComPtr<EmbeddedTable> table = document.getEmbeddedTable(number);
    return table && table->canCopy();
}

void writeEmbeddedTable(const WriteTarget& target, IUnknown* context, uint64_t writeNumber, EmbeddedTable& table)
{
    const ValueNesting nesting(u"embeddedTable");
    xml2::IXmlWriter& writer = target.writer;
    startElement(writer, u"embeddedTable");
    writeNumberElement(writer, u"id", core::Numeric(writeNumber));
    if (!table.getName().empty()) writeTextElement(writer, u"name", table.getName());
    core::ComPtr<core::IValue> content;
    if (const core::ComPtr<::zedo::IZedoValueType> type = contentType(table, content)) {
        startTypedElement(writer, u"table", type->typeName());
        type->writeValue(core::Value(content.get()), &target.serializer, writer, context);
        writer.endElement();
    }
    writer.endElement();
}

core::ComPtr<EmbeddedTable> readEmbeddedTable(const ReadSource& source)
{
    const ValueNesting nesting(u"embeddedTable");
    xml2::IXmlReader& reader = source.reader;
    std::u16string name;
    core::ComPtr<IUnknown> content;
    bool contentRead = false;
    readChildren(reader, [&](std::u16string_view element) {
        if (element == u"id") {
            readUInt64(reader);  // tables are numbered by their order
        } else if (element == u"name") {
            name = readText(reader);
        } else if (element == u"table") {
            if (contentRead) throw makeInvalidValueError(element);
            content = readContent(source);
            contentRead = true;
        } else {
            return false;
        }
        return true;
    });
    core::ComPtr<EmbeddedTable> table = createByIds<EmbeddedTable>(kEmbeddedTableClassId, EmbeddedTable::iid);
    if (!table) throw makeInvalidValueError(u"embeddedTable");
    table->initialize(&source.document, content.get());
    table->setName(name);
    return table;
}

}  // namespace tabra::zedo

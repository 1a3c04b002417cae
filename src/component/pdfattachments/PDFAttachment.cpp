/*
 * Holds the data of one attached file and offers it on two paths. Scripts go through the property
 * table, whose setters check the type and raise a mismatch before anything is stored, while C++
 * callers use IPDFAttachment, which stores without checks. Both work on the same four fields. The
 * relationship is kept as a number and is converted to and from the enumeration value only at the
 * script side.
 */
#include "component/pdfattachments/PDFAttachment.h"

#include "component/enums/EnumerationIds.h"
#include "component/scripting/ScriptArguments.h"
#include "component/scripting/TypeBinding.h"
#include "core/ArgumentErrors.h"
#include "core/BinaryDataValue.h"
#include "core/EnumValues.h"
#include "core/Process.h"
#include "core/TypeIds.h"

namespace tabra {

namespace {

using A = PDFAttachment;

// These patterns stand before kProperties because objects in one file are initialized in the order
// of their definition, and the rows use them.
const core::TypeDomainPattern kString(core::kStringTypeId);
const core::TypeDomainPattern kBinaryData(core::kBinaryDataTypeId);
const core::TypeDomainPattern kRelationship(enums::kPDFAttachmentRelationshipTypeIds.valueType);

const PropertyDescriptor kProperties[] = {
    {0, {u"FileName", u"ИмяФайла"}, &A::getFileNameProperty, &A::setFileNameProperty, kString},
    {1, {u"Content", u"Содержимое"}, &A::getContentProperty, &A::setContentProperty, kBinaryData},
    {2, {u"RelationshipType", u"ТипСвязи"}, &A::getRelationshipProperty, &A::setRelationshipProperty, kRelationship},
    {3, {u"MIMEType", u"ТипСодержимого"}, &A::getMIMETypeProperty, &A::setMIMETypeProperty, kString},
};

// A String that is not empty, else the property type mismatch.
std::u16string requireNonEmptyString(const core::GenericValue& value)
{
    // The type is tested first, so getString runs only on a String.
    if (!value.isString() || value.getString().empty()) core::property_type_mismatch();
    return value.getString();
}

}  // namespace

TypeTables pdfAttachmentTables() noexcept { return {kProperties, {}}; }

core::Value relationshipValue(uint32_t code)
{
    // Without a process there is no manager, and without a manager the value stays as constructed,
    // so a caller gets Undefined and no error.
    core::ZOKA_Process* process = core::current_process();
    core::ComPtr<core::IEnumValueManager> manager =
        process ? process->createObject<core::IEnumValueManager>(enums::kPDFAttachmentRelationshipTypeIds.manager) : nullptr;
    core::Value value;
    if (manager) manager->valueFromCode(value, static_cast<int32_t>(code));
    return value;
}

bool relationshipCode(const core::Value& value, int32_t& code)
{
    // Wraps the value as a one-element argument list so that the check for method arguments can
    // serve a property too; index 0 is its place in that list.
    core::GenericValue argument(value);
    return getTypedArgumentCode(core::ArgumentList{&argument}, 0, enums::kPDFAttachmentRelationshipTypeIds.valueType, code);
}

PDFAttachment::PDFAttachment() noexcept : ScriptObjectBase(kPDFAttachmentType, pdfAttachmentTables()) {}

void* PDFAttachment::findInterface(const IID& iid) noexcept
{
    // Script interfaces are answered first; only an id they don't know reaches the lookup of
    // IPDFAttachment.
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return core::findIn<IPDFAttachment>(this, iid);
}

HRESULT PDFAttachment::finalConstruct()
{
    bindToProcessType(*this, kPDFAttachmentType);
    return S_OK;
}

bool PDFAttachment::getFileNameProperty(int, core::GenericValue& out)
{
    out.setString(fileName_);
    return true;
}

bool PDFAttachment::setFileNameProperty(int, const core::GenericValue& value)
{
    fileName_ = requireNonEmptyString(value);
    return true;
}

bool PDFAttachment::getContentProperty(int, core::GenericValue& out)
{
    // Content that was never set reads as Undefined.
    out.assign(content_);
    return true;
}

bool PDFAttachment::setContentProperty(int, const core::GenericValue& value)
{
    // binary_data_of serves only as the type test here; what is stored is the value itself.
    if (!core::binary_data_of(value)) core::property_type_mismatch();
    content_ = value;
    return true;
}

bool PDFAttachment::getRelationshipProperty(int, core::GenericValue& out)
{
    out.assign(relationshipValue(relationship_));
    return true;
}

bool PDFAttachment::setRelationshipProperty(int, const core::GenericValue& value)
{
    // The code goes into a local first, so a rejected value leaves relationship_ as it was.
    int32_t code = 0;
    if (!relationshipCode(value, code)) core::property_type_mismatch();
    relationship_ = static_cast<uint32_t>(code);
    return true;
}

bool PDFAttachment::getMIMETypeProperty(int, core::GenericValue& out)
{
    out.setString(mimeType_);
    return true;
}

bool PDFAttachment::setMIMETypeProperty(int, const core::GenericValue& value)
{
    mimeType_ = requireNonEmptyString(value);
    return true;
}

}  // namespace tabra

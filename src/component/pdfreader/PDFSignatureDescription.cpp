/*
 * Maps the script properties of a signature description to its fields through a table whose rows
 * name a getter and, where the property can be written, a setter. Setters check the value before
 * they assign, so a value of the wrong type raises the property type mismatch and leaves the field
 * as it was. The five placement properties share one pair of handlers, which turn the property
 * index into a row of PdfPagePlacement. The two enumerations are kept as integer codes and
 * converted only when a script reads or writes them.
 */
#include "component/pdfreader/PDFSignatureDescription.h"

#include "component/enums/EnumerationIds.h"
#include "component/scripting/ScriptArguments.h"
#include "component/scripting/TypeBinding.h"
#include "core/ArgumentErrors.h"
#include "core/EnumValues.h"
#include "core/Process.h"
#include "core/TypeIds.h"

namespace tabra {

namespace {

using D = PDFSignatureDescription;

// These patterns stand before kProperties because its rows use them, and objects of one file are
// initialised in the order of their definition.
const core::TypeDomainPattern kString(core::kStringTypeId);
const core::TypeDomainPattern kNumber(core::kNumberTypeId);
const core::TypeDomainPattern kBoolean(core::kBooleanTypeId);

// Index of PageNumber in kProperties. The placement handlers subtract it, so it must change
// together with the table.
constexpr int kPageNumberRow = 3;

// Rows 3 to 7 must stay adjacent and in the field order of PdfPagePlacement, since their handlers
// find the field by subtraction alone. Date has no setter, so a script can't change it; native
// code does so through setSigningDate.
const PropertyDescriptor kProperties[] = {
    {0, {u"Name", u"Имя"}, &D::getNameProperty, &D::setNameProperty, kString},
    {1, {u"Certificate", u"Сертификат"}, &D::getCertificateProperty, &D::setCertificateProperty,
     core::TypeDomainPattern(core::kCertificateTypeId)},
    {2, {u"Date", u"Дата"}, &D::getDateProperty, core::TypeDomainPattern(core::kDateTypeId)},
    {3, {u"PageNumber", u"НомерСтраницы"}, &D::getPlacementProperty, &D::setPlacementProperty, kNumber},
    {4, {u"Left", u"Лево"}, &D::getPlacementProperty, &D::setPlacementProperty, kNumber},
    {5, {u"Top", u"Верх"}, &D::getPlacementProperty, &D::setPlacementProperty, kNumber},
    {6, {u"Width", u"Ширина"}, &D::getPlacementProperty, &D::setPlacementProperty, kNumber},
    {7, {u"Height", u"Высота"}, &D::getPlacementProperty, &D::setPlacementProperty, kNumber},
    {8, {u"SignatureType", u"ТипПодписи"}, &D::getSignatureTypeProperty, &D::setSignatureTypeProperty,
     core::TypeDomainPattern(enums::kPDFSignatureTypeIds.valueType)},
    {9, {u"DocumentLock", u"БлокировкаДокумента"}, &D::getDocumentLockProperty, &D::setDocumentLockProperty, kBoolean},
    {10, {u"ModificationAccessPermissions", u"РазрешенияДоступаИзменения"}, &D::getPermissionsProperty,
     &D::setPermissionsProperty, core::TypeDomainPattern(enums::kPDFModificationAccessPermissionsIds.valueType)},
};

// Asks the enumeration's manager object, created in the current process, for the value of a stored
// code. Without a process or a manager the answer is a default core::Value, not an error.
core::Value enumerationValue(const enums::EnumerationIds& ids, int32_t code)
{
    core::ZOKA_Process* process = core::current_process();
    core::ComPtr<core::IEnumValueManager> manager =
        process ? process->createObject<core::IEnumValueManager>(ids.manager) : nullptr;
    core::Value value;
    if (manager) manager->valueFromCode(value, code);
    return value;
}

// The reverse of enumerationValue. The value is wrapped as a one-element argument list so that the
// argument helper can check its type; the copy is needed because the list takes a pointer to a
// non-const value.
int32_t enumerationCode(const enums::EnumerationIds& ids, const core::GenericValue& value)
{
    core::GenericValue argument(value);
    int32_t code = 0;
    if (!getTypedArgumentCode(core::ArgumentList{&argument}, 0, ids.valueType, code))
        core::property_type_mismatch();
    return code;
}

}  // namespace

// The second, empty table is the one for methods.
TypeTables pdfSignatureDescriptionTables() noexcept { return {kProperties, {}}; }

PDFSignatureDescription::PDFSignatureDescription() noexcept
    : ScriptObjectBase(kPDFSignatureDescriptionType, pdfSignatureDescriptionTables())
{
}

// Scripting interfaces are looked up first, then the data interface, through which native code
// reads and sets the same fields without the checks of the property setters.
void* PDFSignatureDescription::findInterface(const IID& iid) noexcept
{
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return core::findIn<IPDFSignatureDescriptionData>(this, iid);
}

HRESULT PDFSignatureDescription::finalConstruct()
{
    bindToProcessType(*this, kPDFSignatureDescriptionType);
    return S_OK;
}

bool PDFSignatureDescription::getNameProperty(int, core::GenericValue& out)
{
    out.setString(name_);
    return true;
}

// Undefined is refused here, unlike in Certificate and the placement properties; a script clears
// the name with an empty string.
bool PDFSignatureDescription::setNameProperty(int, const core::GenericValue& value)
{
    if (!value.isString()) core::property_type_mismatch();
    name_ = value.getString();
    return true;
}

// The field holds an ICertificate while a script value needs an IValue, so the object is queried
// for it; the temporary pointer lives until setIValue has returned.
bool PDFSignatureDescription::getCertificateProperty(int, core::GenericValue& out)
{
    out.setIValue(core::query<core::IValue>(certificate_.get()).get());
    return true;
}

// Undefined removes the certificate. Otherwise the value must be an object whose type identifier
// is that of a certificate; isObject is tested first, so the type is compared for objects only.
bool PDFSignatureDescription::setCertificateProperty(int, const core::GenericValue& value)
{
    if (value.isUndefined()) {
        certificate_ = nullptr;
        return true;
    }
    if (!value.isObject() || value.type().getCLSID() != core::kCertificateTypeId) core::property_type_mismatch();
    certificate_ = core::query<core::ICertificate>(value.getIValue());
    return true;
}

bool PDFSignatureDescription::getDateProperty(int, core::GenericValue& out)
{
    out.setDate(date_);
    return true;
}

// Width, index 6, becomes row 6 - 3 = 3. The false that an index outside 3 to 7 gives is passed on
// to the caller.
bool PDFSignatureDescription::getPlacementProperty(int propIndex, core::GenericValue& out)
{
    return placement_.get(propIndex - kPageNumberRow, out);
}

bool PDFSignatureDescription::setPlacementProperty(int propIndex, const core::GenericValue& value)
{
    return placement_.set(propIndex - kPageNumberRow, value);
}

bool PDFSignatureDescription::getSignatureTypeProperty(int, core::GenericValue& out)
{
    out.assign(enumerationValue(enums::kPDFSignatureTypeIds, signatureType_));
    return true;
}

// The field is assigned only after enumerationCode has returned. setSignatureType, the native way
// in, stores its code unchecked.
bool PDFSignatureDescription::setSignatureTypeProperty(int, const core::GenericValue& value)
{
    signatureType_ = enumerationCode(enums::kPDFSignatureTypeIds, value);
    return true;
}

bool PDFSignatureDescription::getDocumentLockProperty(int, core::GenericValue& out)
{
    out.setBoolean(documentLock_);
    return true;
}

// Only a Boolean is taken: numbers and strings are not converted.
bool PDFSignatureDescription::setDocumentLockProperty(int, const core::GenericValue& value)
{
    if (!value.isBoolean()) core::property_type_mismatch();
    documentLock_ = value.getBoolean();
    return true;
}

bool PDFSignatureDescription::getPermissionsProperty(int, core::GenericValue& out)
{
    out.assign(enumerationValue(enums::kPDFModificationAccessPermissionsIds, permissions_));
    return true;
}

bool PDFSignatureDescription::setPermissionsProperty(int, const core::GenericValue& value)
{
    permissions_ = enumerationCode(enums::kPDFModificationAccessPermissionsIds, value);
    return true;
}

}  // namespace tabra

/*
 * Maps seven script properties onto three stored members: the name, the placement and the object.
 * The five numeric rows share one getter and setter pair, which turns the row's index into an
 * index of the placement. The data interface reaches the same members directly, so a value set by
 * a script is what the writer later reads, while the type checks are made in the property setters
 * alone.
 */
#include "component/pdfwriter/PDFRepresentationObjectDescription.h"

#include "component/scripting/TypeBinding.h"
#include "core/ArgumentErrors.h"
#include "core/PictureValue.h"
#include "core/TypeIds.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

using D = PDFRepresentationObjectDescription;

const core::TypeDomainPattern kString(core::kStringTypeId);
const core::TypeDomainPattern kNumber(core::kNumberTypeId);

constexpr int kPageNumberRow = 1;
// The parameter number a wrong Object reports.
constexpr int kObjectParameter = 2;

// The rows from PageNumber to Height must stay consecutive and in this order: the shared accessors
// subtract kPageNumberRow, so PageNumber (1) reaches the placement as 0 and Height (5) as 4.
const PropertyDescriptor kProperties[] = {
    {0, {u"Name", u"Имя"}, &D::getNameProperty, &D::setNameProperty, kString},
    {1, {u"PageNumber", u"НомерСтраницы"}, &D::getPlacementProperty, &D::setPlacementProperty, kNumber},
    {2, {u"Left", u"Лево"}, &D::getPlacementProperty, &D::setPlacementProperty, kNumber},
    {3, {u"Top", u"Верх"}, &D::getPlacementProperty, &D::setPlacementProperty, kNumber},
    {4, {u"Width", u"Ширина"}, &D::getPlacementProperty, &D::setPlacementProperty, kNumber},
    {5, {u"Height", u"Высота"}, &D::getPlacementProperty, &D::setPlacementProperty, kNumber},
    {6, {u"Object", u"Объект"}, &D::getObjectProperty, &D::setObjectProperty, core::TypeDomainPattern()},
};

}  // namespace

TypeTables pdfRepresentationObjectDescriptionTables() noexcept { return {kProperties, {}}; }

PDFRepresentationObjectDescription::PDFRepresentationObjectDescription() noexcept
    : ScriptObjectBase(kPDFRepresentationObjectDescriptionType, pdfRepresentationObjectDescriptionTables())
{
}

void* PDFRepresentationObjectDescription::findInterface(const IID& iid) noexcept
{
    // The scripting interfaces are tried first; the data interface answers only for what they
    // don't know.
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return core::findIn<IPDFRepresentationObjectDescriptionData>(this, iid);
}

HRESULT PDFRepresentationObjectDescription::finalConstruct()
{
    bindToProcessType(*this, kPDFRepresentationObjectDescriptionType);
    return S_OK;
}

bool PDFRepresentationObjectDescription::getNameProperty(int, core::GenericValue& out)
{
    out.setString(name_);
    return true;
}

bool PDFRepresentationObjectDescription::setNameProperty(int, const core::GenericValue& value)
{
    // Undefined is let through like a string; any other type is refused before the stored name
    // changes.
    if (!value.isString() && !value.isUndefined()) core::property_type_mismatch();
    name_ = value.getString();
    return true;
}

bool PDFRepresentationObjectDescription::getPlacementProperty(int propIndex, core::GenericValue& out)
{
    return placement_.get(propIndex - kPageNumberRow, out);
}

bool PDFRepresentationObjectDescription::setPlacementProperty(int propIndex, const core::GenericValue& value)
{
    return placement_.set(propIndex - kPageNumberRow, value);
}

bool PDFRepresentationObjectDescription::getObjectProperty(int, core::GenericValue& out)
{
    if (!object_) {
        out.clear();
        return true;
    }
    // The member is held as a plain IUnknown, so the value interface has to be queried again to
    // hand the object to a script.
    out.setIValue(core::query<core::IValue>(object_.get()).get());
    return true;
}

bool PDFRepresentationObjectDescription::setObjectProperty(int, const core::GenericValue& value)
{
    if (value.isUndefined()) {
        object_ = nullptr;
        return true;
    }
    core::IValue* held = value.isObject() ? value.getIValue() : nullptr;
    // A value that is no object, a null object and an object of another type all end here, before
    // the assignment, so a refused value leaves the former object in place.
    if (!held || (!core::query<core::IPictureValue>(held) && !core::query<ITabraDocument>(held)))
        core::parameter_type_mismatch(kObjectParameter);
    object_ = held;
    return true;
}

}  // namespace tabra

/*
 * Puts script properties, keyed access, methods and two model interfaces in front of one parameter
 * list, so a value written by one route is read by all the others. Property indexes, positions and
 * list order are the same number. Fill and Set check the modifiable flag before they touch
 * anything, while the property, keyed and interface setters write straight to the list. Fill
 * copies values from the like-named properties of another object, and the two-object calls copy
 * names or values from another parameter set.
 */
#include "component/parameters/SpreadsheetDocumentTemplateParameters.h"

#include "component/scripting/CollectionArguments.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/TypeBinding.h"
#include "core/ArgumentErrors.h"
#include "core/CollectionTerms.h"
#include "core/ContextDef.h"
#include "core/Exception.h"
#include "core/Narrow.h"
#include "core/TypeIds.h"

namespace tabra {

namespace {

using P = SpreadsheetDocumentTemplateParameters;

const core::TypeDomainPattern kNumber(core::kNumberTypeId);
const core::TypeDomainPattern kAnyValue(core::kAnyValueTypeId);
constexpr bool kAllowedOnClient = false;

// The fourth field tells whether the method returns a value: Count and Get do, Fill and Set do
// not. The last field is the number of arguments, so Set takes a position and a value.
const MethodDescriptor kMethods[] = {
    {0, core::kCollectTermCount, &P::countMethod, true, kNumber, kAllowedOnClient, 0},
    {1, {u"Fill", u"Заполнить"}, &P::fillMethod, false, {}, kAllowedOnClient, 1},
    {2, core::kCollectTermGet, &P::getMethod, true, kAnyValue, kAllowedOnClient, 1},
    {3, core::kCollectTermSet, &P::setMethod, false, {}, kAllowedOnClient, 2},
};

// The value of a property read through a definition (the definition itself when the object has
// none); none when there is no readable property of that name or the read fails.
bool readNamedProperty(core::IContext& object, core::IContextDef& definition, std::u16string_view name,
                       core::GenericValue& out)
{
    const int prop = definition.findProp(name);
    // The not-found test must come first, as the readability query needs a real property index.
    if (prop == core::kNotFound || !definition.isPropReadable(prop)) return false;
    try {
        return object.getPropVal(prop, out);
    } catch (const core::Exception&) {
        return false;  // a property that refuses to be read fills nothing
    }
}

}  // namespace

TypeTables templateParametersTables() noexcept { return {{}, kMethods}; }

// Starts with no parameters and modifiable; names arrive later through addParameter or
// syncNamesWith.
SpreadsheetDocumentTemplateParameters::SpreadsheetDocumentTemplateParameters() noexcept
    : PropertyCollection(kSpreadsheetDocumentTemplateParametersType, templateParametersTables())
{
}

void* SpreadsheetDocumentTemplateParameters::findInterface(const IID& iid) noexcept
{
    // Scripting interfaces are answered first, then the collection interfaces and the two through
    // which the model reads and changes parameters.
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return core::findIn<core::IEnumerable, core::IIndexedCollection, core::IKeyedCollection, core::IWritableKeyedCollection,
                        ITemplateParameters, ITemplateParameterLookup>(this, iid);
}

HRESULT SpreadsheetDocumentTemplateParameters::finalConstruct()
{
    bindToProcessType(*this, kSpreadsheetDocumentTemplateParametersType);
    return S_OK;
}

// ---- IContext ------------------------------------------------------------------------------

const std::u16string* SpreadsheetDocumentTemplateParameters::parameterAt(int propIndex) const noexcept
{
    // Testing for a negative index first lets the cast keep the number's value. With three
    // parameters, 0 to 2 give a name, while -1 and 3 give null.
    if (propIndex < 0 || static_cast<size_t>(propIndex) >= parameters_.size()) return nullptr;
    return &parameters_.names()[static_cast<size_t>(propIndex)];
}

bool SpreadsheetDocumentTemplateParameters::memberValue(size_t position, core::GenericValue& out) const
{
    // A position past the end yields Undefined and still reports success.
    const core::Value* value = parameters_.valueAt(position);
    out.assign(value ? *value : core::Value());
    return true;
}

// Does not depend on the modifiable flag: an existing parameter can be assigned as a property even
// while Set is refused.
bool SpreadsheetDocumentTemplateParameters::isPropWritable(int propIndex) { return parameterAt(propIndex) != nullptr; }

bool SpreadsheetDocumentTemplateParameters::setPropVal(int propIndex, const core::GenericValue& value)
{
    // Rejects negative indexes before the cast below, which would turn them into huge positions.
    if (!parameterAt(propIndex)) return false;
    return parameters_.assignAt(static_cast<size_t>(propIndex), value);
}

void SpreadsheetDocumentTemplateParameters::getPropInfo(int propIndex, core::ContextValueInfo& out)
{
    const std::u16string* name = parameterAt(propIndex);
    out.englishName = name ? *name : std::u16string();
    // Copied from the field set just above, so the order of these two lines matters.
    out.russianName = out.englishName;
    out.anyType = true;
}

std::optional<core::Value> SpreadsheetDocumentTemplateParameters::itemByKey(const core::Value& key)
{
    std::u16string name;
    // A key that gives no string is treated like an unknown name: no value, rather than Undefined.
    if (!key.getString(name)) return std::nullopt;
    const core::Value* value = parameters_.valueOf(name);
    if (!value) return std::nullopt;
    return *value;
}

void SpreadsheetDocumentTemplateParameters::setItemByKey(const core::Value& key, const core::Value& value)
{
    std::u16string name;
    if (key.getString(name)) parameters_.assign(name, value);
}

// ---- ITemplateParameters -------------------------------------------------------------------

uint32_t SpreadsheetDocumentTemplateParameters::count() { return static_cast<uint32_t>(parameters_.size()); }

std::u16string SpreadsheetDocumentTemplateParameters::getName(uint32_t index)
{
    return index < parameters_.size() ? parameters_.names()[index] : std::u16string();
}

// Gives the position in list order, or -1 when the name is unknown; valid positions are never
// negative, so the two cannot be confused.
int32_t SpreadsheetDocumentTemplateParameters::findName(std::u16string_view name)
{
    const std::optional<size_t> found = parameters_.find(name);
    return found ? core::narrow<int32_t>(*found) : -1;
}

bool SpreadsheetDocumentTemplateParameters::getValue(std::u16string_view name, core::Value& out)
{
    const core::Value* value = parameters_.valueOf(name);
    // The output is overwritten even on a miss, so a caller reusing a variable does not see the
    // previous parameter's value. Only the returned flag tells a missing parameter from one whose
    // value is Undefined.
    out = value ? *value : core::Value();
    return value != nullptr;
}

void SpreadsheetDocumentTemplateParameters::getValueAt(uint32_t index, core::Value& out)
{
    // Unlike getValue, an index past the end leaves the caller's value as it was.
    if (const core::Value* value = parameters_.valueAt(index)) out = *value;
}

void SpreadsheetDocumentTemplateParameters::setValueAt(uint32_t index, const core::Value& value)
{
    parameters_.assignAt(index, value);
}

void SpreadsheetDocumentTemplateParameters::copyValuesFrom(ITemplateParameters& other)
{
    // Passes the other object's whole value map to the list; syncNamesWith is the counterpart for
    // names.
    parameters_.copyValuesFrom(other.getValueMap());
}

// Returns a reference into this object, so it must not be used after the object is gone, and later
// changes to the values show through it.
const ITemplateParameters::ValueMap& SpreadsheetDocumentTemplateParameters::getValueMap() { return parameters_.values(); }

void SpreadsheetDocumentTemplateParameters::addParameter(std::u16string_view name) { parameters_.add(name); }

void SpreadsheetDocumentTemplateParameters::syncNamesWith(ITemplateParameters& other)
{
    parameters_.syncNamesWith(other.getNames());
}

const std::vector<std::u16string>& SpreadsheetDocumentTemplateParameters::getNames() { return parameters_.names(); }

void SpreadsheetDocumentTemplateParameters::setModifiable(bool modifiable) { modifiable_ = modifiable; }

bool SpreadsheetDocumentTemplateParameters::getParameterValue(std::u16string_view name, core::Value* out)
{
    core::Value value;
    const bool found = getValue(name, value);
    // The caller may pass null to ask only whether the parameter exists; otherwise a miss stores
    // Undefined.
    if (out) *out = value;
    return found;
}

// ---- Methods -------------------------------------------------------------------------------

void SpreadsheetDocumentTemplateParameters::refuseUnlessModifiable() const
{
    if (!modifiable_) raiseScriptError("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
}

bool SpreadsheetDocumentTemplateParameters::fillMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    // Checked before the arguments, so a locked object reports the modification error even when
    // the argument is unsuitable too.
    refuseUnlessModifiable();
    // A missing argument, a null one and a value without an object all end as a null source and
    // get the same type error, for argument 0.
    const core::ComPtr<core::IContext> source =
        arguments.empty() || !arguments[0] ? nullptr : core::query<core::IContext>(arguments[0]->getIValue());
    if (!source) core::parameter_type_mismatch(0);
    core::IContextDef* definition = source->getIContextDef();
    // An object that supplies no separate definition describes its own properties. The pointer is
    // not counted here; source keeps the object alive during the loop.
    if (!definition) definition = source.get();
    // The parameters drive the loop, not the source's properties. With parameters A and B and a
    // source that has B and C, B is filled, A keeps its value and C is ignored. The loop walks the
    // list's own name vector, so assign must not add or remove names.
    for (const std::u16string& name : parameters_.names()) {
        core::GenericValue value;
        if (readNamedProperty(*source, *definition, name, value)) parameters_.assign(name, value);
    }
    return true;
}

bool SpreadsheetDocumentTemplateParameters::setMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    refuseUnlessModifiable();
    // The current count is passed as the bound for the position given in the first argument.
    const size_t position = collectionPosition(arguments, 0, parameters_.size());
    // A missing or null second argument stores Undefined, which clears the parameter's value but
    // keeps its name.
    parameters_.assignAt(position, arguments.size() > 1 && arguments[1] ? *arguments[1] : core::Value());
    return true;
}

}  // namespace tabra

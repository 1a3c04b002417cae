/*
 * Answers the platform's questions about a scripting type from two static tables, one of
 * properties and one of methods. finalConstruct has to succeed first: it checks the tables and
 * then fills the name cache. A question by index goes through propertyRow or methodRow, and a null
 * row becomes a null name, false, 0 or an any-type record. bind ties a new instance to this
 * object.
 */
#include "component/scripting/ContextDef.h"

#include "model/common/ResourceText.h"

namespace tabra {

namespace {

// Turns the null name of an unknown index into an empty one, since the text fields of the records
// cannot be assigned from a null pointer.
const char16_t* nameOrEmpty(const char16_t* name) noexcept { return name ? name : u""; }

// Rows are fetched by position alone, so a misplaced row would answer for another member. Rows
// with the indexes 0, 1, 3 fail at position 2.
template <class Row>
bool indexesArePositions(std::span<const Row> rows) noexcept
{
    for (size_t position = 0; position < rows.size(); ++position)
        if (rows[position].index != position) return false;
    return true;
}

}  // namespace

// The type is held by reference and the tables as spans, so the type record and the rows must
// outlive this object.
ContextDef::ContextDef(const ScriptType& type, TypeTables tables) noexcept : type_(type), tables_(tables) {}

void* ContextDef::findInterface(const IID& iid) noexcept
{
    return core::findIn<core::IType, core::IContextDef, core::IContextDefExt, core::IDestroy>(this, iid);
}

HRESULT ContextDef::finalConstruct()
{
    if (!indexesArePositions(tables_.properties) || !indexesArePositions(tables_.methods)) return E_UNEXPECTED;
    initNameCache();
    return S_OK;
}

const GUID* ContextDef::getTypeGuid() { return &type_.typeId; }

const char16_t* ContextDef::getTypeString(int language) { return core::term_string(type_.name, language); }

void ContextDef::getString(std::u16string& out) { out = loadResourceString(type_.presentationTextId); }

int ContextDef::getNProps() { return static_cast<int>(tables_.properties.size()); }

const char16_t* ContextDef::getPropName(int propIndex, int language)
{
    const PropertyDescriptor* row = propertyRow(propIndex);
    if (!row) return nullptr;
    // A row without an alias gives null here instead of falling back to its ordinary name.
    if (language == 2 || language == 3) return hasName(row->alias) ? core::term_string(row->alias, language) : nullptr;
    return core::term_string(row->name, language);
}

bool ContextDef::isPropReadable(int propIndex)
{
    const PropertyDescriptor* row = propertyRow(propIndex);
    return row && row->readable;
}

bool ContextDef::isPropWritable(int propIndex)
{
    const PropertyDescriptor* row = propertyRow(propIndex);
    return row && row->writable;
}

int ContextDef::getNMethods() { return static_cast<int>(tables_.methods.size()); }

const char16_t* ContextDef::getMethodName(int methodIndex, int language)
{
    const MethodDescriptor* row = methodRow(methodIndex);
    return row ? core::term_string(row->name, language) : nullptr;
}

int ContextDef::getNParams(int methodIndex)
{
    const MethodDescriptor* row = methodRow(methodIndex);
    return row ? static_cast<int>(row->parameterCount) : 0;
}

bool ContextDef::getParamDefValue(int methodIndex, int paramIndex, core::GenericValue* out)
{
    const MethodDescriptor* row = methodRow(methodIndex);
    // For a method or parameter outside the tables out stays untouched; otherwise it is assigned
    // even when the answer is false.
    if (!row) return false;
    const DefaultArgument* entry = tableRow(std::span<const DefaultArgument>(row->defaults), paramIndex);
    if (!entry) return false;
    if (out) out->assign(entry->value);
    return entry->present;
}

bool ContextDef::isParamIn(int methodIndex, int paramIndex) { return !isOutputOnly(methodIndex, paramIndex); }

bool ContextDef::isParamOut(int methodIndex, int paramIndex) { return isOutputOnly(methodIndex, paramIndex); }

// The direction is kept in the parameter's default-value entry. A parameter without an entry is
// not output-only, so isParamIn answers true for it and isParamOut false.
bool ContextDef::isOutputOnly(int methodIndex, int paramIndex) const noexcept
{
    const MethodDescriptor* row = methodRow(methodIndex);
    const DefaultArgument* entry = row ? tableRow(std::span<const DefaultArgument>(row->defaults), paramIndex) : nullptr;
    return entry && entry->outputOnly;
}

bool ContextDef::hasRetVal(int methodIndex)
{
    const MethodDescriptor* row = methodRow(methodIndex);
    return row && row->hasResult;
}

void ContextDef::getPropInfo(int propIndex, core::ContextValueInfo& out)
{
    // The names are read through the virtual getPropName, so a derived type that overrides it is
    // described under its own names.
    out.englishName = nameOrEmpty(getPropName(propIndex, 0));
    out.russianName = nameOrEmpty(getPropName(propIndex, 1));
    const PropertyDescriptor* row = propertyRow(propIndex);
    // An empty pattern means that the row states no type. The record then says any type, and
    // out.types keeps what the caller passed in.
    if (row && !row->types.isEmpty()) {
        out.types = row->types;
        out.anyType = false;
    } else {
        out.anyType = true;
    }
}

void ContextDef::getMethodReturnInfo(int methodIndex, core::ContextValueInfo& out)
{
    out.englishName = nameOrEmpty(getMethodName(methodIndex, 0));
    out.russianName = nameOrEmpty(getMethodName(methodIndex, 1));
    const MethodDescriptor* row = methodRow(methodIndex);
    // A method without a result is also reported as any type, so hasRetVal has to be asked to tell
    // it from a method whose result type is not stated.
    if (row && row->hasResult && !row->resultTypes.isEmpty()) {
        out.types = row->resultTypes;
        out.anyType = false;
    } else {
        out.anyType = true;
    }
}

const PropertyDescriptor* ContextDef::propertyRow(int propIndex) const noexcept
{
    return tableRow(tables_.properties, propIndex);
}

const MethodDescriptor* ContextDef::methodRow(int methodIndex) const noexcept { return tableRow(tables_.methods, methodIndex); }

// createBound calls this after the instance has been created, so the instance's constructor cannot
// rely on its type or definition yet.
void ContextDef::bind(ScriptObjectBase& instance)
{
    instance.setIType(this);
    instance.setIContextDef(this);
}

}  // namespace tabra

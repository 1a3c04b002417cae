/*
 * Wraps a type domain pattern in a value object, so that a description of types can be passed
 * around as an ordinary Value. The object keeps its own pattern, and its text, equality and hash
 * all come from it.
 */
#include "core/TypeDescription.h"

#include <string>

#include "core/ContextImpl.h"
#include "core/Exception.h"
#include "core/Value.h"

namespace core {

namespace {

class TypeDescriptionValue : public ObjectRoot, public ObjectValueCore, public ITypeDescription {
public:
    explicit TypeDescriptionValue(const TypeDomainPattern& pattern) : pattern_(pattern) {}

    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, ITypeDescription>(this, iid); }

    const TypeDomainPattern& getTypePattern() override { return pattern_; }

    // The registry texts of the listed types, separated by ", ".
    void getString(std::u16string& out) override
    {
        // Cleared first because an empty string also marks the first entry below; leftover text
        // would put a separator in front of it.
        out.clear();
        for (const GUID& id : pattern_.types()) {
            if (!out.empty()) out += u", ";
            out += to_string(id);
        }
    }
    bool isEqual(IValue* other) override
    {
        // Values that offer no type description compare unequal.
        ComPtr<ITypeDescription> description = query<ITypeDescription>(other);
        return description && description->getTypePattern() == pattern_;
    }
    // Hashes the same pattern isEqual compares; the two must change together.
    size_t hashCode() override { return pattern_.hash(); }
    const GUID* getTypeGuid() override { return &kTypeDescriptionTypeId; }

private:
    TypeDomainPattern pattern_;
};

}  // namespace

Value create_type_domain_val(const TypeDomainPattern& pattern)
{
    ComPtr<IValue> object;
    HRESULT hr = create_plain<TypeDescriptionValue>(IValue::iid, object.putVoid(), pattern);
    if (failed(hr)) throw Exception(u"the type description value cannot be made");
    return Value(object.get());
}

}  // namespace core

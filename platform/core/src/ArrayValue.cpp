/*
 * Keeps a growing list of values behind three interfaces: a value, an array that is read and
 * filled, and an indexed collection. The array and collection methods work on one vector, so an
 * insertion shows at once through both. As a value, the array has no text, number or date to give.
 */
#include "core/ArrayValue.h"

#include <functional>
#include <vector>

#include "core/CollectionInterfaces.h"
#include "core/Exception.h"
#include "core/Narrow.h"
#include "core/Process.h"
#include "core/String.h"
#include "core/TypeIds.h"

namespace core {

namespace {

// An array is also an indexed collection, as which methods taking "an array or one object" and the
// platform's iteration walk it.
class ArrayValue : public ObjectRoot, public IValue, public IArrayValue, public IIndexedCollection {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, IArrayValue, IIndexedCollection>(this, iid); }

    IType* getIType() override { return nullptr; }
    void getString(std::u16string& out) override { out.clear(); }
    // The pointer is to the std::vector<Value> itself, so a caller has to cast it to that type and
    // must not use it after the array is gone.
    const void* getDataPtr() override { return &elements_; }
    bool getBoolean(bool&) override { return false; }
    bool getNumeric(Numeric&) override { return false; }
    bool getDate(Date&) override { return false; }
    // Equality is identity: two arrays with the same elements differ, and hashCode agrees with
    // this by hashing the address.
    bool isEqual(IValue* other) override { return other == static_cast<IValue*>(this); }
    size_t hashCode() override { return std::hash<const void*>()(this); }
    const GUID* getTypeGuid() override { return &kArrayTypeId; }

    int32_t count() override { return core::narrow<int32_t>(elements_.size()); }
    Value get(int32_t index) override
    {
        if (index < 0 || index >= count()) throw Exception(u"Array index out of range: " + indexText(index));
        return elements_[static_cast<size_t>(index)];
    }
    void insert(int32_t index, const Value& value) override
    {
        // An index equal to the count appends: with 3 elements, 0 to 3 are accepted while -1 and 4
        // throw.
        if (index < 0 || index > count()) throw Exception(u"Array index out of range: " + indexText(index));
        if (count() >= kMaxArrayCount) throw Exception(u"An array holds at most " + indexText(kMaxArrayCount) + u" elements");
        elements_.insert(elements_.begin() + index, value);
    }

    int32_t getCount() override { return count(); }
    // Unlike get, an index out of range gives a default Value here instead of an exception.
    Value getItem(int32_t index) override { return index >= 0 && index < count() ? elements_[static_cast<size_t>(index)] : Value(); }

private:
    static std::u16string indexText(int32_t index) { return string_ito(index); }

    std::vector<Value> elements_;
};

}  // namespace

void register_array_value(ZOKA_Process& process)
{
    process.registerClass({.clsid = kArrayValueClassId, .creator = &creator_plain_only<ArrayValue>});
}

}  // namespace core

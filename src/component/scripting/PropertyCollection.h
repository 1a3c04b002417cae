#pragma once
// The skeleton of a scripting collection whose members are its properties. Property i is member
// i, named for language 0 only, read-only unless the collection says otherwise, found by name as
// the platform finds properties. The indexed collection counts the members and answers item i as
// the value of property i; the keyed collection answers the member a key names (the collection's
// itemByKey, which answers nothing for none) in a new key-and-value pair holding the given key;
// for-each walks the properties. Count, Get (by position) and Find (by key) are ready for the
// collection's method rows.
//
// The collection gives memberCount(), memberName(i) and memberValue(i, out) for i below the
// count (memberValue answers false when it has no value to give), and itemByKey(key).
#include <optional>
#include <string>

#include "component/scripting/CollectionArguments.h"
#include "component/scripting/CollectionEnumerator.h"
#include "component/scripting/ProcessObjects.h"
#include "component/scripting/ScriptObjectBase.h"
#include "core/CollectionInterfaces.h"
#include "core/ContextDef.h"
#include "core/Enumerator.h"
#include "core/Value.h"

namespace tabra {

template <class Collection, class KeyedInterface = core::IKeyedCollection>
class PropertyCollection : public ScriptObjectBase,
                           public core::IEnumerable,
                           public core::IIndexedCollection,
                           public KeyedInterface {
public:
    using ScriptObjectBase::ScriptObjectBase;

    // ---- IContext ----
    int getNProps() override { return static_cast<int>(self().memberCount()); }
    const char16_t* getPropName(int propIndex, int language) override
    {
        if (language != 0 || !isMemberIndex(propIndex)) return nullptr;
        answeredName_ = self().memberName(static_cast<size_t>(propIndex));
        return answeredName_.c_str();
    }
    bool isPropReadable(int propIndex) override { return isMemberIndex(propIndex); }
    bool isPropWritable(int) override { return false; }
    int findProp(std::u16string_view name) override { return core::ContextDefNoncached::findProp(*this, name); }
    bool getPropVal(int propIndex, core::GenericValue& out) override
    {
        return isMemberIndex(propIndex) && self().memberValue(static_cast<size_t>(propIndex), out);
    }
    bool setPropVal(int, const core::GenericValue&) override { return false; }
    core::ComPtr<IUnknown> getPropContextDef(int) override { return nullptr; }

    // ---- IEnumerable ----
    core::ComPtr<core::IEnumerator> createEnumerator() override { return createCollectionEnumerator(this); }

    // ---- Indexed and keyed collection ----
    int32_t getCount() override { return getNProps(); }
    core::Value getItem(int32_t index) override
    {
        core::GenericValue item;
        if (index >= 0 && index < getCount() && !getPropVal(index, item)) item.clear();
        return item;
    }
    core::Value getItemByKey(const core::Value& key) override
    {
        const std::optional<core::Value> item = self().itemByKey(key);
        return item ? keyedItem(key, *item) : core::Value();
    }

    // ---- Method rows ----
    bool countMethod(int, core::GenericValue* result, const core::ArgumentList&)
    {
        if (result) result->setNumeric(core::Numeric(static_cast<uint64_t>(self().memberCount())));
        return true;
    }
    // The member at the position argument (collectionPosition).
    bool getMethod(int, core::GenericValue* result, const core::ArgumentList& arguments)
    {
        const size_t position = collectionPosition(arguments, 0, self().memberCount());
        if (result && !self().memberValue(position, *result)) result->clear();
        return true;
    }
    // The member the key argument names; Undefined for none.
    bool findItemMethod(int, core::GenericValue* result, const core::ArgumentList& arguments)
    {
        if (!result) return true;
        const core::Value key = !arguments.empty() && arguments[0] ? core::Value(*arguments[0]) : core::Value();
        result->assign(self().itemByKey(key).value_or(core::Value()));
        return true;
    }

protected:
    ~PropertyCollection() = default;

    bool isMemberIndex(int propIndex) { return propIndex >= 0 && static_cast<size_t>(propIndex) < self().memberCount(); }

private:
    Collection& self() { return static_cast<Collection&>(*this); }

    // Keeps the name answered by getPropName alive.
    std::u16string answeredName_;
};

}  // namespace tabra

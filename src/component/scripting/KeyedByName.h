#pragma once
// The keyed-collection interface of a scripting collection whose members are its properties: the
// count is the number of properties, and the member a key names (the collection's itemByKey, which
// answers nothing for none) comes back in a new key-and-value pair holding the given key.
#include <optional>

#include "component/scripting/ProcessObjects.h"
#include "core/CollectionInterfaces.h"
#include "core/Value.h"

namespace tabra {

template <class Collection, class KeyedInterface = core::IKeyedCollection>
class KeyedByName : public KeyedInterface {
public:
    int32_t getCount() override { return self().getNProps(); }
    core::Value getItemByKey(const core::Value& key) override
    {
        const std::optional<core::Value> item = self().itemByKey(key);
        return item ? keyedItem(key, *item) : core::Value();
    }

protected:
    ~KeyedByName() = default;

private:
    Collection& self() { return static_cast<Collection&>(*this); }
};

}  // namespace tabra

#pragma once
// The indexed-collection interface of a scripting collection whose members are its properties:
// the count is the number of properties and item i is the value of property i.
#include "core/CollectionInterfaces.h"
#include "core/Value.h"

namespace tabra {

template <class Collection>
class IndexedByProperties : public core::IIndexedCollection {
public:
    int32_t getCount() override { return self().getNProps(); }
    core::Value getItem(int32_t index) override
    {
        core::GenericValue item;
        if (index >= 0 && index < getCount() && !self().getPropVal(index, item)) item.clear();
        return item;
    }

protected:
    ~IndexedByProperties() = default;

private:
    Collection& self() { return static_cast<Collection&>(*this); }
};

}  // namespace tabra

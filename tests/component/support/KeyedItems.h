#pragma once
// What a scripting collection answers through the platform's keyed-collection interface: the key
// and the item of the key-and-value pair it hands out, or nothing.
#include <gtest/gtest.h>

#include <optional>

#include "core/CollectionInterfaces.h"
#include "core/KeyValuePair.h"

namespace tabra::test {

struct KeyedAnswer {
    core::Value key;
    core::Value item;
};

inline std::optional<KeyedAnswer> itemByKey(IUnknown* collection, const core::Value& key)
{
    const core::ComPtr<core::IKeyedCollection> keyed = core::query<core::IKeyedCollection>(collection);
    EXPECT_TRUE(keyed) << "no keyed-collection interface";
    if (!keyed) return std::nullopt;
    const core::Value answer = keyed->getItemByKey(key);
    if (answer.isUndefined()) return std::nullopt;
    const core::ComPtr<core::IKeyValuePair> pair = core::query<core::IKeyValuePair>(answer.getIValue());
    EXPECT_TRUE(pair) << "the answer is no key-and-value pair";
    if (!pair) return std::nullopt;
    return KeyedAnswer{pair->key(), pair->value()};
}

}  // namespace tabra::test

#pragma once
// The design settings service: the design (style) the host shows, by its alias, and the values
// components hand to the host's design settings (such as the default font under
// "Tabra/DefaultFont"). Values are kept for the life of the service. Every operation is
// thread-safe.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Value.h"

namespace core {

inline constexpr GUID kDesignSettingsServiceId = core::guid("{57358488-BF08-4C25-AFD4-374051D5FEBD}");

// The longest key text a value is kept under (UTF-16 units).
inline constexpr size_t kMaxDesignSettingKeyLength = 1024;

struct IDesignSettings : IUnknown {
    static constexpr GUID iid = kDesignSettingsServiceId;

    // The alias of the current design (the property kPropCurrentDesignAlias); 0 at start.
    virtual uint32_t getCurrentDesignAlias() = 0;
    virtual void setCurrentDesignAlias(uint32_t alias) = 0;
    // Keeps the value under the key and the identifier of its kind, replacing an earlier one. An
    // empty key or one longer than kMaxDesignSettingKeyLength raises IllegalArgumentException.
    virtual void setValue(std::u16string_view key, const GUID& kind, const Value& value) = 0;
    // The value kept under the key into out, and its kind; false, both untouched, when none is.
    virtual bool getValue(std::u16string_view key, GUID& kind, Value& out) = 0;

protected:
    ~IDesignSettings() = default;
};

ComPtr<IDesignSettings> create_design_settings();

}  // namespace core

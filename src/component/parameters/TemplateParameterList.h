#pragma once
// The names and values of template parameters: names in list order, each with exactly one value,
// no two names equal without regard to case. A parameter's position is its index in the list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/text/ITemplateParameters.h"

namespace tabra {

class TemplateParameterList {
public:
    using ValueMap = ITemplateParameters::ValueMap;

    const std::vector<std::u16string>& names() const noexcept { return names_; }
    const ValueMap& values() const noexcept { return values_; }
    size_t size() const noexcept { return names_.size(); }

    // The position of the name, compared without regard to case.
    std::optional<size_t> find(std::u16string_view name) const;
    // The value of the name; null when absent.
    const core::Value* valueOf(std::u16string_view name) const;
    // The value at the position; null past the end.
    const core::Value* valueAt(size_t index) const;

    // False when the name is absent.
    bool assign(std::u16string_view name, const core::Value& value);
    // False past the end.
    bool assignAt(size_t index, const core::Value& value);
    // Appends the name with an Undefined value; false (nothing changes) when it is present.
    bool add(std::u16string_view name);
    // Every name of this list that the map holds takes the map's value.
    void copyValuesFrom(const ValueMap& other);
    // Keeps the names that other holds (in their order, with their values), then appends other's
    // further names in the order of the set (sorted without regard to case).
    void syncNamesWith(const std::vector<std::u16string>& other);

private:
    std::vector<std::u16string> names_;
    ValueMap values_;
};

}  // namespace tabra

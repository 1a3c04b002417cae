/*
 * Keeps an ordered list of names in step with a map of their values, so that a parameter can be
 * reached by position or by name. Access by position first turns the index into a name and then
 * uses the map. Adding and removing must change both containers, or a listed name would have no
 * value.
 */
#include "component/parameters/TemplateParameterList.h"

#include <set>

namespace tabra {

std::optional<size_t> TemplateParameterList::find(std::u16string_view name) const
{
    for (size_t i = 0; i < names_.size(); ++i)
        if (core::equals_nocase(names_[i], name)) return i;
    return std::nullopt;
}

const core::Value* TemplateParameterList::valueOf(std::u16string_view name) const
{
    const auto found = values_.find(name);
    return found != values_.end() ? &found->second : nullptr;
}

const core::Value* TemplateParameterList::valueAt(size_t index) const
{
    return index < names_.size() ? valueOf(names_[index]) : nullptr;
}

bool TemplateParameterList::assign(std::u16string_view name, const core::Value& value)
{
    const auto found = values_.find(name);
    if (found == values_.end()) return false;
    found->second = value;
    return true;
}

bool TemplateParameterList::assignAt(size_t index, const core::Value& value)
{
    return index < names_.size() && assign(names_[index], value);
}

bool TemplateParameterList::add(std::u16string_view name)
{
    if (values_.contains(name)) return false;
    names_.emplace_back(name);
    values_.emplace(std::u16string(name), core::Value());
    return true;
}

void TemplateParameterList::copyValuesFrom(const ValueMap& other)
{
    for (auto& [name, value] : values_) {
        const auto found = other.find(name);
        if (found != other.end()) value = found->second;
    }
}

void TemplateParameterList::syncNamesWith(const std::vector<std::u16string>& other)
{
    const std::set<std::u16string, core::NoCaseLess> wanted(other.begin(), other.end());
    // The predicate also drops the value of each name it rejects, which keeps the map and the list
    // in step.
    std::erase_if(names_, [&](const std::u16string& name) {
        if (wanted.contains(name)) return false;
        values_.erase(name);
        return true;
    });
    // add refuses the names that were kept, so only new ones are appended: {b, a} synced with {C,
    // A} becomes {a, C}.
    for (const std::u16string& name : wanted) add(name);
}

}  // namespace tabra

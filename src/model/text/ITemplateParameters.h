#pragma once
// The template parameters of a document: every parameter name that its cells and drawings use, in
// list order, each with a value. Names compare without regard to case. The document keeps one
// such object (made through the process by kTemplateParametersClassId) and refreshes its names;
// the values a script assigns stay with the names.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/String.h"
#include "core/Value.h"

namespace tabra {

inline constexpr GUID kTemplateParametersClassId = core::guid("{1EA2D92D-414D-420F-AF4F-170D5CD027F8}");

struct ITemplateParameters : IUnknown {
    static constexpr GUID iid = core::guid("{C8491DF0-2DB6-4DED-8445-28B0BBE6210E}");

    using ValueMap = std::map<std::u16string, core::Value, core::NoCaseLess>;

    virtual uint32_t count() = 0;
    // Empty when the index is not below the count.
    virtual std::u16string getName(uint32_t index) = 0;
    // -1 when absent.
    virtual int32_t findName(std::u16string_view name) = 0;
    // False (out cleared) when absent.
    virtual bool getValue(std::u16string_view name, core::Value& out) = 0;
    // Nothing when the index is not below the count.
    virtual void getValueAt(uint32_t index, core::Value& out) = 0;
    virtual void setValueAt(uint32_t index, const core::Value& value) = 0;
    // Every name of this object that the other has takes the other's value.
    virtual void copyValuesFrom(ITemplateParameters& other) = 0;
    virtual const ValueMap& getValueMap() = 0;
    // Appends the name with an Undefined value; nothing when it is present.
    virtual void addParameter(std::u16string_view name) = 0;
    // Drops the names the other lacks (the rest keep their order and values), then appends the
    // other's new names sorted without regard to case, with Undefined values.
    virtual void syncNamesWith(ITemplateParameters& other) = 0;
    virtual const std::vector<std::u16string>& getNames() = 0;
    // Whether scripts may change the values through Set, Fill and the indexed set.
    virtual void setModifiable(bool modifiable) = 0;

protected:
    ~ITemplateParameters() = default;
};

}  // namespace tabra

#pragma once
// The two type objects of an enumeration, one generic implementation each over the enumeration's
// table: the value type (the type of its values) and the factory type (the type of its manager).
// The process keeps one object of each (they are uncounted and end through core::IDestroy).
#include "component/enums/EnumerationTable.h"
#include "core/EnumValues.h"

namespace tabra::enums {

class EnumValueType : public core::EnumValTypeBase {
public:
    explicit EnumValueType(const EnumerationTable& table) noexcept
        : EnumValTypeBase(table.ids.manager, 0), table_(table) {}

    const GUID* getTypeGuid() override { return &table_.ids.valueType; }
    const char16_t* getTypeString(int language) override { return core::term_string(table_.name, language); }

private:
    const EnumerationTable& table_;
};

class EnumFactoryType : public core::EnumValFactoryTypeBase {
public:
    explicit EnumFactoryType(const EnumerationTable& table);

    const GUID* getTypeGuid() override { return &table_.ids.factoryType; }

private:
    const EnumerationTable& table_;
};

}  // namespace tabra::enums

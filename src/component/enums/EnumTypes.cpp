/*
 * Hands the factory type's base the manager identifier and the enumeration's name in term_string
 * languages 0 to 3.
 */
#include "component/enums/EnumTypes.h"

namespace tabra::enums {

EnumFactoryType::EnumFactoryType(const EnumerationTable& table)
    : EnumValFactoryTypeBase(table.ids.manager,
                             {core::term_string(table.name, 0), core::term_string(table.name, 1),
                              core::term_string(table.name, 2), core::term_string(table.name, 3)}),
      table_(table)
{
}

}  // namespace tabra::enums

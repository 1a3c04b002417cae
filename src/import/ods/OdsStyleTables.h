#pragma once
// The importer's tables of styles, filled from both style sections and looked up by name by the
// body readers: named styles and data styles share one table, default styles are kept by family,
// fill and line definitions by their draw:name. A later definition of a name replaces the earlier.
#include <cstdint>
#include <map>
#include <string>

#include "model/common/RefCounted.h"

namespace tabra::ods {

// What a record of the style tables is.
enum class OdsStyleKind : uint32_t {
    Style = 0,         // style:style
    DefaultStyle = 1,  // style:default-style
    BooleanStyle = 2,
    NumberStyle = 3,
    CurrencyStyle = 4,
    PercentageStyle = 5,
    DateStyle = 6,
    TimeStyle = 7,
    TextStyle = 8,
};

// The base of every record the style tables hold.
class OdsStyleTableRecord : public RefCounted {
public:
    explicit OdsStyleTableRecord(OdsStyleKind recordKind) noexcept : kind(recordKind) {}
    const OdsStyleKind kind;
};

template <class Record>
using OdsNamedRecords = std::map<std::u16string, RefPtr<Record>, std::less<>>;

struct OdsStyleTables {
    OdsNamedRecords<OdsStyleTableRecord> styles;         // by style:name
    OdsNamedRecords<OdsStyleTableRecord> defaultStyles;  // by style:family
    OdsNamedRecords<RefCounted> hatches;                 // by draw:name
    OdsNamedRecords<RefCounted> strokeDashes;
    OdsNamedRecords<RefCounted> gradients;
};

}  // namespace tabra::ods

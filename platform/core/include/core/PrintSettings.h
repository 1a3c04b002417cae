#pragma once
// The print-settings object: the page and print settings of a document as values by setting
// number (paper, orientation, scale, margins, header and footer sizes, fit to page and the rest).
// A number that was never set reads as the empty value; the object stores what it is given and
// converts nothing. It also answers core::IPeerEquality (equal when every compared setting is
// equal, an unset one counting as its initial value), core::IListStreamPersist and core::IValue
// (so that a core::Value, such as one of the settings storage, can hold it).
#include <cstdint>
#include <map>

#include "core/Com.h"
#include "core/Value.h"

namespace core {

class ZOKA_Process;

inline constexpr GUID kPrintSettingsClassId = guid("{3912277A-833C-46B8-828E-F0C75826FA7C}");

// Setting number to its value.
using PrintSettingsMap = std::map<int32_t, Value>;

struct IPrintSettings : IUnknown {
    static constexpr GUID iid = guid("{10A8A336-3DA4-450F-95DC-AFCB50EC6AC6}");

    // Stores a copy of the value under the number, replacing an earlier one.
    virtual void setValue(int32_t number, const Value& value) = 0;
    // Gives other a copy of every setting (through its assign).
    virtual void copyTo(IPrintSettings& other) = 0;
    // A copy of the stored value; the empty value when the number was never set.
    virtual Value getValue(int32_t number) = 0;
    // The initial value of the setting: portrait orientation (1: 1), scale 100, collated (3:
    // true), one copy and one page a sheet (4, 5: 1), margins and header and footer sizes of
    // 1000 hundredths of a millimetre (6 to 11), no fitting to the page and colour (12, 13:
    // false), print accuracy, duplex type and page placement alternation 0 (18 to 20), first page
    // number 1 (21); the empty value for 0, 14 to 17 and any other number. Initial values are not
    // stored: getValue answers empty for them until they are set.
    virtual Value getDefaultValue(int32_t number) = 0;
    // Replaces every setting by a copy of the map.
    virtual void assign(const PrintSettingsMap& settings) = 0;

protected:
    ~IPrintSettings() = default;
};

// A new empty print-settings object with one reference for the caller.
ComPtr<IPrintSettings> create_print_settings();

// Registers the print-settings class in the process.
void register_print_settings(ZOKA_Process& process);

}  // namespace core

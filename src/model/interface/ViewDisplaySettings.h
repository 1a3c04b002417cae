#pragma once
// The display-settings object of the attached view (IAttachedView::getDisplaySettings), as the
// undo record of the view's display settings reads and sets it: two numbers and eight flags that
// the component carries without knowing their meaning. What they mean is the host's.
#include <array>
#include <cstdint>

#include "core/Com.h"

namespace tabra {

struct ViewDisplayValues {
    std::array<int32_t, 2> numbers{};
    std::array<uint8_t, 8> flags{};
    friend bool operator==(const ViewDisplayValues&, const ViewDisplayValues&) = default;
};

struct IViewDisplaySettings : IUnknown {
    static constexpr GUID iid = core::guid("{F990FF80-6B48-46FB-9971-0ABA95990393}");

    virtual ViewDisplayValues getDisplayValues() = 0;
    // Sets the numbers and the flags; commit makes the view take the numbers.
    virtual void setDisplayValues(const ViewDisplayValues& values) = 0;
    virtual void commitDisplayValues() = 0;

protected:
    ~IViewDisplaySettings() = default;
};

}  // namespace tabra

#include "core/ColorValue.h"

#include "HeldValue.h"
#include "core/Process.h"
#include "core/TypeIds.h"

namespace core {

namespace {

class ColorValue : public ObjectRoot, public HeldValue<Color, kColorTypeId>, public IColorValue {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, IColorValue>(this, iid); }
    size_t hashCode() override { return held_.hash(); }
    void setColor(const Color& color) override { held_ = color; }
    Color getColor() override { return held_; }
};

}  // namespace

void register_color_value(ZOKA_Process& process)
{
    process.registerClass({.clsid = kColorValueClassId, .creator = &creator_plain_only<ColorValue>});
}

}  // namespace core

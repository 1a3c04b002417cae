#include "core/FontValue.h"

#include "HeldValue.h"
#include "core/Process.h"
#include "core/TypeIds.h"

namespace core {

namespace {

class FontValue : public ObjectRoot, public HeldValue<Font, kFontTypeId>, public IFontValue {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, IFontValue>(this, iid); }
    size_t hashCode() override { return held_.hash(); }
    void setFont(const Font& font) override { held_ = font; }
    void getFont(Font& out) override { out = held_; }
    void setUndeterminedMask(uint32_t mask) override { undetermined_ = mask; }
    uint32_t getUndeterminedMask() override { return undetermined_; }

private:
    uint32_t undetermined_ = 0;
};

}  // namespace

void register_font_value(ZOKA_Process& process)
{
    process.registerClass({.clsid = kFontValueClassId, .creator = &creator_plain_only<FontValue>});
}

}  // namespace core

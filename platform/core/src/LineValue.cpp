#include "core/LineValue.h"

#include "HeldValue.h"
#include "core/Process.h"
#include "core/TypeIds.h"

namespace core {

namespace {

class LineValue : public ObjectRoot, public HeldValue<Y4Line, kLineTypeId>, public ILineValue {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, ILineValue>(this, iid); }
    size_t hashCode() override { return held_.hash(); }
    void setLine(const Y4Line& line) override { held_ = line; }
    Y4Line getLine() override { return held_; }
};

}  // namespace

void register_line_value(ZOKA_Process& process)
{
    process.registerClass({.clsid = kLineValueClassId, .creator = &creator_plain_only<LineValue>});
}

}  // namespace core

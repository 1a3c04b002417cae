#include "core/LineValue.h"

#include <new>

#include "ConstructorArguments.h"
#include "HeldValue.h"
#include "core/ContextDef.h"
#include "core/LineStyles.h"
#include "core/Process.h"
#include "core/TypeIds.h"

namespace core {

namespace {

constexpr uint64_t kProcessSingle = 1;
constexpr int kTypeArgument = 0;
constexpr int kWidthArgument = 1;
// The widest line a script can make, in pixels.
constexpr int32_t kWidestLine = 255;

class LineValue : public ObjectRoot, public HeldValue<Y4Line, kLineTypeId>, public ILineValue {
public:
    LineValue() = default;
    explicit LineValue(const Y4Line& line) { held_ = line; }
    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, ILineValue>(this, iid); }
    size_t hashCode() override { return held_.hash(); }
    void setLine(const Y4Line& line) override { held_ = line; }
    Y4Line getLine() override { return held_; }
};

ComPtr<IValue> newLineValue(const Y4Line& line)
{
    ComPtr<IValue> value;
    if (failed(create_plain<LineValue>(IValue::iid, value.putVoid(), line))) throw std::bad_alloc();
    return value;
}

// The scripting type: New Line(Type, Width). Type is a value of the enumeration of a registered
// line-style family (the kinds of cell borders or of drawing outlines), whose code is the line's
// kind and whose family is the line's style class; Width in pixels, 1 when left out. New Line is
// the default line.
class LineType : public ObjectRoot, public ObjectTypeCore {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IType>(this, iid); }
    const GUID* getTypeGuid() override { return &kLineTypeId; }
    const char16_t* getTypeString(int language) override { return language == 1 ? u"Линия" : u"Line"; }
    bool isMutable() override { return false; }
    ComPtr<IValue> createIValue() override { return newLineValue(Y4Line()); }
    bool hasCtor(int argumentCount) override { return argumentCount == 1 || argumentCount == 2; }
    ComPtr<IValue> ctor(const ArgumentList& arguments) override
    {
        const GenericValue* type = constructorArgument(arguments, kTypeArgument);
        IValue* kind = type ? type->getIValue() : nullptr;
        const GUID* kindType = kind ? kind->getTypeGuid() : nullptr;
        const auto* code = kind ? static_cast<const int32_t*>(kind->getDataPtr()) : nullptr;
        ZOKA_Process* process = current_process();
        auto* registry = process ? process->getService<ILineStyleRegistry>() : nullptr;
        LineClassDescriptor family;
        if (!kindType || !code || *code < 0 || !registry || !registry->familyOfKinds(*kindType, family))
            parameter_type_mismatch(kTypeArgument);
        const GenericValue* width = constructorArgument(arguments, kWidthArgument);
        const int32_t pixels = width ? wholeNumberArgument(*width, kWidthArgument, 0, kWidestLine) : 1;
        return newLineValue(Y4Line(static_cast<uint32_t>(*code), static_cast<uint32_t>(pixels), family.lineStyleClass));
    }
};

}  // namespace

void register_line_value(ZOKA_Process& process)
{
    process.registerClass({.clsid = kLineValueClassId, .creator = &creator_plain_only<LineValue>});
    process.registerClass({.clsid = kLineTypeId,
                           .creator = &creator_plain_only<LineType>,
                           .sharingKind = kProcessSingle,
                           .categories = {IType::iid},
                           .typeNames = {u"Line", u"Линия"}});
}

}  // namespace core

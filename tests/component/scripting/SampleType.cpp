#include "SampleType.h"

#include "component/scripting/MethodParamTable.h"
#include "core/TypeIds.h"
#include "core/UncountedObject.h"

namespace scripting_test {

namespace {

constexpr core::Term kTitle{u"Title", u"Заголовок"};
constexpr core::Term kInner{u"Inner", u"Вложенный"};
constexpr core::Term kNested{u"Nested", u"Внутренний"};
constexpr core::Term kConcat{u"Concat", u"Сцепить"};
constexpr core::Term kReset{u"Reset", u"Сбросить"};

const tabra::PropertyDescriptor kProperties[] = {
    {0, kTitle, &Sample::getTitle, &Sample::setTitle, {}, tabra::kNotOnClient},
    {1, kInner, &Sample::getInner, core::TypeDomainPattern(kSampleType.typeId), tabra::kContextFromValue, kNested},
};

const tabra::MethodDescriptor kMethods[] = {
    {0, kConcat, &Sample::concat, true, core::TypeDomainPattern(core::kStringTypeId), true, 2,
     tabra::DefaultArgument::none(), tabra::DefaultArgument::of(core::Value(u"-"))},
    {1, kReset, &Sample::reset, false, core::TypeDomainPattern(core::kBooleanTypeId), false, 0},
};

const tabra::MethodParamTable& sampleMethodParams()
{
    constexpr core::Term kText{u"Text", u"Текст"};
    constexpr core::Term kSeparator{u"Separator", u"Разделитель"};
    static const tabra::MethodParamTable table({
        {kConcat.russian,
         {{tabra::ParamDescriptor(kText, true, false, core::TypeDomainPattern(core::kStringTypeId)),
           tabra::ParamDescriptor(kSeparator, false, false, core::TypeDomainPattern(core::kStringTypeId))}}},
    });
    return table;
}

}  // namespace

Sample::Sample() : ScriptObjectBase(kSampleType, {kProperties, kMethods}) {}

bool Sample::getTitle(int, core::GenericValue& out)
{
    out.setString(title);
    return true;
}

bool Sample::setTitle(int, const core::GenericValue& value)
{
    title = value.getString();
    return true;
}

bool Sample::getInner(int, core::GenericValue& out)
{
    ++innerReads;
    core::ComPtr<core::IValue> inner;
    if (failed(core::create_plain<Sample>(core::IValue::iid, inner.putVoid()))) return false;
    auto* sample = static_cast<Sample*>(static_cast<ScriptObjectBase*>(inner.get()));
    sample->setIType(getIType());
    sample->setIContextDef(getIContextDef());
    out.setIValue(inner.get());
    return true;
}

bool Sample::concat(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    ++concatCalls;
    if (result) result->setString(title + arguments.at(1)->getString() + arguments.at(0)->getString());
    return true;
}

bool Sample::reset(int, core::GenericValue*, const core::ArgumentList&)
{
    ++resets;
    title.clear();
    return true;
}

SampleDef::SampleDef() : ContextDef(kSampleType, {kProperties, kMethods}) {}

int SampleDef::describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant)
{
    return sampleMethodParams().describe(*this, methodIndex, variantIndex, variant);
}

SampleTypeObject::SampleTypeObject()
{
    if (failed(core::create_uncounted<SampleDef>(core::IType::iid, reinterpret_cast<void**>(&type_)))) type_ = nullptr;
}

// No counted pointer may outlive the object, so the destroy interface is taken raw.
SampleTypeObject::~SampleTypeObject()
{
    void* destroyer = nullptr;
    if (type_ && succeeded(type_->QueryInterface(core::IDestroy::iid, &destroyer)))
        static_cast<core::IDestroy*>(destroyer)->destroy();
}

core::IContextDef* SampleTypeObject::definition() const { return core::query<core::IContextDef>(type_).get(); }

core::IContextDefExt* SampleTypeObject::extension() const { return core::query<core::IContextDefExt>(type_).get(); }

core::ComPtr<core::IContext> SampleTypeObject::createInstance() const
{
    return type_ ? core::query<core::IContext>(type_->createIValue()) : nullptr;
}

Sample& sampleOf(core::IContext* context) { return *static_cast<Sample*>(static_cast<tabra::ScriptObjectBase*>(context)); }

}  // namespace scripting_test

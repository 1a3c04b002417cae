#pragma once
// A small table-driven scripting type built on the component's scripting framework, the way the
// component's types are built: a type object derived from tabra::ContextDef and an instance class
// derived from tabra::ScriptObjectBase, with two properties and two methods.
//
//   property 0  Title / Заголовок               read-write, any type, refused on the client
//   property 1  Inner / Вложенный               read-only, a Sample, contextFromValue,
//               alias Nested / Внутренний
//   method 0    Concat / Сцепить (text, separator = "-") -> string, refused on the client
//   method 1    Reset / Сбросить ()             no result (Boolean pattern), method category 1
#include <string>

#include "component/scripting/ContextDef.h"
#include "component/scripting/ScriptObjectBase.h"
#include "core/ScriptingInterfaces.h"

namespace scripting_test {

inline constexpr tabra::ScriptType kSampleType{core::guid("{5A7D0C12-3E4B-4F68-9A1C-2B3D4E5F6A70}"),
                                               {u"Sample", u"Образец"},
                                               "IDS_TYPE_PRESENTATION_TABRA"};

class Sample : public core::ObjectRoot, public tabra::ScriptObjectBase {
public:
    Sample();
    void* findInterface(const IID& iid) noexcept override { return findScriptInterface(iid); }

    bool getTitle(int propIndex, core::GenericValue& out);
    bool setTitle(int propIndex, const core::GenericValue& value);
    // A new Sample bound like this one.
    bool getInner(int propIndex, core::GenericValue& out);
    bool concat(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool reset(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

    std::u16string title;
    int innerReads = 0;
    int concatCalls = 0;
    int resets = 0;
};

class SampleDef : public tabra::ContextDef {
public:
    SampleDef();
    core::ComPtr<core::IValue> createIValue() override { return createBound<Sample>(); }
    bool isMethodInCategory1(int methodIndex) override { return methodIndex == 1; }
    int describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant) override;
};

// The type object of one test: created uncounted, ended through its destroy interface.
class SampleTypeObject {
public:
    SampleTypeObject();
    ~SampleTypeObject();
    SampleTypeObject(const SampleTypeObject&) = delete;
    SampleTypeObject& operator=(const SampleTypeObject&) = delete;

    core::IType* type() const noexcept { return type_; }
    core::IContextDef* definition() const;
    core::IContextDefExt* extension() const;
    // A new instance through the type object.
    core::ComPtr<core::IContext> createInstance() const;

private:
    core::IType* type_ = nullptr;
};

// The instance class behind a context made by the type object.
Sample& sampleOf(core::IContext* context);

}  // namespace scripting_test

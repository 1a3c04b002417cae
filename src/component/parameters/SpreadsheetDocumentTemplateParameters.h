#pragma once
// SpreadsheetDocumentTemplateParameters: the template parameters of a document as a scripting
// object. Each parameter is a property under its name (readable and writable, assigned whatever
// the modifiable flag says); the methods Count, Fill, Get and Set work on the list by position
// and, except Count, are refused while the object is not modifiable (the document is in compact
// mode). The document keeps one object for its lifetime (ITemplateParameters) and template output
// reads the values by name (ITemplateParameterLookup).
#include "component/parameters/TemplateParameterList.h"
#include "component/scripting/IndexedByProperties.h"
#include "component/scripting/KeyedByName.h"
#include "component/scripting/ScriptObjectBase.h"
#include "core/Enumerator.h"
#include "model/text/ITemplateParameterLookup.h"
#include "model/text/ITemplateParameters.h"

namespace tabra {

class SpreadsheetDocumentTemplateParameters : public core::ObjectRoot,
                                              public ScriptObjectBase,
                                              public core::IEnumerable,
                                              public IndexedByProperties<SpreadsheetDocumentTemplateParameters>,
                                              public KeyedByName<SpreadsheetDocumentTemplateParameters, core::IWritableKeyedCollection>,
                                              public ITemplateParameters,
                                              public ITemplateParameterLookup {
public:
    SpreadsheetDocumentTemplateParameters() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // ---- IContext: property i is parameter i, named for language 0 only ----
    int getNProps() override;
    const char16_t* getPropName(int propIndex, int language) override;
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;
    int findProp(std::u16string_view name) override;
    // Both fail for an index not below the count.
    bool getPropVal(int propIndex, core::GenericValue& out) override;
    bool setPropVal(int propIndex, const core::GenericValue& value) override;

    // ---- IContextDefExt: a parameter is named the same in both languages, of any type ----
    void getPropInfo(int propIndex, core::ContextValueInfo& out) override;
    core::ComPtr<IUnknown> getPropContextDef(int propIndex) override;

    // ---- Keyed collection: a string key names a parameter; the keyed set assigns it whatever the
    // modifiable flag says, and a key naming none changes nothing ----
    std::optional<core::Value> itemByKey(const core::Value& key);
    void setItemByKey(const core::Value& key, const core::Value& value) override;

    // ---- IEnumerable: the values in list order ----
    core::ComPtr<core::IEnumerator> createEnumerator() override;

    // ---- ITemplateParameters ----
    uint32_t count() override;
    std::u16string getName(uint32_t index) override;
    int32_t findName(std::u16string_view name) override;
    bool getValue(std::u16string_view name, core::Value& out) override;
    void getValueAt(uint32_t index, core::Value& out) override;
    void setValueAt(uint32_t index, const core::Value& value) override;
    void copyValuesFrom(ITemplateParameters& other) override;
    const ValueMap& getValueMap() override;
    void addParameter(std::u16string_view name) override;
    void syncNamesWith(ITemplateParameters& other) override;
    const std::vector<std::u16string>& getNames() override;
    void setModifiable(bool modifiable) override;

    // ---- ITemplateParameterLookup ----
    bool getParameterValue(std::u16string_view name, core::Value* out) override;

    // ---- Method rows ----
    bool countMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool fillMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool getMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool setMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

private:
    // The parameter of the property index, or null.
    const std::u16string* parameterAt(int propIndex) const noexcept;
    // Set, Fill and the indexed set refuse with the modification error while not modifiable.
    void refuseUnlessModifiable() const;

    TemplateParameterList parameters_;
    bool modifiable_ = true;
};

// The method table of the type: Count, Fill, Get and Set.
TypeTables templateParametersTables() noexcept;

}  // namespace tabra

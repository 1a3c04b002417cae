#pragma once
// SpreadsheetDocumentTemplateParameters: the template parameters of a document as a scripting
// object. Each parameter is a property under its name (readable and writable, assigned whatever
// the modifiable flag says); the methods Count, Fill, Get and Set work on the list by position
// and, except Count, are refused while the object is not modifiable (the document is in compact
// mode). The document keeps one object for its lifetime (ITemplateParameters) and template output
// reads the values by name (ITemplateParameterLookup).
#include "component/parameters/TemplateParameterList.h"
#include "component/scripting/PropertyCollection.h"
#include "model/text/ITemplateParameterLookup.h"
#include "model/text/ITemplateParameters.h"

namespace tabra {

class SpreadsheetDocumentTemplateParameters : public core::ObjectRoot,
                                              public PropertyCollection<SpreadsheetDocumentTemplateParameters,
                                                                        core::IWritableKeyedCollection>,
                                              public ITemplateParameters,
                                              public ITemplateParameterLookup {
public:
    SpreadsheetDocumentTemplateParameters() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // ---- IContext: the parameters are writable too; fails for an index not below the count ----
    bool isPropWritable(int propIndex) override;
    bool setPropVal(int propIndex, const core::GenericValue& value) override;

    // ---- IContextDefExt: a parameter is named the same in both languages, of any type ----
    void getPropInfo(int propIndex, core::ContextValueInfo& out) override;

    // ---- Keyed collection: a string key names a parameter; the keyed set assigns it whatever the
    // modifiable flag says, and a key naming none changes nothing ----
    std::optional<core::Value> itemByKey(const core::Value& key);
    void setItemByKey(const core::Value& key, const core::Value& value) override;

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

    // ---- Method rows besides Count and Get ----
    bool fillMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool setMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

private:
    friend PropertyCollection<SpreadsheetDocumentTemplateParameters, core::IWritableKeyedCollection>;

    // ---- Members: the parameters in list order, their values as the items ----
    size_t memberCount() const noexcept { return parameters_.size(); }
    std::u16string memberName(size_t position) const { return parameters_.names()[position]; }
    bool memberValue(size_t position, core::GenericValue& out) const;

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

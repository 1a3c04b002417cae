#pragma once
// SpreadsheetDocumentPrintSettings: the page and print settings of a document as a scripting
// value that scripts create, store, copy and compare; it has no properties and no methods. The
// settings by number live in the platform's print-settings store, which this object holds and
// forwards to; it registers under the store's class identifier, so that the documents' print
// settings and those the settings storage reads back are of this class. Equal means equal in
// every compared setting, an unset one counting as its initial value.
#include "component/scripting/ScriptObjectBase.h"
#include "core/ListStreamPersist.h"
#include "core/PeerEquality.h"
#include "core/PrintSettings.h"
#include "model/interface/ICloneable.h"

namespace xml2 {
struct IXmlReader;
struct IXmlWriter;
}  // namespace xml2

namespace tabra {

class SpreadsheetDocumentPrintSettings : public core::ObjectRoot,
                                         public ScriptObjectBase,
                                         public core::IPrintSettings,
                                         public core::IListStreamPersist,
                                         public core::IPeerEquality,
                                         public ICloneable {
public:
    static constexpr GUID kClassId = core::kPrintSettingsClassId;

    SpreadsheetDocumentPrintSettings();

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // ---- IPrintSettings: the store's ----
    void setValue(int32_t number, const core::Value& value) override;
    void copyTo(core::IPrintSettings& other) override;
    core::Value getValue(int32_t number) override;
    core::Value getDefaultValue(int32_t number) override;
    void assign(const core::PrintSettingsMap& settings) override;

    // ---- IListStreamPersist: the store's form under this class ----
    GUID getPersistClassId() override { return kClassId; }
    void persistSave(core::ListOutStream& out, bool forView) override;
    void loadFromListStream(core::ListInStream& in) override;

    // ---- Comparison: false for an object without print settings ----
    bool isEqualTo(IUnknown* peer, uint64_t a, uint64_t b) override;
    bool isEqual(core::IValue* other) override;
    size_t hashCode() override { return 0; }

    // ---- ICloneable: a new object with a copy of the settings ----
    core::ComPtr<IUnknown> clone() override;

    // ---- ZEDO form of a store: one element per setting that holds a value, the element's children ----
    static void writeZEDO(xml2::IXmlWriter& writer, core::IPrintSettings& store);
    // Reads the children of the element the reader stands on into the store; leaves the reader
    // after the element's end.
    static void readZEDO(xml2::IXmlReader& reader, core::IPrintSettings& store);

private:
    core::ComPtr<core::IPrintSettings> store_;
};

}  // namespace tabra

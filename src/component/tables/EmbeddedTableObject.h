#pragma once
// EmbeddedTable: one embedded table of a document as a scripting object and as the document's
// table (EmbeddedTable of the model). Its own properties are Area (a new range over its named
// area, read-only) and Name; behind them come the properties and methods of its content, so that
// a script works with the content through the table. It writes its names and its content into
// the document's list stream.
#include "component/scripting/ScriptObjectBase.h"
#include "model/interface/ITabraDocument.h"
#include "model/table/EmbeddedTable.h"
#include "model/table/IEmbeddedTablePlacement.h"

namespace tabra {

class EmbeddedTableObject : public core::ObjectRoot,
                            public ScriptObjectBase,
                            public EmbeddedTable,
                            public IEmbeddedTableIdentity,
                            public IEmbeddedTablePlacement {
public:
    EmbeddedTableObject() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // ---- IContext: the own rows, then the content's properties and methods ----
    int getNProps() override;
    const char16_t* getPropName(int propIndex, int language) override;
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;
    int findProp(std::u16string_view name) override;
    bool getPropVal(int propIndex, core::GenericValue& out) override;
    bool setPropVal(int propIndex, const core::GenericValue& value) override;
    int getNMethods() override;
    const char16_t* getMethodName(int methodIndex, int language) override;
    int getNParams(int methodIndex) override;
    bool getParamDefValue(int methodIndex, int paramIndex, core::GenericValue* out) override;
    bool hasRetVal(int methodIndex) override;
    int findMethod(std::u16string_view name) override;
    bool call(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments) override;

    // ---- EmbeddedTable ----
    const std::u16string& getName() override { return name_; }
    void setName(std::u16string_view name) override { name_ = name; }
    const std::u16string& getAreaName() override { return areaName_; }
    void setAreaName(std::u16string_view name) override { areaName_ = name; }
    void initialize(ITabraDocument* document, IUnknown* content) override;
    void setOwner(ITabraDocument* document) override { document_ = document; }
    void notifyContent(bool created) override;
    bool canCopy() override;
    void writeListStream(IStreamContext& context) override;
    void readListStream(IStreamContext& context) override;
    bool isEqualTo(EmbeddedTable& other, uint64_t a, uint64_t b) override;

    // ---- IEmbeddedTableIdentity ----
    core::ComPtr<IUnknown> getContent() override { return content_; }

    // ---- IEmbeddedTablePlacement ----
    ITabraDocument* getOwnerDocument() override { return document_; }
    void getArea(core::Rect& out) override;
    bool setSize(int32_t columns, int32_t rows) override;

    // ---- Property rows ----
    bool readArea(int propIndex, core::GenericValue& out);
    bool readName(int propIndex, core::GenericValue& out);
    bool writeName(int propIndex, const core::GenericValue& value);

private:
    // The own rows of the type.
    static int ownProps() noexcept;
    // Takes the content (and its scripting context) over and tells it its table.
    void takeContent(core::ComPtr<IUnknown> content);
    // The content's scripting context; null without one.
    core::IContext* contentContext() const noexcept { return contentContext_.get(); }

    ITabraDocument* document_ = nullptr;  // not counted: the document holds its tables
    core::ComPtr<IUnknown> content_;
    core::ComPtr<core::IContext> contentContext_;
    std::u16string areaName_;
    std::u16string name_;
};

// The two own property rows of the type.
TypeTables embeddedTableTables() noexcept;

}  // namespace tabra

// Feeds arbitrary bytes to the reader of the document's XML form. A fault must be a ZEDO error or
// an error of the XML reader, and the document must keep the cell it had; any other exception
// aborts. A form that reads is written again. Embedded tables are made of a table class without
// contents, so that the named items that place them are read; no content type is registered. The
// tests' tag type is the one value type of objects registered, and bound ranges are made as the
// tests' ranges.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/PrintSettings.h"
#include "core/Stream.h"
#include "model/FakeRange.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"
#include "model/pool/PictureHolder.h"
#include "model/range/RangeObjectMaker.h"
#include "model/stream/FakeStreamDocument.h"
#include "model/table/EmbeddedTable.h"
#include "model/zedo/ZedoDocumentXml.h"
#include "model/zedo/ZedoTagValue.h"
#include "xml2/XmlException.h"
#include "xml2/ZedoException.h"

namespace {

using tabra::EmbeddedTable;

// A table that holds its names only and is never copied, so never written.
class BareTable : public core::ObjectRoot, public EmbeddedTable {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<EmbeddedTable>(this, iid); }
    const std::u16string& getName() override { return name_; }
    void setName(std::u16string_view name) override { name_ = name; }
    const std::u16string& getAreaName() override { return areaName_; }
    void setAreaName(std::u16string_view name) override { areaName_ = name; }
    void initialize(tabra::ITabraDocument*, IUnknown*) override {}
    void setOwner(tabra::ITabraDocument*) override {}
    void notifyContent(bool) override {}
    bool canCopy() override { return false; }
    void writeListStream(tabra::IStreamContext&) override {}
    void readListStream(tabra::IStreamContext&) override {}
    bool isEqualTo(EmbeddedTable&, uint64_t, uint64_t) override { return false; }

private:
    std::u16string name_;
    std::u16string areaName_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tabra;
    test::DrawingProcess process;
    process.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
    process.process().registerClass({.clsid = kEmbeddedTableClassId, .creator = core::creator_plain_only<BareTable>});
    core::register_print_settings(process.process());
    test::registerTagType(process.process());
    setRangeObjectMaker(test::makeFakeRange);
    core::ComPtr<ITabraDocument> document;
    if (failed(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid())) || !document) std::abort();
    ContentRecord kept;
    kept.setText(core::LocalWString(core::kNeutralLanguageKey, u"kept"));
    document->setCellContent(0, 0, kept);
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream(std::vector<uint8_t>(data, data + size));
    try {
        tabra::zedo::readDocumentXml(*document, nullptr, *stream);
        core::ComPtr<core::IByteStream> again = core::create_memory_stream();
        tabra::zedo::writeDocumentXml(*document, nullptr, *again);
        return 0;
    } catch (const ::zedo::ZEDOException&) {
    } catch (const xml2::XMLException&) {
    } catch (...) {
        std::abort();
    }
    CellVector* cells = nullptr;
    if (!document->getRowCells(0, cells) || cells->records().size() != 1) std::abort();
    if (cells->records()[0].properties.getLocalString().getString(core::kNeutralLanguageKey) != u"kept") std::abort();
    return 0;
}

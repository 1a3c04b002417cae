#pragma once
// Stand-ins for the records of the document encoding: a document with real format and colour
// pools (the record fakes' document), column sets, an embedded-table check and a picture pool;
// and a test process with the drawing-item class.
#include <cstdint>
#include <exception>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "core/Picture.h"
#include "core/Process.h"
#include "model/RecordDocumentFakes.h"
#include "model/drawing/DrawingItem.h"
#include "model/sheet/ColumnSet.h"
#include "model/stream/StreamDocument.h"

namespace tabra::test {

// Owned by its test: references count holders, and none may be left when it ends.
class FakeStreamDocument final : public StreamDocument {
public:
    FakeStreamDocument() = default;
    FakeStreamDocument(const FakeStreamDocument&) = delete;
    FakeStreamDocument& operator=(const FakeStreamDocument&) = delete;
    // A holder left would point at a stand-in that is gone.
    ~FakeStreamDocument()
    {
        if (holders != 0) std::terminate();
    }

    uint32_t holders = 0;
    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out) return E_POINTER;
        *out = iid == IUnknown::iid ? static_cast<IUnknown*>(this) : nullptr;
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    uint32_t AddRef() override { return ++holders; }
    uint32_t Release() override { return --holders; }

    FakeDocument records;
    core::ComPtr<ColumnSet> defaultSet = ColumnSet::create();
    std::vector<core::ComPtr<ColumnSet>> sets;
    std::map<int32_t, core::ComPtr<ColumnSet>> rowSets;
    std::set<uint64_t> saveableTables;
    bool templateMode = false;
    std::vector<core::Y4Picture> pictures;

    FormatVersion& getFormatVersion() override { return records.getFormatVersion(); }
    int32_t addColor(const core::Color& color) override { return records.addColor(color); }
    int32_t addFormat(const CellFormat& format) override { return records.addFormat(format); }
    const CellFormat* getFormat(uint64_t index) override { return records.getFormat(index); }
    void applyNoteFormat(INoteObject& note, const CellFormat& format) override { records.applyNoteFormat(note, format); }
    void saveObjectForView(IUnknown& object, core::IByteStream& target) override { records.saveObjectForView(object, target); }

    core::ComPtr<ColumnSet> findColumnSetById(const GUID& id) override
    {
        if (defaultSet->getUuid() == id) return defaultSet;
        for (const auto& set : sets)
            if (set->getUuid() == id) return set;
        return nullptr;
    }
    core::ComPtr<ColumnSet> getDefaultColumnSet() override { return defaultSet; }
    core::ComPtr<ColumnSet> getColumnSetOfRow(int32_t row) override
    {
        auto found = rowSets.find(row);
        return found == rowSets.end() ? defaultSet : found->second;
    }
    // The document's current language is "ru".
    void setLocalText(core::LocalWString& target, std::u16string_view text) override { target = core::LocalWString(u"ru", text); }
    bool canSaveEmbeddedTable(uint64_t number) override { return saveableTables.count(number) != 0; }
    bool isTemplateMode() override { return templateMode; }
    uint32_t addPictureFromStream(const core::Y4Picture& picture) override
    {
        pictures.push_back(picture);
        return static_cast<uint32_t>(pictures.size());
    }

    ColumnSet& addSet()
    {
        sets.push_back(ColumnSet::create());
        return *sets.back();
    }
};

// A process that knows the drawing-item class (which also makes note objects), current while
// the object lives; tests register further classes on it.
class DrawingProcess {
public:
    DrawingProcess() : previous_(core::current_process())
    {
        process_.registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        core::set_current_process(&process_);
    }
    ~DrawingProcess() { core::set_current_process(previous_); }
    DrawingProcess(const DrawingProcess&) = delete;
    DrawingProcess& operator=(const DrawingProcess&) = delete;

    core::ZOKA_Process& process() noexcept { return process_; }

private:
    core::ZOKA_Process* previous_;
    core::ZOKA_Process process_;
};

}  // namespace tabra::test

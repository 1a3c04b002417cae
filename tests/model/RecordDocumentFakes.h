#pragma once
// Stand-ins for what content and format records reach outside themselves: a document with real
// colour and format pools, and a note object class registered in a test process.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Process.h"
#include "model/content/NoteObject.h"
#include "model/format/CellFormat.h"
#include "model/interface/RecordDocument.h"

namespace tabra::test {

class FakeDocument final : public RecordDocument {
public:
    FormatVersion version = kCurrentFormatVersion;
    std::vector<core::Color> colors;
    std::vector<CellFormat> formats{CellFormat()};
    std::vector<std::pair<INoteObject*, CellFormat>> noteFormats;
    int viewSaves = 0;

    FormatVersion& getFormatVersion() override { return version; }
    int32_t addColor(const core::Color& color) override { return addOrFind(colors, color); }
    int32_t addFormat(const CellFormat& format) override { return addOrFind(formats, format); }
    const CellFormat* getFormat(uint64_t index) override
    {
        static const CellFormat empty;
        return index < formats.size() ? &formats[index] : &empty;
    }
    void applyNoteFormat(INoteObject& note, const CellFormat& format) override { noteFormats.emplace_back(&note, format); }
    // The view writes a marker into the target.
    void saveObjectForView(IUnknown&, core::IByteStream& target) override
    {
        ++viewSaves;
        target.write("view", 4);
    }

private:
    template <class T>
    static int32_t addOrFind(std::vector<T>& pool, const T& value)
    {
        auto found = std::find(pool.begin(), pool.end(), value);
        if (found == pool.end()) found = pool.insert(pool.end(), value);
        return static_cast<int32_t>(found - pool.begin());
    }
};

// The note objects made by the test process, and what was done to them.
class FakeNote : public core::ObjectRoot, public INoteObject {
public:
    static inline int created = 0;

    FakeNote() { ++created; }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<INoteObject>(this, iid); }

    void initializeNote() override { initialized = true; }
    core::LocalWString getText() override { return text; }
    void setText(const core::LocalWString& value) override { text = value; }
    void assignFrom(INoteObject& other) override
    {
        copiedFrom = &other;
        text = other.getText();
    }
    void setAnchor(const CellArea& value) override { anchor = value; }
    void setAutoSize(bool value) override { autoSize = value; }

    bool initialized = false;
    core::LocalWString text;
    INoteObject* copiedFrom = nullptr;
    CellArea anchor;
    bool autoSize = false;
};

inline FakeNote& fake(INoteObject* note)
{
    return *static_cast<FakeNote*>(note);
}

// A process with the note object class, current while the object lives.
class NoteProcess {
public:
    NoteProcess() : previous_(core::current_process())
    {
        FakeNote::created = 0;
        process_.registerClass({.clsid = kDrawingItemClassId, .creator = core::creator_plain_only<FakeNote>});
        core::set_current_process(&process_);
    }
    ~NoteProcess() { core::set_current_process(previous_); }
    NoteProcess(const NoteProcess&) = delete;
    NoteProcess& operator=(const NoteProcess&) = delete;

    core::ZOKA_Process& process() noexcept { return process_; }

private:
    core::ZOKA_Process* previous_;
    core::ZOKA_Process process_;
};

}  // namespace tabra::test

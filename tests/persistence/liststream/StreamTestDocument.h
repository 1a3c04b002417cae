#pragma once
// Stand-ins for the records of the document encoding: a document with real format and colour
// pools (the record fakes' document), column sets, an embedded-table check and a picture pool;
// a test process with the drawing-item class; and a round trip through a real stream context.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Process.h"
#include "model/ColumnSet.h"
#include "model/DrawingItem.h"
#include "model/RecordDocumentFakes.h"
#include "persistence/liststream/StreamContext.h"
#include "persistence/liststream/StreamDocument.h"

namespace tabra::test {

class FakeStreamDocument final : public StreamDocument {
public:
    FakeDocument records;
    core::ComPtr<ColumnSet> defaultSet = ColumnSet::create();
    std::vector<core::ComPtr<ColumnSet>> sets;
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

// One write and the reads of it, through real stream contexts.
class StreamRoundTrip {
public:
    explicit StreamRoundTrip(FakeStreamDocument& document) : document_(document) {}

    // Writes with a fresh context; the written bytes and the writer's context stay for checks.
    void write(const std::function<void(IStreamContext&)>& writer)
    {
        out_ = core::ListOutStream();
        outStorage_.emplace(out_);
        writer_ = createStreamContext();
        writer_->attachOutput(*outStorage_, &document_, false);
        writer(*writer_);
        bytes_ = out_.data();
    }
    // Reads bytes (the written ones by default) with a fresh context; afterwards the whole
    // input must have been read.
    void read(const std::function<void(IStreamContext&)>& reader) { read(bytes_, reader, true); }
    void read(const std::vector<uint8_t>& bytes, const std::function<void(IStreamContext&)>& reader, bool wholeInput)
    {
        core::ListInStream in(bytes.data(), bytes.size());
        ListInputStorage storage(in, outStorage_ ? outStorage_->embeddedFiles() : EmbeddedFiles{});
        core::ComPtr<StreamContext> context = createStreamContext();
        context->attachInput(storage, &document_);
        reader(*context);
        if (wholeInput) {
            EXPECT_TRUE(in.atEnd()) << "read stopped at " << in.offset() << " of " << bytes.size();
        }
    }
    // Every proper prefix of the written bytes raises core::ListStreamException.
    void expectEveryPrefixRaises(const std::function<void(IStreamContext&)>& reader)
    {
        for (size_t length = 0; length < bytes_.size(); ++length) {
            const std::vector<uint8_t> prefix(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_THROW(read(prefix, reader, false), core::ListStreamException) << "prefix of " << length << " bytes";
        }
    }

    const std::vector<uint8_t>& bytes() const noexcept { return bytes_; }
    StreamContext& writer() { return *writer_; }

private:
    FakeStreamDocument& document_;
    core::ListOutStream out_;
    std::optional<ListOutputStorage> outStorage_;
    core::ComPtr<StreamContext> writer_;
    std::vector<uint8_t> bytes_;
};

}  // namespace tabra::test

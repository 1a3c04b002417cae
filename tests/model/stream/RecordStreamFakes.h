#pragma once
// A stream context for record tests: one list stream written and then read back (or bytes given
// to read), embedded files kept in memory, ids passed through unchanged unless asked otherwise,
// note objects written as a list holding their text.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Stream.h"
#include "model/RecordDocumentFakes.h"
#include "model/stream/RecordStreamContext.h"

namespace tabra::test {

class FakeContext final : public RecordStreamContext {
public:
    explicit FakeContext(FakeDocument& doc) : doc_(doc) {}

    // Ids: the values themselves, or numbered in order of first use as the real context does.
    bool identityIds = true;
    // Re-keying from one language to another; off while from is empty.
    std::u16string rekeyFrom;
    std::u16string rekeyTo;
    // What createStreamObject answers, and the classes it was asked for.
    core::ComPtr<IUnknown> streamObject;
    std::vector<GUID> streamObjectRequests;
    std::vector<core::ComPtr<core::IByteStream>> files;

    core::ListOutStream out;

    // Reads what was written, or the given bytes (kept alive by the caller).
    void startReading() { startReading(out.data().data(), out.data().size()); }
    void startReading(const uint8_t* data, size_t size)
    {
        in_.emplace(data, size);
        nextFile_ = 0;
    }
    core::ListInStream& in() { return *in_; }

    core::ListOutStream& listOut() override { return out; }
    core::ListInStream& listIn() override { return *in_; }
    RecordDocument& document() override { return doc_; }

    uint64_t objectId(uint64_t key) override
    {
        if (identityIds || key == 0) return key;
        return objectIds_.emplace(key, objectIds_.size() + 1).first->second;
    }
    uint32_t mapValue(int property, int32_t value, bool) override
    {
        if (identityIds) return static_cast<uint32_t>(value);
        auto& ids = valueIds_[property];
        return ids.emplace(value, static_cast<uint32_t>(ids.size())).first->second;
    }
    void rekeyString(core::LocalWString& text) override
    {
        if (rekeyFrom.empty()) return;
        const std::u16string moved = text.getString(rekeyFrom);
        if (!moved.empty()) text = core::LocalWString(rekeyTo, moved);
    }
    void rekeyFormattedString(core::FormattedString& text) override
    {
        if (rekeyFrom.empty()) return;
        const std::u16string moved = text.getPureString(rekeyFrom);
        if (moved.empty()) return;
        core::FormattedString rekeyed;
        rekeyed.setString(rekeyTo, moved);
        text = rekeyed;
    }
    core::ComPtr<core::IByteStream> createEmbeddedFile() override
    {
        files.push_back(core::create_memory_stream());
        return files.back();
    }
    core::ComPtr<core::IByteStream> nextEmbeddedFile() override
    {
        if (nextFile_ >= files.size()) core::throw_list_stream_error(u"no embedded file left", in_->offset());
        core::ComPtr<core::IByteStream> file = files[nextFile_++];
        file->seek(0, core::SeekOrigin::Begin);
        return file;
    }
    void writeNoteObject(INoteObject& note) override
    {
        out.putBeginOfList();
        note.getText().serialize(out);
        out.putEndOfList();
    }
    void readNoteObject(INoteObject& note) override
    {
        in_->getBeginOfList();
        core::LocalWString text;
        text.deserialize(*in_);
        in_->getEndOfList();
        note.setText(text);
    }
    core::ComPtr<IUnknown> createStreamObject(const GUID& classId, core::ListInStream&) override
    {
        streamObjectRequests.push_back(classId);
        return streamObject;
    }

private:
    FakeDocument& doc_;
    std::optional<core::ListInStream> in_;
    size_t nextFile_ = 0;
    std::map<uint64_t, uint64_t> objectIds_;
    std::map<int, std::map<int32_t, uint32_t>> valueIds_;
};

// Runs read on every proper prefix of bytes and expects each to raise ListStreamException.
template <class Read>
void expectEveryPrefixRaises(FakeContext& ctx, const std::vector<uint8_t>& bytes, Read read)
{
    for (size_t length = 0; length < bytes.size(); ++length) {
        ctx.startReading(bytes.data(), length);
        bool raised = false;
        try {
            read();
        } catch (const core::ListStreamException&) {
            raised = true;
        }
        EXPECT_TRUE(raised) << "prefix of " << length << " of " << bytes.size() << " bytes";
    }
}

}  // namespace tabra::test

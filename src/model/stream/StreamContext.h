#pragma once
// The companion of one list-stream write or read. Every record writer and reader is handed the
// context instead of a bare list stream: it gives them the storage, the document, and the stream
// ids under which pool entries and objects travel; on reading it re-keys multilingual texts from
// the language of the stream to the language of the document.
//
// Stream ids are handed out in order of first use: objects and format indexes from 1 (0 stays 0),
// pool values of cell-format properties from 0 per value kind, pictures and embedded tables from
// 1. In identity mode the ids are the values themselves.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Guid.h"
#include "model/common/RefCounted.h"
#include "model/stream/ListStorage.h"
#include "model/stream/RecordStreamContext.h"
#include "model/stream/StreamDocument.h"

namespace tabra {

struct IStreamContext : IUnknown, RecordStreamContext {
    static constexpr GUID iid = core::guid("{27C9AA53-CE1E-40BB-A7BB-E35889E4EB98}");

    // The document given at attach, or null.
    virtual StreamDocument* getDocument() = 0;
    // The document given at attach; none raises core::Exception.
    StreamDocument& document() override = 0;

    // objectId(key), and key remembered once among the referenced objects.
    virtual uint64_t referenceObject(uint64_t key) = 0;
    // The storages given at attach; none raises core::Exception.
    virtual ListOutputStorage& getOutputStorage() = 0;
    virtual ListInputStorage& getInputStorage() = 0;
    virtual uint64_t pictureId(uint64_t number) = 0;
    virtual bool isForView() = 0;
    virtual uint64_t tableId(uint64_t number) = 0;
    virtual void setIdentityIds(bool on) = 0;
    // Binds the context to a storage and a document, holding a reference to both until a later
    // attach or the context's end; empties the object ids and the referenced objects. Value,
    // picture and table ids are kept.
    virtual void attachInput(RefPtr<ListInputStorage> storage, StreamDocument* document) = 0;
    virtual void attachOutput(RefPtr<ListOutputStorage> storage, StreamDocument* document, bool forView) = 0;
    // Re-keying from the stream's language to the document's; off when the codes are equal
    // without regard to case.
    virtual void setLanguagePair(std::u16string_view from, std::u16string_view to) = 0;

protected:
    ~IStreamContext() = default;
};

class StreamContext : public core::ObjectRoot, public IStreamContext {
public:
    static constexpr GUID kClassId = core::guid("{7778F2C8-6283-41DB-89BC-208560BE2ADD}");
    // Note objects written or read inside the content of a note object: at most this deep.
    static constexpr int kMaxNoteDepth = 2;
    // The creator of the class record: plain, or aggregated with an outer object.
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    using IdMap = std::map<uint64_t, uint64_t>;
    using ValueIdMap = std::map<int64_t, uint32_t>;

    StreamContext();
    ~StreamContext() override;

    void* findInterface(const IID& iid) noexcept override;

    // RecordStreamContext
    core::ListOutStream& listOut() override;
    core::ListInStream& listIn() override;
    uint64_t objectId(uint64_t key) override;
    uint32_t mapValue(int property, int32_t value, bool direct) override;
    void rekeyString(core::LocalWString& text) override;
    void rekeyFormattedString(core::FormattedString& text) override;
    core::ComPtr<core::IByteStream> createEmbeddedFile() override;
    core::ComPtr<core::IByteStream> nextEmbeddedFile() override;
    void writeNoteObject(INoteObject& note) override;
    void readNoteObject(INoteObject& note) override;
    core::ComPtr<IUnknown> createStreamObject(const GUID& classId, core::ListInStream& state) override;

    // IStreamContext
    StreamDocument* getDocument() override { return document_.get(); }
    StreamDocument& document() override;
    uint64_t referenceObject(uint64_t key) override;
    ListOutputStorage& getOutputStorage() override;
    ListInputStorage& getInputStorage() override;
    uint64_t pictureId(uint64_t number) override;
    bool isForView() override { return forView_; }
    uint64_t tableId(uint64_t number) override;
    void setIdentityIds(bool on) override { identityIds_ = on; }
    void attachInput(RefPtr<ListInputStorage> storage, StreamDocument* document) override;
    void attachOutput(RefPtr<ListOutputStorage> storage, StreamDocument* document, bool forView) override;
    void setLanguagePair(std::u16string_view from, std::u16string_view to) override;

    bool isIdentityIds() const noexcept { return identityIds_; }
    // In identity mode pictures still get ids of their own when this is on.
    void setPictureIdsInIdentityMode(bool on) noexcept { pictureIdsInIdentityMode_ = on; }
    bool isRekeying() const noexcept { return rekeying_; }

    // The tables behind the ids, for the writers of dictionaries: object ids (with the seed
    // 0 -> 0), the value ids of one kind (empty for a kind never used), picture ids (idTable) and
    // embedded-table ids (remapTable).
    const IdMap& objectIdTable() const noexcept { return objectIds_; }
    const std::set<uint64_t>& referencedObjects() const noexcept { return referencedObjects_; }
    const ValueIdMap& valueIdTable(int32_t kind) const;
    const IdMap& idTable() const noexcept { return pictureIds_; }
    const IdMap& remapTable() const noexcept { return tableIds_; }

private:
    void resetObjectIds();
    // Runs a note object's record with the nesting checked.
    template <class Record>
    void nestNote(Record record);

    RefPtr<ListOutputStorage> output_;
    RefPtr<ListInputStorage> input_;
    core::ComPtr<StreamDocument> document_;
    IdMap objectIds_;
    std::set<uint64_t> referencedObjects_;
    std::map<int32_t, ValueIdMap> valueIds_;
    IdMap pictureIds_;
    IdMap tableIds_;
    bool forView_ = false;
    bool identityIds_ = false;
    bool pictureIdsInIdentityMode_ = false;
    bool rekeying_ = false;
    int noteDepth_ = 0;
    std::u16string sourceLanguage_;
    std::u16string targetLanguage_;
};

// A new context for a writer, holding one reference.
core::ComPtr<StreamContext> createStreamContext();

}  // namespace tabra

/*
 * Translates pool values, object keys and picture or table numbers into compact stream ids, and
 * moves texts from the stream's language to the document's. A storage and a document have to be
 * attached first, because the accessors that need them throw otherwise. The ids come from maps
 * that grow on first use; attaching empties only the object ids and the referenced objects, so the
 * other ids run on into the next attach. Note objects are written and read through this same
 * context, with one depth counter limiting their nesting.
 */
#include "model/stream/StreamContext.h"

#include <utility>

#include "core/Exception.h"
#include "core/Process.h"
#include "core/String.h"
#include "model/drawing/DrawingItemStream.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IListStreamPersist.h"

namespace tabra {

namespace {

// The value kind under which a cell-format property's pool values get ids; -1 for a property
// whose value is no pool reference and travels as it is.
int32_t valueKindOf(int property) noexcept
{
    switch (property) {
    // These colours share the ids of kPropBorderColor, so one pool value used as text colour and
    // as border colour gets a single id and a single dictionary entry.
    case kPropTextColor:
    case kPropBackColor:
    case kPropPatternColor:
        return kPropBorderColor;
    case kPropEditFormat:
        return kPropFormat;
    case kPropFont:
    case kPropBorderColor:
    case kPropValueType:
    case kPropFormat:
    case kPropControlType:
    case kPropMask:
        return property;
    default:
        return -1;
    }
}

// The id of key in a map whose ids count from first; a new key gets the next one.
uint64_t idIn(StreamContext::IdMap& ids, uint64_t key, uint64_t first)
{
    auto [it, added] = ids.try_emplace(key, 0);
    // The size already counts the new entry: with first 1, an empty map gives 1 - 1 + 1 = 1 and
    // the next key gets 2.
    if (added) it->second = ids.size() - 1 + first;
    return it->second;
}

core::ComPtr<DrawingItem> drawingOf(INoteObject& note)
{
    core::ComPtr<DrawingItem> item = DrawingItem::from(&note);
    if (!item) throw core::Exception(u"stream context: the note object is not a drawing item");
    return item;
}

}  // namespace

HRESULT StreamContext::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<StreamContext>(outer, iid, out);
}

// Plants the seed entry at once, so that object ids start at 1 even before an attach.
StreamContext::StreamContext() { resetObjectIds(); }

StreamContext::~StreamContext() = default;

void* StreamContext::findInterface(const IID& iid) noexcept { return core::findIn<IStreamContext>(this, iid); }

void StreamContext::resetObjectIds()
{
    objectIds_.clear();
    objectIds_.emplace(0, 0);
    referencedObjects_.clear();
}

core::ListOutStream& StreamContext::listOut() { return getOutputStorage().list(); }

core::ListInStream& StreamContext::listIn() { return getInputStorage().list(); }

StreamDocument& StreamContext::document()
{
    if (!document_) throw core::Exception(u"stream context: no document is attached");
    return *document_;
}

ListOutputStorage& StreamContext::getOutputStorage()
{
    if (!output_) throw core::Exception(u"stream context: no output storage is attached");
    return *output_;
}

ListInputStorage& StreamContext::getInputStorage()
{
    if (!input_) throw core::Exception(u"stream context: no input storage is attached");
    return *input_;
}

uint64_t StreamContext::objectId(uint64_t key)
{
    if (identityIds_ || key == 0) return key;
    // The seed 0 -> 0 makes the first key's id 1.
    return idIn(objectIds_, key, 0);
}

uint64_t StreamContext::referenceObject(uint64_t key)
{
    uint64_t id = static_cast<IStreamContext*>(this)->objectId(key);
    // The set keeps the key itself, not its stream id; key 0 and keys passed through in identity
    // mode are recorded as well.
    referencedObjects_.insert(key);
    return id;
}

uint64_t StreamContext::pictureId(uint64_t number)
{
    // Numbers pass through in identity mode unless pictures are set to keep ids of their own; 0
    // stays 0 either way.
    if (identityIds_ && !pictureIdsInIdentityMode_) return number;
    if (number == 0) return 0;
    return idIn(pictureIds_, number, 1);
}

uint64_t StreamContext::tableId(uint64_t number)
{
    if (identityIds_ || number == 0) return number;
    return idIn(tableIds_, number, 1);
}

uint32_t StreamContext::mapValue(int property, int32_t value, bool direct)
{
    const int64_t key = value;
    // With direct on, property is itself the value kind, and the value gets an id even in identity
    // mode.
    int32_t kind = property;
    if (!direct) {
        if (identityIds_) return static_cast<uint32_t>(value);
        if (property == kPropPicIndex) return static_cast<uint32_t>(pictureId(static_cast<uint64_t>(key)));
        kind = valueKindOf(property);
        if (kind < 0) return static_cast<uint32_t>(value);
    }
    ValueIdMap& ids = valueIds_[kind];
    auto [it, added] = ids.try_emplace(key, 0);
    // Ids of a kind start at 0: the values 7, 3, 7 come out as 0, 1, 0. keysInIdOrder relies on
    // this sequence having no gaps.
    if (added) it->second = static_cast<uint32_t>(ids.size() - 1);
    return it->second;
}

const StreamContext::ValueIdMap& StreamContext::valueIdTable(int32_t kind) const
{
    // One shared empty map lets a reference be returned for an unused kind without adding an entry
    // to valueIds_.
    static const ValueIdMap empty;
    auto it = valueIds_.find(kind);
    return it == valueIds_.end() ? empty : it->second;
}

void StreamContext::attachInput(RefPtr<ListInputStorage> storage, StreamDocument* document)
{
    input_ = std::move(storage);
    document_ = document;
    resetObjectIds();
}

void StreamContext::attachOutput(RefPtr<ListOutputStorage> storage, StreamDocument* document, bool forView)
{
    output_ = std::move(storage);
    document_ = document;
    forView_ = forView;
    resetObjectIds();
}

void StreamContext::setLanguagePair(std::u16string_view from, std::u16string_view to)
{
    // When the codes match, as "DE" and "de" do, the old language strings stay in place but are
    // not consulted while the flag is off.
    rekeying_ = !core::equals_nocase(from, to);
    if (!rekeying_) return;
    sourceLanguage_ = from;
    targetLanguage_ = to;
}

void StreamContext::rekeyString(core::LocalWString& text)
{
    if (!rekeying_) return;
    const std::u16string& source = text.getString(sourceLanguage_);
    if (source.empty()) return;
    // The new text is built in full before the assignment, since source may refer into the text
    // being replaced.
    text = core::LocalWString(targetLanguage_, source);
}

void StreamContext::rekeyFormattedString(core::FormattedString& text)
{
    if (!rekeying_) return;
    std::u16string source = text.getPureString(sourceLanguage_);
    if (source.empty()) return;
    // Only the string goes into the fresh value; nothing else of the old text is carried over.
    // Without a string in the source language the text stays as it was.
    core::FormattedString rekeyed;
    rekeyed.setString(targetLanguage_, source);
    text = std::move(rekeyed);
}

core::ComPtr<core::IByteStream> StreamContext::createEmbeddedFile() { return getOutputStorage().createEmbeddedFile(); }

core::ComPtr<core::IByteStream> StreamContext::nextEmbeddedFile() { return getInputStorage().nextEmbeddedFile(); }

template <class Record>
void StreamContext::nestNote(Record record)
{
    // With a limit of 2, a note and a note inside it pass; a third level finds the depth at 2 and
    // throws before the counter moves.
    if (noteDepth_ >= kMaxNoteDepth) {
        // The position reported is the input offset if an input storage is attached, otherwise the
        // number of bytes written so far, or 0 with neither.
        const uint64_t at = input_ ? input_->list().offset() : output_ ? output_->list().data().size() : 0;
        core::throw_list_stream_error(u"note objects nested deeper than " + core::string_ito(kMaxNoteDepth), at);
    }
    ++noteDepth_;
    try {
        record();
    } catch (...) {
        // The level is given back on a throw too, or later notes in this context would hit the
        // limit early.
        --noteDepth_;
        throw;
    }
    --noteDepth_;
}

void StreamContext::writeNoteObject(INoteObject& note)
{
    // The conversion comes before the depth check, so an object that is no drawing item raises
    // core::Exception and not a stream error.
    core::ComPtr<DrawingItem> item = drawingOf(note);
    nestNote([&] { DrawingItemStream::writeListStream(*this, *item); });
}

void StreamContext::readNoteObject(INoteObject& note)
{
    core::ComPtr<DrawingItem> item = drawingOf(note);
    nestNote([&] { DrawingItemStream::readListStream(*this, *item); });
}

core::ComPtr<IUnknown> StreamContext::createStreamObject(const GUID& classId, core::ListInStream& state)
{
    // Without a process or an object of the class the result is null, and nothing has been read
    // from state.
    core::ZOKA_Process* process = core::current_process();
    if (!process) return nullptr;
    core::ComPtr<IListStreamPersist> object = process->createObject<IListStreamPersist>(classId);
    if (!object) return nullptr;
    object->loadFromListStream(state);
    return core::query<IUnknown>(object);
}

core::ComPtr<StreamContext> createStreamContext()
{
    return core::ComPtr<StreamContext>(new core::Object<StreamContext>());
}

}  // namespace tabra

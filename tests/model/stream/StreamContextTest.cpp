/*
 * Exercises the stream context, which numbers objects, pool values, tables and pictures while a
 * document is written, moves texts between languages and gives access to the attached storage and
 * document. The first tests use a bare context, since numbering and rekeying work without an
 * attachment; the later ones attach list streams and check embedded files, reference counts and
 * notes. Attaching restarts some numberings and releases what was held before, so the order of
 * calls matters.
 */
#include "model/stream/StreamContext.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/FormattedString.h"
#include "core/Process.h"
#include "model/content/ContentRecord.h"
#include "model/content/NoteObject.h"
#include "model/drawing/DrawingItemStream.h"
#include "model/format/CellFormatProperties.h"
#include "model/stream/StreamTestDocument.h"

namespace tabra {
namespace {

using test::FakeStreamDocument;

TEST(StreamContextTest, ObjectIdsCountFromOneInOrderOfFirstUse)
{
    core::ComPtr<StreamContext> context = createStreamContext();
    struct Step {
        uint64_t key;
        uint64_t id;
    };
    const Step steps[] = {{7, 1}, {3, 2}, {7, 1}, {0, 0}, {9, 3}, {3, 2}};
    // A key seen before gives its old id and uses up no number, so 9 gets 3 although it is the
    // fifth step. Key 0 stays 0.
    for (const Step& step : steps) EXPECT_EQ(context->objectId(step.key), step.id) << "key " << step.key;
    // The seed 0 -> 0 and one entry per key; key 0 added nothing.
    EXPECT_EQ(context->objectIdTable().size(), 4u);
}

TEST(StreamContextTest, AttachingResetsObjectIdsButKeepsValueIds)
{
    FakeStreamDocument document;
    core::ComPtr<StreamContext> context = createStreamContext();
    core::ListOutStream out;
    const RefPtr<ListOutputStorage> storage = makeRef<ListOutputStorage>(out);
    EXPECT_EQ(context->objectId(40), 1u);
    // Referencing draws from the same count as objectId(), so after 40 took 1, this key gets 2.
    EXPECT_EQ(context->referenceObject(50), 2u);
    EXPECT_EQ(context->mapValue(kPropFont, 8, false), 0u);
    context->attachOutput(storage, &document, true);
    EXPECT_TRUE(context->isForView());
    EXPECT_TRUE(context->referencedObjects().empty());
    // Key 50 had id 2 before attaching and is now first in a fresh count. The font value 9 below
    // gets 1, because value 8 keeps its 0 from before.
    EXPECT_EQ(context->objectId(50), 1u);
    EXPECT_EQ(context->mapValue(kPropFont, 9, false), 1u);
    EXPECT_EQ(&context->document(), &document);
    EXPECT_EQ(&context->listOut(), &out);
}

TEST(StreamContextTest, ReferencedObjectsAreRememberedOnce)
{
    core::ComPtr<StreamContext> context = createStreamContext();
    EXPECT_EQ(context->referenceObject(12), 1u);
    EXPECT_EQ(context->referenceObject(12), 1u);
    EXPECT_EQ(context->referenceObject(5), 2u);
    // The set is ordered by key, not by first use, and holds 12 once though it was referenced
    // twice.
    EXPECT_EQ(context->referencedObjects(), (std::set<uint64_t>{5, 12}));
}

TEST(StreamContextTest, MapValueNumbersPoolValuesPerKind)
{
    core::ComPtr<StreamContext> context = createStreamContext();
    struct Step {
        int property;
        int32_t value;
        bool direct;
        uint32_t id;
    };
    // Properties of one kind share a numbering, so a colour has the same id as text or border
    // colour: 7 gives 0 in both, and 9 gives 1 as background and as pattern colour. The last step
    // depends on the earlier one for kPropPattern having recorded nothing; only then is 4 the
    // first value of its kind and gets 0 instead of 4.
    const Step steps[] = {
        {kPropTextColor, 7, false, 0},       // kind 5 starts at 0
        {kPropBorderColor, 7, false, 0},     // the same colour in kind 5
        {kPropBackColor, 9, false, 1},       // kind 5 again
        {kPropPatternColor, 9, false, 1},
        {kPropPattern, 4, false, 4},         // not a pool reference: unchanged, nothing recorded
        {kPropPicIndex, 2, false, 1},        // a picture id, counted from 1
        {kPropPicIndex, 6, false, 2},
        {kPropEditFormat, 5, false, 0},      // kind 24
        {kPropFormat, 5, false, 0},
        {kPropFormat, 6, false, 1},
        {kPropFont, 3, false, 0},            // kind 0
        {kPropValueType, 3, false, 0},
        {kPropControlType, 3, false, 0},
        {kPropMask, -1, false, 0},           // negative values are keys too
        {kPropPattern, 4, true, 0},          // direct: the property is the kind
    };
    for (const Step& step : steps)
        EXPECT_EQ(context->mapValue(step.property, step.value, step.direct), step.id)
            << "property " << step.property << " value " << step.value;
    // Asked through one property, the table shows the whole kind: the colours 7 and 9, recorded
    // through four properties.
    EXPECT_EQ(context->valueIdTable(kPropBorderColor).size(), 2u);
    EXPECT_EQ(context->valueIdTable(kPropPattern).size(), 1u);
    EXPECT_TRUE(context->valueIdTable(kPropHeight).empty());
    EXPECT_EQ(context->idTable().size(), 2u);
}

TEST(StreamContextTest, IdentityModeGivesTheValuesThemselves)
{
    core::ComPtr<StreamContext> context = createStreamContext();
    context->setIdentityIds(true);
    EXPECT_TRUE(context->isIdentityIds());
    EXPECT_EQ(context->objectId(17), 17u);
    EXPECT_EQ(context->mapValue(kPropFont, 3, false), 3u);
    EXPECT_EQ(context->tableId(6), 6u);
    EXPECT_EQ(context->pictureId(5), 5u);
    // Direct mapping numbers values even in identity mode.
    EXPECT_EQ(context->mapValue(kPropFont, 3, true), 0u);
    // Turns numbering on for pictures while the other ids stay as they are. Picture 5 passed
    // through unchanged above without being recorded, so it now counts as the first and gets 1; 0
    // stays 0.
    context->setPictureIdsInIdentityMode(true);
    EXPECT_EQ(context->pictureId(5), 1u);
    EXPECT_EQ(context->pictureId(0), 0u);
}

TEST(StreamContextTest, TableIdsCountFromOne)
{
    core::ComPtr<StreamContext> context = createStreamContext();
    EXPECT_EQ(context->tableId(0), 0u);
    EXPECT_EQ(context->tableId(4), 1u);
    EXPECT_EQ(context->tableId(9), 2u);
    EXPECT_EQ(context->tableId(4), 1u);
    // Key 0 gets no entry here, whereas the object id table starts with one for it.
    EXPECT_EQ(context->remapTable().size(), 2u);
}

TEST(StreamContextTest, LanguageCodesEqualWithoutCaseLeaveRekeyingOff)
{
    core::ComPtr<StreamContext> context = createStreamContext();
    context->setLanguagePair(u"RU", u"ru");
    EXPECT_FALSE(context->isRekeying());
    core::LocalWString text(u"ru", u"текст");
    context->rekeyString(text);
    EXPECT_EQ(text, core::LocalWString(u"ru", u"текст"));
    // Setting a new pair takes effect on the same context and switches rekeying on.
    context->setLanguagePair(u"ru", u"en");
    EXPECT_TRUE(context->isRekeying());
}

TEST(StreamContextTest, RekeyingMovesTheSourceTextToTheTargetLanguage)
{
    core::ComPtr<StreamContext> context = createStreamContext();
    context->setLanguagePair(u"ru", u"en");

    core::LocalWString both(u"ru", u"Итог");
    both.setString(u"de", u"Summe");
    context->rekeyString(both);
    // The source text replaces the whole string, so the German text is gone as well. This happens
    // only if there is a source text, as the next case shows.
    EXPECT_EQ(both, core::LocalWString(u"en", u"Итог"));

    // No source text: every other text stays.
    core::LocalWString other(u"de", u"Summe");
    other.setString(u"fr", u"Somme");
    const core::LocalWString before = other;
    context->rekeyString(other);
    EXPECT_EQ(other, before);

    core::FormattedString formatted(core::LocalWString(u"ru", u"<fontsize 12>Итог</>"), true);
    context->rekeyFormattedString(formatted);
    // The formatted string comes out as plain text in the target language: the markup is removed,
    // the formatted flag is off and one language entry is left.
    EXPECT_EQ(formatted.getString(u"en"), u"Итог");
    EXPECT_FALSE(formatted.getFormatted());
    EXPECT_EQ(formatted.getData().content().size(), 1u);
}

TEST(StreamContextTest, OperationsWithoutAttachedStorageRaise)
{
    core::ComPtr<StreamContext> context = createStreamContext();
    // getDocument() reports the missing document as null, while document() raises, so the former
    // is the one to ask with when an attachment is uncertain.
    EXPECT_EQ(context->getDocument(), nullptr);
    EXPECT_THROW(context->document(), core::Exception);
    EXPECT_THROW(context->listOut(), core::Exception);
    EXPECT_THROW(context->listIn(), core::Exception);
}

TEST(StreamContextTest, EmbeddedFilesAreReadBackInOrder)
{
    core::ListOutStream out;
    const RefPtr<ListOutputStorage> output = makeRef<ListOutputStorage>(out);
    core::ComPtr<StreamContext> writer = createStreamContext();
    writer->attachOutput(output, nullptr, false);
    writer->createEmbeddedFile()->write("ab", 2);
    writer->createEmbeddedFile()->write("c", 1);
    out.putInt(1);

    // The reader gets pointer and size as they are now, so writing to out must be finished. The
    // embedded files are not part of these bytes; the input storage receives them from the output
    // storage.
    core::ListInStream in(out.data().data(), out.data().size());
    const RefPtr<ListInputStorage> input = makeRef<ListInputStorage>(in, output->embeddedFiles());
    core::ComPtr<StreamContext> reader = createStreamContext();
    reader->attachInput(input, nullptr);
    // The file is read from its start although the writer left the position behind its last byte.
    // 16 is a byte limit, not an expected size.
    EXPECT_EQ(core::read_all(*reader->nextEmbeddedFile(), 16), (std::vector<uint8_t>{'a', 'b'}));
    EXPECT_EQ(core::read_all(*reader->nextEmbeddedFile(), 16), (std::vector<uint8_t>{'c'}));
    EXPECT_THROW(reader->nextEmbeddedFile(), core::ListStreamException);
}

TEST(StreamContextTest, TheContextHoldsItsStorageAndDocumentUntilTheNextAttachOrItsEnd)
{
    FakeStreamDocument first;
    FakeStreamDocument second;
    core::ListOutStream out;
    core::ListInStream in(out.data().data(), 0);
    core::ComPtr<StreamContext> context = createStreamContext();
    RefPtr<ListOutputStorage> output = makeRef<ListOutputStorage>(out);
    // Kept as a bare pointer because the reference is moved into the context on the next line; a
    // second reference would spoil the count of 1 checked below.
    const ListOutputStorage* outputSeen = output.get();
    context->attachOutput(std::move(output), &first, false);
    EXPECT_EQ(first.holders, 1u);
    // The context's reference is the only one left, and keeps the storage.
    EXPECT_EQ(&context->getOutputStorage(), outputSeen);
    EXPECT_EQ(context->getOutputStorage().refCount(), 1u);

    const RefPtr<ListInputStorage> input = makeRef<ListInputStorage>(in);
    // Attaching input also lets go of what attachOutput() took, so the first document loses its
    // holder. The input storage then has two references, this test's and the context's.
    context->attachInput(input, &second);
    EXPECT_EQ(first.holders, 0u);
    EXPECT_EQ(second.holders, 1u);
    EXPECT_EQ(input->refCount(), 2u);
    context.reset();
    EXPECT_EQ(second.holders, 0u);
    EXPECT_EQ(input->refCount(), 1u);
}

// A note object that is no drawing item.
class ForeignNote : public core::ObjectRoot, public INoteObject {
public:
    // INoteObject is the one interface listed, so a search for a drawing item in this object finds
    // none, and writing it as a note has to raise.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<INoteObject>(this, iid); }
    void initializeNote() override {}
    core::LocalWString getText() override { return {}; }
    void setText(const core::LocalWString&) override {}
    void assignFrom(INoteObject&) override {}
    void setAnchor(const CellArea&) override {}
    void setAutoSize(bool) override {}
};

TEST(StreamContextTest, NoteObjectsAreWrittenAsDrawingItems)
{
    FakeStreamDocument document;
    test::StreamRoundTrip trip(document);
    core::ComPtr<DrawingItem> note = DrawingItem::create();
    note->initializeNote();
    note->setText(core::LocalWString(u"#", u"заметка"));
    trip.write([&](IStreamContext& context) { context.writeNoteObject(*note); });
    // Made without initializeNote(), so the comment type checked below has to come from reading.
    core::ComPtr<DrawingItem> read = DrawingItem::create();
    trip.read([&](IStreamContext& context) { context.readNoteObject(*read); });
    EXPECT_EQ(read->getDrawingType(), kCommentDrawing);
    EXPECT_EQ(read->getText(), core::LocalWString(u"#", u"заметка"));

    core::ComPtr<INoteObject> foreign(new core::Object<ForeignNote>());
    trip.write([&](IStreamContext& context) { EXPECT_THROW(context.writeNoteObject(*foreign), core::Exception); });
}

TEST(StreamContextTest, NotesInsideNotesNestAtMostToTheLimit)
{
    // Has to be current before the first note is made, because createNoteObject() needs the
    // drawing-item class it registers.
    test::DrawingProcess process;
    FakeStreamDocument document;
    // Three note objects, each the note of the one before.
    std::vector<core::ComPtr<DrawingItem>> notes{DrawingItem::from(createNoteObject().get())};
    for (int i = 0; i < StreamContext::kMaxNoteDepth; ++i) {
        notes.back()->getContent().setNote(core::LocalWString(u"#", u"note"));
        // Makes the note object for the text just set; its own content then carries the next note,
        // which builds the chain.
        core::ComPtr<INoteObject> inner = ContentRecord::ensureObject(document, notes.back()->getContent());
        notes.push_back(DrawingItem::from(inner.get()));
    }
    test::StreamRoundTrip trip(document);
    // writeNoteObject() counts the note it is given, so a chain of kMaxNoteDepth + 1 notes is one
    // too deep. Calling DrawingItemStream directly leaves the first one uncounted and the rest
    // just fit. Reading follows the same rule: the same bytes load through readListStream() and
    // raise through readNoteObject().
    trip.write([&](IStreamContext& context) { EXPECT_THROW(context.writeNoteObject(*notes[0]), core::ListStreamException); });
    // Written without counting the first, the record reads back only within the limit.
    trip.write([&](IStreamContext& context) { DrawingItemStream::writeListStream(context, *notes[0]); });
    core::ComPtr<DrawingItem> read = DrawingItem::create();
    trip.read([&](IStreamContext& context) { DrawingItemStream::readListStream(context, *read); });
    EXPECT_THROW(trip.read([&](IStreamContext& context) { context.readNoteObject(*read); }), core::ListStreamException);
}

TEST(StreamContextTest, ReadersCreateTheContextThroughTheProcess)
{
    core::ZOKA_Process process;
    process.registerClass({.clsid = StreamContext::kClassId, .creator = StreamContext::creator});
    core::ComPtr<IStreamContext> context = process.createObject<IStreamContext>(StreamContext::kClassId);
    ASSERT_TRUE(context);
    EXPECT_EQ(context->objectId(5), 1u);

    // Under COM aggregation the creator receives the inner object's own IUnknown, and its other
    // interfaces are queried from there. The context made above merely serves as the outer object.
    core::ComPtr<IUnknown> inner;
    core::ComPtr<IUnknown> outer(context.get());
    ASSERT_TRUE(process.createAggregated(StreamContext::kClassId, outer.get(), inner.put()));
    EXPECT_TRUE(core::query<IStreamContext>(inner));
}

}  // namespace
}  // namespace tabra

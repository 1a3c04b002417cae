// The undo history of a document in its list-stream form: written, read into another document
// whose pools differ, and undone there; hostile streams are refused without harm.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Stream.h"
#include "model/DocumentState.h"
#include "model/DocumentTestSupport.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"
#include "model/undo/UndoTestSupport.h"
#include "services/PlatformServices.h"

namespace tabra {
namespace {

// The steps every test replays: each changes document when called with it.
using Change = std::function<void(ITabraDocument&)>;

using test::formatWith;
using test::historyWithRecords;

// Adds the format to the pool of the given document and returns the id it has there. Ids belong to
// one document, so a step has to call this again on each document it is replayed on.
uint64_t pooled(ITabraDocument& document, const CellFormat& format) { return static_cast<uint64_t>(document.addFormat(format)); }

// The list is built on the first call and shared afterwards. The tests index into it and into the
// states it yields, so a fourth step would also change the fixed depth 2 and the states[2] and
// states[3] expected further down.
const std::vector<Change>& changes()
{
    static const std::vector<Change> list = {
        [](ITabraDocument& d) {
            d.setCellContent(0, 0, test::textRecord(u"a", pooled(d, formatWith(kPropIndent, 2))));
            // This cell exists so that the third step has something to remove; undoing that
            // removal has to bring the text back.
            d.setCellContent(2, 1, test::textRecord(u"b"));
        },
        [](ITabraDocument& d) {
            // The format stores a color id and a font id, which are pool ids themselves. Loading
            // it into another document therefore means translating ids inside the format as well
            // as the id of the format.
            CellFormat colored = formatWith(kPropTextColor, static_cast<uint32_t>(d.addColor(core::Color(core::Color::kRgbColor, core::CompositeID(0xFF)))));
            colored.setProperty(kPropFont, static_cast<uint32_t>(d.addFont(core::Font())));
            d.setCellContent(0, 0, test::textRecord(u"c", pooled(d, colored)));
            d.setAreaRowHeight(AreaRef(2, 2, d.getDefaultColumnSet()), false, 72, false);
        },
        [](ITabraDocument& d) {
            // Together with the row height of the step before, this makes the history carry row
            // and column changes next to cell contents.
            d.setAreaColumnWidth(AreaRef::makeColumns(1, 1, d.getDefaultColumnSet()), false, 99);
            d.removeCell(2, 1);
        },
    };
    return list;
}

class UndoHistoryStreamTest : public testing::Test {
protected:
    // Documents made after the platform services have their print settings.
    UndoHistoryStreamTest()
    {
        services::register_platform_services(process.process());
        source = test::newDocument();
    }

    // Runs the changes, each as a step of its own, and keeps the document's state before each.
    std::vector<test::DocumentState> recordSteps(ITabraDocument& document)
    {
        // states[0] is the document before any step and states[i] the document after step i, so
        // three changes give four states. Undoing step i must lead back to states[i - 1].
        std::vector<test::DocumentState> states{test::stateOf(document)};
        uint32_t id = 0;
        for (const Change& change : changes()) {
            document.beginUndoRecord()->begin(++id, nullptr);
            change(document);
            document.getUndoRecorder()->endRecording();
            states.push_back(test::stateOf(document));
        }
        return states;
    }
    // Saves the history to a memory stream and returns its bytes. The rewind is needed because
    // writing leaves the position behind the last byte; the size given to read_all is an upper
    // limit, far above what these histories need.
    static std::vector<uint8_t> historyOf(ITabraDocument& document)
    {
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        document.saveUndoHistory(*stream);
        stream->seek(0, core::SeekOrigin::Begin);
        return core::read_all(*stream, uint64_t{1} << 30);
    }
    // Lets exceptions of the load pass through to the caller, which expectRefused depends on.
    static void load(ITabraDocument& document, std::vector<uint8_t> bytes)
    {
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream(std::move(bytes));
        document.loadUndoHistory(*stream);
    }
    // Expects the load to fail with an exception of the platform's family and to leave no steps.
    void expectRefused(std::vector<uint8_t> bytes)
    {
        // Every call gets a new document, so one refused stream cannot influence the next. The
        // test records no step here, so canUndo or canRedo could be true only through something
        // the failed load left behind.
        core::ComPtr<ITabraDocument> target = test::newDocument();
        target->beginUndoRecord();
        EXPECT_THROW(load(*target, std::move(bytes)), core::Exception);
        EXPECT_FALSE(target->canUndo());
        EXPECT_FALSE(target->canRedo());
    }
    // A valid history of two undo steps and one redo step.
    std::vector<uint8_t> sampleHistory()
    {
        recordSteps(*source);
        source->undo(nullptr);
        return historyOf(*source);
    }

    // Declared before source and therefore destroyed after it: the document goes away while the
    // process object still exists.
    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> source;
};

TEST_F(UndoHistoryStreamTest, AnotherDocumentUndoesAndRedoesTheLoadedSteps)
{
    const std::vector<test::DocumentState> states = recordSteps(*source);
    // Moves the last step to the redo side and puts source in states[2], the state the target has
    // to be in for the loaded steps to fit.
    source->undo(nullptr);
    const std::vector<uint8_t> bytes = historyOf(*source);

    // The target reaches the same state by other means, with pools in another order.
    core::ComPtr<ITabraDocument> target = test::newDocument();
    // These entries take places in the pools before the changes run, so the target's ids differ
    // from those in source. A load that kept the ids of the stream would pick wrong formats, fonts
    // or colors.
    target->addFormat(formatWith(kPropIndent, 9));
    target->addFont(core::Font());
    target->addColor(core::Color(core::Color::kRgbColor, core::CompositeID(0x123456)));
    // Runs the changes with index 0 and 1 only, outside any begun step; the third is left for the
    // loaded redo step to make.
    for (size_t i = 0; i + 1 < changes().size(); ++i) changes()[i](*target);
    // An assertion that stops the test, since the steps are meaningless on any other state. It
    // also relies on stateOf giving equal results for equal contents whose pool ids differ.
    ASSERT_EQ(test::stateOf(*target), states[2]);
    load(*target, bytes);
    EXPECT_EQ(target->getUndoDepth(), 2);
    ASSERT_TRUE(target->canRedo());

    // The redo comes first, so that the loop can then undo all three steps and compare with
    // states[2], states[1] and states[0] in turn.
    target->redo(nullptr);
    EXPECT_EQ(test::stateOf(*target), states[3]);
    for (size_t i = 3; i > 0; --i) {
        target->undo(nullptr);
        EXPECT_EQ(test::stateOf(*target), states[i - 1]) << "after undoing step " << i;
    }
    // Redoes steps 1 to 3 after they were undone here, which checks that undoing a loaded step
    // keeps what is needed to apply it again.
    for (size_t i = 1; i < states.size(); ++i) {
        target->redo(nullptr);
        EXPECT_EQ(test::stateOf(*target), states[i]) << "after redoing step " << i;
    }
}

TEST_F(UndoHistoryStreamTest, ControlDataOfACellTravelsAsAnEmbeddedFile)
{
    // The zero byte in the middle would cut the data to three bytes if it were handled as a
    // terminated string anywhere on the way.
    const std::vector<uint8_t> control = {'c', 't', 'l', 0, 7};
    ContentRecord record = test::textRecord(u"control");
    record.setControl(core::create_memory_stream(control).get());
    // Set before the step begins, so the step holds just the removal. After it, the control data
    // is no longer in the sheet and has to come from the undo record.
    source->setCellContent(1, 1, record);
    source->beginUndoRecord()->begin(1, nullptr);
    source->removeCell(1, 1);

    // The target never had a cell at (1, 1), so whatever the undo puts there was carried by the
    // stream.
    core::ComPtr<ITabraDocument> target = test::newDocument();
    load(*target, historyOf(*source));
    target->undo(nullptr);
    FormatPairView cell;
    ASSERT_TRUE(target->findCell(1, 1, cell));
    core::ComPtr<core::IFile> read = cell.first()->getControl();
    ASSERT_NE(read, nullptr);
    read->seek(0, core::SeekOrigin::Begin);
    EXPECT_EQ(core::read_all(*read, 1 << 10), control);
}

TEST_F(UndoHistoryStreamTest, AHistoryWithPicturesUndoesAndRedoesInAnotherDocument)
{
    // Makes picture holders creatable by their class id, in addition to what the fixture
    // registers, before the first picture is added.
    process.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
    const core::Y4Picture picture = core::Y4Picture::fromBytes({9, 8, 7});
    const uint32_t inSource = test::streamDocumentOf(*source).addPictureFromStream(picture);
    source->beginUndoRecord()->begin(1, nullptr);
    // The format refers to the picture by its index in source, so the load has to bring the
    // picture along and rewrite this property.
    source->setCellContent(0, 0, test::textRecord(u"p", pooled(*source, formatWith(kPropPicIndex, inSource))));
    source->getUndoRecorder()->endRecording();
    // Leaves the step on the redo side, with the cell and its picture reference absent from the
    // document when the history is saved.
    source->undo(nullptr);

    // The target holds another picture where the source holds the step's.
    core::ComPtr<ITabraDocument> target = test::newDocument();
    // Occupies an index in the target first. The step's picture must then get a different one,
    // which pictureOfCell checks with EXPECT_NE.
    test::streamDocumentOf(*target).addPictureFromStream(core::Y4Picture::fromBytes({1}));
    load(*target, historyOf(*source));
    // Follows the cell's format to the picture index and then to the picture. A missing cell gives
    // an empty picture, so the comparison fails instead of the lambda reading a cell that was not
    // found.
    const auto pictureOfCell = [&]() -> core::Y4Picture {
        FormatPairView cell;
        if (!target->findCell(0, 0, cell)) return core::Y4Picture();
        const uint32_t index = target->getFormat(cell.first()->getFormatIndex())->storedValue(kPropPicIndex);
        EXPECT_NE(index, inSource);
        return *target->getPicture(index)->picture();
    };
    // The second round redoes what the first round undid, so it covers the record after use and
    // not just as it was loaded.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        target->redo(nullptr);
        EXPECT_EQ(pictureOfCell(), picture);
        target->undo(nullptr);
        FormatPairView cell;
        EXPECT_FALSE(target->findCell(0, 0, cell));
    }
}

TEST_F(UndoHistoryStreamTest, AnEmptyHistoryReadsBackEmpty)
{
    core::ComPtr<ITabraDocument> target = test::newDocument();
    target->beginUndoRecord();
    // No step was recorded in source, yet saving still has to give a stream that loads without an
    // exception.
    load(*target, historyOf(*source));
    EXPECT_FALSE(target->canUndo());
    EXPECT_FALSE(target->canRedo());
}

TEST_F(UndoHistoryStreamTest, EveryTruncatedHistoryIsRefused)
{
    const std::vector<uint8_t> bytes = sampleHistory();
    // Tries every proper prefix, from no bytes at all up to one byte short. Size 0 is refused too:
    // an empty stream is not the same as a saved empty history.
    for (size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        expectRefused(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)));
    }
}

// One record of a type with a header of kind, applied flag and header type, then items.
std::function<void(core::ListOutStream&)> oneRecord(int32_t type, int32_t kind, int32_t headerType,
                                                    const std::function<void(core::ListOutStream&)>& items = {})
{
    // Captures by copy because the returned function is called after the parameters are gone. The
    // type is written once before the record's list and once in its header, so a case can make the
    // two disagree.
    return [=](core::ListOutStream& out) {
        out.putUInt64(1);
        out.putInt(type);
        out.putBeginOfList();
        out.putBeginOfList();
        out.putInt(kind);
        out.putBool(false);
        out.putInt(headerType);
        out.putEndOfList();
        // An empty std::function tests false; calling it would throw std::bad_function_call.
        if (items) items(out);
        out.putEndOfList();
    };
}

// The items of a one-cell record at (0, 0) whose cell has format id formatId.
void cellItems(core::ListOutStream& out, uint64_t formatId)
{
    // Writes a rectangle from (0, 0) to (0, 0), so a single cell follows. The order of the values
    // is the format the reader expects and has to change together with it.
    AreaRef::makeRect(0, 0, 0, 0, nullptr).writeListItem(out, core::kUUIDNull);
    out.putInt(1);
    out.putBool(false);
    out.putBeginOfList();
    out.putUInt(0);
    out.putUInt64(formatId);
    out.putEndOfList();
    out.putInt(0);
}

// The counterpart of the refused streams: it shows that the layout written by oneRecord and
// cellItems is accepted. Without it, those cases could pass merely because the helpers write
// something unreadable.
TEST_F(UndoHistoryStreamTest, AWellFormedHandMadeHistoryIsRead)
{
    core::ComPtr<ITabraDocument> target = test::newDocument();
    // Format id 1 is accepted here, while formatIdWithoutFormat passes the same arguments with id
    // 2 and must be refused.
    load(*target, historyWithRecords(oneRecord(kRecordAreaContent, kChangeCells, kRecordAreaContent,
                                               [](core::ListOutStream& out) { cellItems(out, 1); }),
                                     1));
    EXPECT_EQ(target->getUndoDepth(), 1);
    target->undo(nullptr);
    FormatPairView cell;
    EXPECT_TRUE(target->findCell(0, 0, cell));
}

// The bytes come from a function, so they are built when the test body runs, after the fixture is
// set up. The name becomes part of the test name and must be unique and made of letters, digits
// and underscores.
struct HostileCase {
    const char* name;
    std::function<std::vector<uint8_t>()> bytes;
};

// Adds the parameter to the fixture, which gives the cases expectRefused. The TEST_F tests of the
// base are not run again for them.
class UndoHistoryHostileTest : public UndoHistoryStreamTest, public testing::WithParamInterface<HostileCase> {};

TEST_P(UndoHistoryHostileTest, IsRefused)
{
    expectRefused(GetParam().bytes());
}

// Each case is meant to break one rule of the form, so that its name tells which check stopped
// working when it fails.
INSTANTIATE_TEST_SUITE_P(
    Streams, UndoHistoryHostileTest,
    testing::Values(
        HostileCase{"negativeStepCount",
                    [] {
                        core::ListOutStream out;
                        out.putBeginOfList();
                        out.putInt(-1);
                        out.putEndOfList();
                        return out.take();
                    }},
        HostileCase{"unknownRecordType", [] { return historyWithRecords(oneRecord(99, kChangeCells, 99)); }},
        HostileCase{"recordTypeZero", [] { return historyWithRecords(oneRecord(0, kChangeCells, 0)); }},
        HostileCase{"recordTypeNotBuilt", [] { return historyWithRecords(oneRecord(kRecordDrawing, 18, kRecordDrawing)); }},
        HostileCase{"headerOfAnotherType", [] { return historyWithRecords(oneRecord(kRecordMarker, 26, kRecordRowFormat)); }},
        HostileCase{"formRevisionTheReaderDoesNotKnow",
                    [] {
                        // Written out by hand because oneRecord ends the header after three values
                        // and this case needs a fourth.
                        return historyWithRecords([](core::ListOutStream& out) {
                            out.putUInt64(1);
                            out.putInt(kRecordMarker);
                            out.putBeginOfList();
                            out.putBeginOfList();
                            out.putInt(26);
                            out.putBool(false);
                            out.putInt(kRecordMarker);
                            out.putInt(1);  // markers have only the first form
                            out.putEndOfList();
                            out.putEndOfList();
                        });
                    }},
        HostileCase{"kindTheRecordDoesNotKeep", [] { return historyWithRecords(oneRecord(kRecordMarker, 11, kRecordMarker)); }},
        HostileCase{"negativeRecordCount",
                    [] { return historyWithRecords([](core::ListOutStream& out) { out.putInt(-3); }); }},
        HostileCase{"formatIdWithoutFormat",
                    [] {
                        return historyWithRecords(oneRecord(kRecordAreaContent, kChangeCells, kRecordAreaContent,
                                                            [](core::ListOutStream& out) { cellItems(out, 2); }),
                                                  1);
                    }},
        HostileCase{"rowFormatOfNoRow",
                    [] {
                        return historyWithRecords(oneRecord(kRecordRowFormat, kChangeRowFormat, kRecordRowFormat,
                                                            [](core::ListOutStream& out) {
                                                                out.putInt(0);
                                                                out.putInt(-2);
                                                                out.putBeginOfList();
                                                                out.putUInt64(0);
                                                                out.putEndOfList();
                                                                out.putInt(0);
                                                            }));
                    }},
        HostileCase{"areaOfManyCells",
                    [] {
                        return historyWithRecords(oneRecord(kRecordAreaContent, kChangeCells, kRecordAreaContent,
                                                            [](core::ListOutStream& out) {
                                                                // Spans rows 0 to 5 where the accepted record has a
                                                                // one-cell rectangle, while the number after it is
                                                                // still 1. The reader must not take such an area for
                                                                // a single cell.
                                                                AreaRef(0, 5, nullptr).writeListItem(out, core::kUUIDNull);
                                                                out.putInt(1);
                                                            }));
                    }},
        HostileCase{"pictureCountWithoutPictures", [] { return historyWithRecords([](core::ListOutStream& out) { out.putUInt64(0); }, 0, 1); }},
        HostileCase{"garbageAfterTheList",
                    [] {
                        // Starts from a complete history without records and appends one byte, so
                        // the reader has to notice that the stream goes on after the closing of
                        // the list.
                        std::vector<uint8_t> bytes = historyWithRecords([](core::ListOutStream& out) { out.putUInt64(0); });
                        bytes.push_back(0x04);
                        return bytes;
                    }}),
    [](const testing::TestParamInfo<HostileCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tabra

// The change records of document settings whose document operations are simple stores: the
// document flags, the print area, the repeated rows and columns, the header and footer, and the
// save-view-settings flag. A document that keeps these settings in members of its own stands in
// for the operations the document class does not carry out yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "model/DocumentTestSupport.h"
#include "model/RecordingAttachedView.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/undo/ChangeRecordFactory.h"
#include "model/undo/DocumentSettingsChangeRecords.h"
#include "model/undo/PageSetupChangeRecords.h"
#include "model/undo/UndoTestSupport.h"

namespace tabra {
namespace {

// Checks that change records of settings swap values with the document: a record takes the
// settings when it is built, the test alters them, and apply puts the recorded values back while
// the record keeps the altered ones. A second apply therefore restores the altered state.
// SettingsDocument holds the settings in plain members, so a test can set and read them without
// going through the records. The fixture's roundTrip writes a record to a list stream and reads it
// into a fresh one against the same document, which shows what the stream form keeps.
class SettingsDocument : public SheetDocument {
public:
    void getPrintArea(AreaRef& out) override { out = printArea; }
    void setPrintArea(const AreaRef& area) override { printArea = area; }
    int32_t getRepeatRowsBegin() override { return repeat[0]; }
    int32_t getRepeatRowsEnd() override { return repeat[1]; }
    int32_t getRepeatColumnsBegin() override { return repeat[2]; }
    int32_t getRepeatColumnsEnd() override { return repeat[3]; }
    void setRepeatRowsBegin(int32_t v) override { repeat[0] = v; }
    void setRepeatRowsEnd(int32_t v) override { repeat[1] = v; }
    void setRepeatColumnsBegin(int32_t v) override { repeat[2] = v; }
    void setRepeatColumnsEnd(int32_t v) override { repeat[3] = v; }
    // Indexes past 2 give the last part. The limit is applied before the narrowing to 32 bits, so
    // 0x100000000 gives part 2 and not part 0.
    ContentRecord& getHeaderPartAt(uint64_t index) override { return getHeaderPart(static_cast<uint32_t>(std::min<uint64_t>(index, 2))); }
    ContentRecord& getFooterPartAt(uint64_t index) override { return getFooterPart(static_cast<uint32_t>(std::min<uint64_t>(index, 2))); }
    void setHeaderPartFromCell(uint64_t index, CellFormatRef& cell) override { takeCell(getHeaderPartAt(index), cell); }
    void setFooterPartFromCell(uint64_t index, CellFormatRef& cell) override { takeCell(getFooterPartAt(index), cell); }
    bool getSaveViewSettings() override { return saveViewSettings; }
    void setSaveViewSettings(bool on) override { saveViewSettings = on; }
    bool getTotalsRight() override { return totalsRight; }
    bool getTotalsBelow() override { return totalsBelow; }
    void setTotalsRight(bool on) override { totalsRight = on; }
    void setTotalsBelow(bool on) override { totalsBelow = on; }
    bool getFixedBackground() override { return fixedBackground; }
    void setFixedBackground(bool on) override { fixedBackground = on; }
    uint32_t getStepDirection() override { return stepDirection; }
    void setStepDirection(uint32_t direction) override { stepDirection = direction; }

    AreaRef printArea;
    // Rows begin, rows end, columns begin, columns end; {1, 2, 3, 4} repeats rows 1 to 2 and
    // columns 3 to 4.
    std::array<int32_t, 4> repeat{};
    bool saveViewSettings = false;
    bool totalsRight = false;
    bool totalsBelow = false;
    bool fixedBackground = false;
    uint32_t stepDirection = 0;

private:
    // The cell has to have an owner, as its record is what gets copied. The format index is
    // replaced after the copy, which would otherwise overwrite it; adding the format here makes
    // the index one of this document.
    void takeCell(ContentRecord& part, CellFormatRef& cell)
    {
        part = *cell.owner();
        part.setFormatIndex(static_cast<uint64_t>(addFormat(cell.format())));
    }
};

class SettingsChangeRecordsTest : public testing::Test {
protected:
    SettingsChangeRecordsTest()
    {
        // Registered before the document is made, so the view class is known by then; the flags
        // test reads the view's calls through RecordingAttachedView::last.
        process.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                         .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                         .categories = {kDocumentExtensionCategory}});
        // The creator is called directly to get a SettingsDocument, which the cast in settings()
        // relies on. EXPECT is used since gtest's fatal assertions cannot stand in a constructor.
        EXPECT_EQ(core::creator_plain_only<SettingsDocument>(nullptr, ITabraDocument::iid, document.putVoid()), S_OK);
    }
    SettingsDocument& settings() { return static_cast<SettingsDocument&>(*document); }
    ChangeRecordRef roundTrip(const ChangeRecord& record)
    {
        core::ListOutStream out;
        const RefPtr<ListOutputStorage> output = makeRef<ListOutputStorage>(out);
        core::ComPtr<StreamContext> writer = createStreamContext();
        writer->attachOutput(output, &settings(), false);
        record.serialize(*writer);
        const std::vector<uint8_t> bytes = out.take();
        core::ListInStream in(bytes.data(), bytes.size());
        const RefPtr<ListInputStorage> input = makeRef<ListInputStorage>(in);
        core::ComPtr<StreamContext> reader = createStreamContext();
        reader->attachInput(input, &settings());
        // Just the type is handed on; kind and content have to come out of the bytes.
        ChangeRecordRef read = createEmptyChangeRecord(record.type(), 0);
        read->deserialize(*reader);
        // Bytes left over would mean that reading and writing disagree on the record's form.
        EXPECT_TRUE(in.atEnd());
        return read;
    }

    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(SettingsChangeRecordsTest, TheDocumentFlagsAreExchangedAndTheViewShowsTheTemplateMode)
{
    settings().totalsBelow = true;
    settings().stepDirection = 2;
    // Building a record only reads the document, so a temporary one serves as a snapshot of all
    // its flags.
    const DocumentFlagsChangeRecord::Flags before = DocumentFlagsChangeRecord(*document).flags();
    DocumentFlagsChangeRecord record(*document);
    settings().totalsBelow = false;
    settings().fixedBackground = true;
    document->setTemplateMode(true);
    document->setTextDirection(1);
    const DocumentFlagsChangeRecord::Flags after = DocumentFlagsChangeRecord(*document).flags();
    record.apply(*document);
    EXPECT_EQ(DocumentFlagsChangeRecord(*document).flags(), before);
    EXPECT_FALSE(document->isTemplateMode());
    EXPECT_EQ(test::RecordingAttachedView::last->calls.back(), "showTemplateMode");
    // One apply turns this to false; the header and footer record below still counts as applied
    // after its single apply.
    EXPECT_FALSE(record.isApplied());
    record.apply(*document);
    EXPECT_EQ(DocumentFlagsChangeRecord(*document).flags(), after);
    // After two applies the record again holds the flags it started with, and these go through the
    // stream.
    EXPECT_EQ(static_cast<const DocumentFlagsChangeRecord&>(*roundTrip(record)).flags(), record.flags());
}

TEST_F(SettingsChangeRecordsTest, ThePrintAreaIsExchangedAndBoundToTheDocument)
{
    settings().printArea = AreaRef(2, 4, document->getDefaultColumnSet());
    PrintAreaChangeRecord record(kChangePrintArea, *document);
    settings().printArea = AreaRef::makeRect(0, 0, 9, 9, document->getDefaultColumnSet());
    record.apply(*document);
    // Compared with an area that has no column set, and still equal: equality of these row areas
    // does not cover the set.
    EXPECT_TRUE(AreaRef::equals(settings().printArea, AreaRef(2, 4, nullptr)));
    EXPECT_TRUE(AreaRef::equals(record.area(), AreaRef::makeRect(0, 0, 9, 9, document->getDefaultColumnSet())));
    const ChangeRecordRef read = roundTrip(record);
    const AreaRef& area = static_cast<const PrintAreaChangeRecord&>(*read).area();
    EXPECT_TRUE(AreaRef::equals(area, record.area()));
    // Hence the separate look at the owner: read back, the area must belong to the document's
    // default set.
    EXPECT_TRUE(area.hasSameOwner(AreaRef::makeRect(0, 0, 0, 0, document->getDefaultColumnSet())));
}

TEST_F(SettingsChangeRecordsTest, TheRepeatedRowsAndColumnsAreExchanged)
{
    settings().repeat = {1, 2, 3, 4};
    RepeatAreaChangeRecord record(kChangeRepeatArea, *document);
    settings().repeat = {5, 6, 7, 8};
    // The document takes 1 to 4 and the record 5 to 8, which the second apply hands back.
    record.apply(*document);
    EXPECT_EQ(settings().repeat, (std::array<int32_t, 4>{1, 2, 3, 4}));
    record.apply(*document);
    EXPECT_EQ(settings().repeat, (std::array<int32_t, 4>{5, 6, 7, 8}));
}

TEST_F(SettingsChangeRecordsTest, ARepeatRecordOfAnUnknownColumnSetReadsBackWithTheDefaultSet)
{
    // Made apart from the document, so the set's id in the stream matches none that the document
    // knows.
    core::ComPtr<ColumnSet> foreign = ColumnSet::create();
    document->setRepeatColumnsColumnSet(foreign);
    RepeatAreaChangeRecord record(kChangeRepeatRowsCleared, *document);
    const ChangeRecordRef read = roundTrip(record);
    // Set once more, so that the default set found below can only be the doing of apply.
    document->setRepeatColumnsColumnSet(foreign);
    read->apply(*document);
    EXPECT_EQ(document->getRepeatColumnsColumnSet(), document->getDefaultColumnSet());
    EXPECT_EQ(read->kind(), kChangeRepeatRowsCleared);
}

TEST_F(SettingsChangeRecordsTest, AllSixHeaderAndFooterPartsComeBack)
{
    const uint64_t bold = static_cast<uint64_t>(document->addFormat([] {
        CellFormat format;
        format.setProperty(kPropHorizontalAlignment, 2);
        return format;
    }()));
    for (uint32_t i = 0; i < 3; ++i) {
        document->getHeaderPartAt(i) = test::textRecord(u"h" + std::u16string(1, char16_t(u'0' + i)), bold);
        document->getFooterPartAt(i) = test::textRecord(u"f" + std::u16string(1, char16_t(u'0' + i)));
    }
    HeaderFooterChangeRecord record(*document);
    // One header is replaced and one footer emptied; the other four must come through the exchange
    // untouched.
    document->getHeaderPartAt(1) = test::textRecord(u"changed");
    document->getFooterPartAt(2) = ContentRecord();
    record.apply(*document);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(document->getHeaderPartAt(i).getLocalString().getString(core::kNeutralLanguageKey),
                  u"h" + std::u16string(1, char16_t(u'0' + i)));
        EXPECT_EQ(document->getHeaderPartAt(i).getFormatIndex(), bold);
        EXPECT_EQ(document->getFooterPartAt(i).getLocalString().getString(core::kNeutralLanguageKey),
                  u"f" + std::u16string(1, char16_t(u'0' + i)));
    }
    EXPECT_EQ(record.headerPart(1).getLocalString().getString(core::kNeutralLanguageKey), u"changed");
    EXPECT_TRUE(record.isApplied());
    const ChangeRecordRef read = roundTrip(record);
    EXPECT_EQ(static_cast<const HeaderFooterChangeRecord&>(*read).footerPart(0).getLocalString(),
              record.footerPart(0).getLocalString());
}

TEST_F(SettingsChangeRecordsTest, TheSaveViewSettingsFlagIsExchanged)
{
    settings().saveViewSettings = true;
    SaveViewSettingsChangeRecord record(*document);
    settings().saveViewSettings = false;
    // The document gets true and the record keeps false, which is then what the stream carries.
    record.apply(*document);
    EXPECT_TRUE(settings().saveViewSettings);
    EXPECT_FALSE(record.saveViewSettings());
    EXPECT_FALSE(static_cast<const SaveViewSettingsChangeRecord&>(*roundTrip(record)).saveViewSettings());
}

}  // namespace
}  // namespace tabra

// Undoing print settings: every setting a script can change comes back, also through a saved
// undo history, and a history written before the record held the printer name, the print
// accuracy and the first page number still reads and leaves those three as they are.
#include <gtest/gtest.h>

#include <vector>

#include "core/Numeric.h"
#include "core/Stream.h"
#include "model/DocumentTestSupport.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/undo/ChangeRecordFactory.h"
#include "model/undo/PageSetupChangeRecords.h"
#include "model/undo/UndoTestSupport.h"
#include "services/PlatformServices.h"

namespace tabra {
namespace {

core::Value number(int32_t n) { return core::Value(core::Numeric(n)); }

struct SettingCase {
    const char* name;
    int32_t setting;
    core::Value before;
    core::Value after;
};

const SettingCase kSettingCases[] = {
    {"printerName", kPrintPrinterName, core::Value(u"Office"), core::Value(u"Basement")},
    {"printerNameFromNone", kPrintPrinterName, core::Value(), core::Value(u"Basement")},
    {"printAccuracy", kPrintAccuracy, number(1), number(2)},
    {"firstPageNumber", kPrintFirstPageNumber, number(3), number(17)},
};

class PrintSettingsUndoTest : public testing::Test {
protected:
    // Documents made after the platform services have their print settings.
    PrintSettingsUndoTest()
    {
        services::register_platform_services(process.process());
        document = test::newDocument();
    }

    core::Value setting(ITabraDocument& of, int32_t index)
    {
        core::Value value;
        return of.getPrintSetting(value, index);
    }
    // One undo step that changes the setting as a script does: recorded, then set.
    void changeInAStep(int32_t index, const core::Value& value)
    {
        document->beginUndoRecord()->begin(1, nullptr);
        document->getUndoRecorder()->recordObjectChange(kChangePrintSettings, nullptr);
        document->setPrintSetting(index, value);
        document->getUndoRecorder()->endRecording();
    }
    static std::vector<uint8_t> historyOf(ITabraDocument& of)
    {
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        of.saveUndoHistory(*stream);
        stream->seek(0, core::SeekOrigin::Begin);
        return core::read_all(*stream, uint64_t{1} << 30);
    }
    static void load(ITabraDocument& into, std::vector<uint8_t> bytes)
    {
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream(std::move(bytes));
        into.loadUndoHistory(*stream);
    }

    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(PrintSettingsUndoTest, EachSettingIsUndoneAndRedone)
{
    for (const SettingCase& c : kSettingCases) {
        SCOPED_TRACE(c.name);
        document->setPrintSetting(c.setting, c.before);
        changeInAStep(c.setting, c.after);
        document->undo(nullptr);
        EXPECT_TRUE(setting(*document, c.setting).equals(c.before));
        document->redo(nullptr);
        EXPECT_TRUE(setting(*document, c.setting).equals(c.after));
    }
}

TEST_F(PrintSettingsUndoTest, EachSettingIsUndoneThroughASavedHistory)
{
    for (const SettingCase& c : kSettingCases) {
        SCOPED_TRACE(c.name);
        document->setPrintSetting(c.setting, c.before);
        changeInAStep(c.setting, c.after);
        core::ComPtr<ITabraDocument> target = test::newDocument();
        target->setPrintSetting(c.setting, c.after);
        load(*target, historyOf(*document));
        target->undo(nullptr);
        EXPECT_TRUE(setting(*target, c.setting).equals(c.before));
        target->redo(nullptr);
        EXPECT_TRUE(setting(*target, c.setting).equals(c.after));
    }
}

// The first form: a header without a revision and 20 slots, slot 6 the top margin.
void firstFormRecord(core::ListOutStream& out)
{
    out.putUInt64(1);
    out.putInt(kRecordPrintSettings);
    out.putBeginOfList();
    out.putInt(kChangePrintSettings);
    out.putBool(false);
    out.putInt(kRecordPrintSettings);
    out.putEndOfList();
    for (size_t slot = 0; slot < PrintSettingsChangeRecord::kFirstFormSlotCount; ++slot) {
        const int32_t index = PrintSettingsChangeRecord::settingOfSlot(slot);
        core::GenericValue(index == kPrintTopMargin ? number(1500) : core::Value()).serialize(out);
    }
}

TEST_F(PrintSettingsUndoTest, AHistoryOfTheFirstFormLeavesTheNewerSettingsAsTheyAre)
{
    const std::vector<SettingCase> kept = {kSettingCases[0], kSettingCases[2], kSettingCases[3]};
    for (const SettingCase& c : kept) document->setPrintSetting(c.setting, c.after);
    document->setPrintSetting(kPrintTopMargin, number(900));
    load(*document, test::historyWithRecords(firstFormRecord));

    document->undo(nullptr);
    EXPECT_TRUE(setting(*document, kPrintTopMargin).equals(number(1500)));
    for (const SettingCase& c : kept) EXPECT_TRUE(setting(*document, c.setting).equals(c.after)) << c.name;
    document->redo(nullptr);
    EXPECT_TRUE(setting(*document, kPrintTopMargin).equals(number(900)));
    for (const SettingCase& c : kept) EXPECT_TRUE(setting(*document, c.setting).equals(c.after)) << c.name;

    // Once applied, the record holds all the settings: changing the three and undoing again
    // brings them back.
    for (const SettingCase& c : kept) document->setPrintSetting(c.setting, c.before);
    document->undo(nullptr);
    for (const SettingCase& c : kept) EXPECT_TRUE(setting(*document, c.setting).equals(c.after)) << c.name;
}

TEST_F(PrintSettingsUndoTest, AFirstFormHistorySavedBeforeItIsUndoneKeepsItsForm)
{
    load(*document, test::historyWithRecords(firstFormRecord));
    const std::vector<uint8_t> again = historyOf(*document);

    // Read once more, the three newer settings are still left alone.
    core::ComPtr<ITabraDocument> target = test::newDocument();
    target->setPrintSetting(kPrintPrinterName, core::Value(u"Office"));
    load(*target, again);
    target->undo(nullptr);
    EXPECT_TRUE(setting(*target, kPrintPrinterName).equals(core::Value(u"Office")));
    EXPECT_TRUE(setting(*target, kPrintTopMargin).equals(number(1500)));
}

}  // namespace
}  // namespace tabra

// SpreadsheetDocumentPrintSettings: created by scripts under both names, copied into an object
// that shares nothing with its source, compared with unset settings counting as their initial
// values (the printer, paper and paper source left out), stored in list streams (a setting the
// object holds keeps its value on loading), and the class of every document's print settings.
#include <gtest/gtest.h>

#include "component/ComponentProcess.h"
#include "component/printsettings/SpreadsheetDocumentPrintSettings.h"
#include "core/ListStream.h"
#include "core/Numeric.h"
#include "core/PeerEquality.h"
#include "core/SettingsStorage.h"
#include "core/TempFiles.h"
#include "layout/services/PrintSettingsStore.h"
#include "core/Value.h"
#include "model/document/SheetDocument.h"
#include "model/interface/ICloneable.h"
#include "support/ScriptRun.h"

namespace tabra {
namespace {

core::Value number(int32_t n) { return core::Value(core::Numeric(n)); }
core::Value text(const char16_t* s)
{
    core::Value value;
    value.setString(s);
    return value;
}

class PrintSettingsObjectTest : public testing::ComponentProcessTest {
protected:
    // Every call makes a separate object through the process, by class identifier, the way a
    // component asks for one.
    core::ComPtr<core::IPrintSettings> newSettings()
    {
        return process.createObject<core::IPrintSettings>(SpreadsheetDocumentPrintSettings::kClassId);
    }
    // The first object is asked about the second, so the answer could depend on the order. The
    // comparison test therefore calls this both ways round.
    bool equal(core::IPrintSettings& a, core::IPrintSettings& b)
    {
        return core::query<core::IPeerEquality>(&a)->isEqualTo(&b, 0, 0);
    }
};

TEST_F(PrintSettingsObjectTest, ScriptsCreateItUnderEitherName)
{
    // The two scripts differ in the type name alone. Their output shows that the line with the
    // creation did not stop the script.
    EXPECT_EQ(test::runScript(process, "s = new SpreadsheetDocumentPrintSettings\nprint \"made\"\n"), "made\n");
    EXPECT_EQ(test::runScript(process, "s = new НастройкиПечатиТабличногоДокумента\nprint \"made\"\n"), "made\n");
}

TEST_F(PrintSettingsObjectTest, ItIsAScriptValueOfItsTypeAndTheClassOfADocumentsSettings)
{
    core::ComPtr<core::IPrintSettings> settings = newSettings();
    ASSERT_TRUE(settings);
    core::ComPtr<core::IValue> value = core::query<core::IValue>(settings.get());
    ASSERT_TRUE(value);
    // The type a script sees is pinned to a fixed identifier, so a change of it would be noticed
    // here.
    EXPECT_EQ(*value->getTypeGuid(), core::guid("{3646265F-919A-4293-9FBD-C64C4A00095C}"));

    core::ComPtr<ITabraDocument> document = process.createObject<ITabraDocument>(kDocumentClassId);
    core::ComPtr<core::IPrintSettings> ofDocument = document->getPrintSettings();
    ASSERT_TRUE(ofDocument);
    // Being cloneable serves as the mark of the class: the document must give out settings that
    // can be copied like the ones a script creates.
    EXPECT_TRUE(core::query<ICloneable>(ofDocument.get()));
}

TEST_F(PrintSettingsObjectTest, ACopySharesNothingWithItsSource)
{
    core::ComPtr<core::IPrintSettings> source = newSettings();
    // The value 80 is followed through the test: the copy starts with it, the copy is then changed
    // to 90, and the source must still say 80.
    source->setValue(2, number(80));
    core::ComPtr<IUnknown> copied = core::query<ICloneable>(source.get())->clone();
    core::ComPtr<core::IPrintSettings> copy = core::query<core::IPrintSettings>(copied.get());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->getValue(2).equals(number(80)));
    copy->setValue(2, number(90));
    EXPECT_TRUE(source->getValue(2).equals(number(80)));
    // The copy must be a script value like its source, not merely a store of settings.
    EXPECT_TRUE(core::query<core::IValue>(copied.get()));
}

TEST_F(PrintSettingsObjectTest, ComparisonLeavesOutPrinterPaperAndSourceAndTakesUnsetAsInitial)
{
    // The equal cases have two different reasons. Settings 14, 0 and 15 are left out of the
    // comparison whatever they hold, while 2 at 100, 21 at 1 and 6 at 1000 hold just what an unset
    // setting counts as. So 2 at 99 makes a difference and 2 at 100 does not.
    const struct Case {
        int32_t number;
        core::Value value;
        bool equal;
    } cases[] = {
        {14, text(u"printer"), true}, {0, number(9), true},      {15, text(u"tray"), true},
        {2, number(100), true},       {2, number(99), false},    {21, number(1), true},
        {1, number(2), false},        {6, number(1000), true},   {17, number(300), false},
    };
    for (const Case& c : cases) {
        // A new pair for every case keeps the settings of earlier cases out, so one setting at
        // most can make the two objects differ.
        core::ComPtr<core::IPrintSettings> plain = newSettings();
        core::ComPtr<core::IPrintSettings> changed = newSettings();
        changed->setValue(c.number, c.value);
        EXPECT_EQ(equal(*plain, *changed), c.equal) << c.number;
        EXPECT_EQ(equal(*changed, *plain), c.equal) << c.number;
        // Scripts compare through IValue, and that path has to give the same answer as the two
        // peer comparisons above.
        EXPECT_EQ(core::query<core::IValue>(plain.get())->isEqual(core::query<core::IValue>(changed.get()).get()), c.equal)
            << c.number;
    }
    // An object without print settings is never equal, and its missing store is not used.
    core::ComPtr<ITabraDocument> document = process.createObject<ITabraDocument>(kDocumentClassId);
    EXPECT_FALSE(core::query<core::IPeerEquality>(newSettings().get())->isEqualTo(document.get(), 0, 0));
}

TEST_F(PrintSettingsObjectTest, TheListStreamFormKeepsTheSettingsAndLoadingKeepsWhatTheObjectHolds)
{
    core::ComPtr<core::IPrintSettings> source = newSettings();
    source->setValue(4, number(3));
    source->setValue(14, text(u"printer"));
    core::ListOutStream out;
    core::query<core::IListStreamPersist>(source.get())->persistSave(out, false);

    core::ComPtr<core::IPrintSettings> target = newSettings();
    // Setting 4 is held by both sides with different values, 7 here and 3 in the stream, while
    // setting 14 is in the stream alone. After loading, 4 is still 7 and 14 has been filled in as
    // "printer".
    target->setValue(4, number(7));
    core::ListInStream in(out.data());
    core::query<core::IListStreamPersist>(target.get())->loadFromListStream(in);
    EXPECT_TRUE(target->getValue(4).equals(number(7)));
    EXPECT_TRUE(target->getValue(14).equals(text(u"printer")));
    // The identifier given for storing is the class's own, so a reader that creates objects by it
    // gets this class again.
    EXPECT_EQ(core::query<core::IListStreamPersist>(target.get())->getPersistClassId(), SpreadsheetDocumentPrintSettings::kClassId);
}

TEST_F(PrintSettingsObjectTest, AnObjectValueInTheListStreamIsNeverMadeFromItsClassIdentifier)
{
    // One setting whose value names the print-settings class itself as an object.
    core::ListOutStream out;
    // The stream is built by hand in the layout loading expects: a leading 0, the count 1, the
    // setting's index 5, and then its value as an inner list of type code and class identifier.
    out.putBeginOfList();
    out.putInt(0);
    out.putUInt64(1);
    out.putInt(5);
    out.putBeginOfList();
    out.putInt(static_cast<int32_t>(core::TypeCode::Object));
    // The identifier names a class this process is able to create, as newSettings does. An
    // undefined result therefore means that loading declined to make the object, not that the
    // class was unknown.
    out.putGUID(SpreadsheetDocumentPrintSettings::kClassId);
    out.putEndOfList();
    out.putEndOfList();
    core::ComPtr<core::IPrintSettings> target = newSettings();
    core::ListInStream in(out.data());
    core::query<core::IListStreamPersist>(target.get())->loadFromListStream(in);
    // Such a value is passed over without an error: loading returns and the setting reads as if it
    // had never been stored.
    EXPECT_TRUE(target->getValue(5).isUndefined());
}

// Runs with a settings storage over a folder of its own in place of the services the base would
// register, so stored settings stay within one test.
class StoredPrintSettingsObjectTest : public PrintSettingsObjectTest {
protected:
    void registerServices() override
    {
        process.registerService(core::kSettingsStorageServiceId, core::create_settings_storage(storeFolder.path()).get());
    }
    // As a member it is constructed before the test is set up, so its path is ready when
    // registerServices asks for it.
    core::TempFolder storeFolder;
};

TEST_F(StoredPrintSettingsObjectTest, TheSettingsStorageKeepsItWithItsSettingsUntilTheProcessEnds)
{
    core::ComPtr<core::IPrintSettings> settings = newSettings();
    settings->setValue(2, number(75));
    settings->setValue(14, text(u"Office printer"));
    // What is stored goes under a name and is read back by that name in the same process.
    storePrintSettingsUnder(u"Invoice", settings.get());
    core::ComPtr<core::IPrintSettings> read = loadStoredPrintSettings(u"Invoice");
    ASSERT_TRUE(read);
    // The object read back must be of the full class and not a bare list of values; being
    // cloneable is the sign of that, as with a document's settings.
    EXPECT_TRUE(core::query<ICloneable>(read.get()));
    EXPECT_TRUE(read->getValue(2).equals(number(75)));
    EXPECT_TRUE(read->getValue(14).equals(text(u"Office printer")));
}

}  // namespace
}  // namespace tabra

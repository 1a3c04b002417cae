// List streams of earlier versions, built item by item from the stream layout: from 1.0.27 on
// they read, with what each version lacks left as a new document has it; older ones are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/ListStreamPersist.h"
#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/PeerOracle.h"
#include "model/RichDocument.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"

namespace tabra {
namespace {

const core::Color kGroupBack(10, 20, 30);
const core::Color kGroupText(40, 50, 60);

// A content record without a list of its own (before 8.0.0): the property bits, the format id and,
// with a text, the text.
void putRecord(core::ListOutStream& out, const std::u16string& text)
{
    out.putUInt(text.empty() ? 0 : 1u << ContentRecord::kText);
    out.putUInt64(0);
    if (!text.empty()) core::LocalWString(core::kNeutralLanguageKey, text).serialize(out);
}

void putEmptyCountedList(core::ListOutStream& out)
{
    out.putBeginOfList();
    out.putUInt64(0);
    out.putEndOfList();
}

// The stream of a document with the text "old" in row 2, column 1 of 3 used rows and 5 columns,
// written as a writer of the version did; its group and header colours kGroupBack and kGroupText
// where the version carries them.
std::vector<uint8_t> oldStream(const FormatVersion& v)
{
    const bool colorIds = v >= FormatVersion{1, 0, 30};
    core::ListOutStream out;
    out.putBeginOfList();
    for (uint16_t word : {v.versionMajor, v.versionMinor, v.revision}) out.putUShort(word);
    test::newDocument()->getLanguageSettings()->serialize(out);
    out.putUInt64(0);  // the default format inline: no properties
    out.putBeginOfList();  // line pool
    out.putUInt(0);
    out.putEndOfList();
    out.putBool(false);  // no background picture
    for (int part = 0; part < 6; ++part) putRecord(out, part == 0 ? u"header" : u"");
    out.putBool(false);  // template mode
    out.putInt(2);       // step direction
    out.putUInt64(1);    // rows
    out.putInt(2);
    out.putUInt64(0);
    out.putUInt64(1);
    out.putInt(1);
    putRecord(out, u"old");
    out.putBeginOfList();  // default column set
    out.putLong(5);
    out.putUInt64(0);
    out.putGUID(core::kUUIDNull);
    out.putInt(0);
    out.putEndOfList();
    out.putInt(3);        // used rows
    out.putUInt64(0);     // column sets
    out.putUInt64(0);     // row column sets
    out.putULong(0);      // highest drawing id
    out.putUInt64(0);     // drawings
    out.putUInt64(0);     // row groups
    out.putUInt64(0);     // column groups
    out.putUInt64(0);     // vertical page breaks
    out.putInt(0);        // horizontal page breaks
    for (int merges = 0; merges < 3; ++merges) putEmptyCountedList(out);
    out.putBeginOfList();  // named areas
    out.putUInt(0);
    out.putEndOfList();
    out.putString(u"");    // print settings name
    // The print settings write themselves.
    core::query<core::IListStreamPersist>(test::newDocument()->getPrintSettings().get())->persistSave(out, false);
    AreaRef printArea;  // as a new document has it
    test::newDocument()->getPrintArea(printArea);
    printArea.writeListItem(out, core::kUUIDNull);
    for (int bound = 0; bound < 4; ++bound) out.putLong(0);  // repeated rows and columns
    out.putBool(false);
    out.putUInt64(0);  // bound ranges
    if (colorIds)
        for (int id : {0, 1, 0, 1}) out.putInt(id);
    out.putInt(0);  // formats
    for (int dictionary = 0; dictionary < 4; ++dictionary) out.putUInt64(0);
    if (colorIds) {
        out.putUInt64(2);
        core::to_stream(out, kGroupBack);
        core::to_stream(out, kGroupText);
    }
    out.putUInt64(0);  // pictures
    if (!colorIds && v >= FormatVersion{1, 0, 28})
        for (const core::Color& color : {kGroupBack, kGroupText, kGroupBack, kGroupText}) core::to_stream(out, color);
    if (v >= FormatVersion{1, 0, 29}) out.putBool(false);  // no view settings saved
    if (v >= FormatVersion{8, 0, 0}) out.putUInt64(0);     // embedded tables
    out.putEndOfList();
    return out.take();
}

void load(ITabraDocument& document, const std::vector<uint8_t>& bytes)
{
    core::ListInStream in(bytes.data(), bytes.size());
    core::query<core::IListStreamPersist>(&document)->loadFromListStream(in);
    EXPECT_TRUE(in.atEnd());
}

class SheetDocumentListStreamOldVersionsTest : public testing::Test {
protected:
    test::RichDocumentProcess process_;
};

TEST_F(SheetDocumentListStreamOldVersionsTest, StreamsFrom1_0_27OnReadWithWhatTheyCarry)
{
    struct Case {
        FormatVersion version;
        bool groupColors;  // carried, as colours or as ids
        bool header;       // the parts are applied
    };
    const Case cases[] = {
        {{1, 0, 27}, false, false}, {{1, 0, 28}, true, false}, {{1, 0, 29}, true, false},
        {{1, 0, 30}, true, true},   {{7, 9, 9}, true, true},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.version.versionMinor) + "." + std::to_string(c.version.revision);
        const core::ComPtr<ITabraDocument> read = test::newDocument();
        load(*read, oldStream(c.version));

        const core::ComPtr<ITabraDocument> expected = test::newDocument();
        ContentRecord content;
        content.setText(core::LocalWString(core::kNeutralLanguageKey, u"old"));
        expected->setCellContent(2, 1, content);
        expected->getDefaultColumnSet()->setColumnCount(5);
        expected->setUsedRowCount(3);
        // The stream's default format has no properties.
        dynamic_cast<SheetDocument&>(*expected).setDefaultFormat(CellFormat());
        if (c.header) expected->getHeaderPart(0).setText(core::LocalWString(core::kNeutralLanguageKey, u"header"));
        EXPECT_TRUE(test::areEqualPeers(*expected, *read)) << name;
        EXPECT_EQ(read->getFormatVersion(), kCurrentFormatVersion) << name;
        EXPECT_EQ(read->getGroupsBackColor() == kGroupBack && read->getHeadersColor() == kGroupText, c.groupColors) << name;
        const std::u16string header = read->getHeaderPart(0).getLocalString().getString(core::kNeutralLanguageKey);
        EXPECT_EQ(header, c.header ? u"header" : u"") << name;
    }
}

TEST_F(SheetDocumentListStreamOldVersionsTest, StreamsBefore1_0_27AreRefusedAndChangeNothing)
{
    const core::ComPtr<ITabraDocument> target = test::newDocument();
    ContentRecord content;
    content.setText(core::LocalWString(core::kNeutralLanguageKey, u"kept"));
    target->setCellContent(0, 0, content);
    for (const FormatVersion version : {FormatVersion{1, 0, 26}, FormatVersion{1, 0, 0}, FormatVersion{0, 0, 8}}) {
        try {
            load(*target, oldStream(version));
            ADD_FAILURE() << "read";
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
            EXPECT_NE(e.text().find(u"before version 1.0.27 cannot be read"), std::u16string::npos);
        }
        FormatPairView cell;
        ASSERT_TRUE(target->findCell(0, 0, cell));
        EXPECT_EQ(cell.first()->getLocalString().getString(core::kNeutralLanguageKey), u"kept");
    }
}

}  // namespace
}  // namespace tabra

// The legacy font tables the native writer builds from the font pool: legacy heights, the
// defaults of fonts that leave attributes unset, and the face records that fonts share.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/CoreServices.h"
#include "core/Settings.h"
#include "model/DocumentTestSupport.h"

namespace tabra {
namespace {

// Builds the legacy font tables from fonts added to a document and checks both results. Each pool
// font gets a reference at its own position, holding height, weight, italic and underline, and
// that reference points to a face record holding the rest. Fonts that differ only in the
// reference's part share a record. A test adds its fonts first and then calls build(), since the
// tables reflect the pool at that moment; recordOf() follows a reference to its record.
class SheetDocumentLegacyTablesTest : public testing::Test {
protected:
    void SetUp() override
    {
        core::register_core_services(process.process());
        // With this code page, character sets 0 and 1 are expected to come out as 204, and face
        // names as windows-1251 bytes.
        core::settings().setSystemCodePage("windows-1251");
        document = test::newDocument();
    }
    void TearDown() override
    {
        // The document goes before the settings are reset, so it never outlives the configuration
        // it was made under. The reset keeps the code page from reaching other tests.
        document.reset();
        core::settings().resetToInitial();
    }

    // Builds the tables into the document's own.
    void build()
    {
        auto* tabra = dynamic_cast<SheetDocument*>(document.get());
        ASSERT_NE(tabra, nullptr);
        tabra->buildLegacyFontTable(document->getLegacyFontTable(), document->getLegacyFontRefs());
    }
    const LOGFONTA& recordOf(size_t font)
    {
        return document->getLegacyFontTable().at(static_cast<size_t>(document->getLegacyFontRefs().at(font).fontIndex));
    }

    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document;
};

core::Font logicalFont(int32_t height, const char16_t* face = u"Tahoma", uint8_t charSet = 0)
{
    core::Font font;
    font.logFont().height = height;
    font.logFont().charSet = charSet;
    font.setFaceName(face);
    return font;
}

TEST_F(SheetDocumentLegacyTablesTest, FontsBecomeLegacyHeightsFacesAndCharacterSets)
{
    // Height 150 and Verdana are stored but not marked as set, so the table must ignore them and
    // use the defaults, -32 and Arial. Marking them, as partlySet does, yields -60 and Verdana.
    core::Font unset = logicalFont(150, u"Verdana", 1);
    unset.setKind(core::kRelativeFont);
    unset.setAttributeMask(core::kFontWeight | core::kFontItalic);
    core::Font partlySet = unset;
    partlySet.setAttributeMask(core::kFontHeight | core::kFontFaceName);
    core::Font style;  // resolved into the standard style's default font
    style.setKind(core::kStyleFont);
    style.setAttributeMask(0);

    struct Case {
        core::Font font;
        int32_t height;
        const char* face;
        uint8_t charSet;
    };
    // Positive heights are scaled by 0.4 and negated, so 100 becomes -40; negative heights and 0
    // pass through unchanged.
    const Case cases[] = {
        {logicalFont(100), -40, "Tahoma", 204},
        {logicalFont(-13, u"Tahoma", 238), -13, "Tahoma", 238},
        {logicalFont(0), 0, "Tahoma", 204},
        {unset, -32, "Arial", 204},
        {partlySet, -60, "Verdana", 204},
        {style, -40, "Arial", 204},
        // The face in the system code page (windows-1251), as Python's cp1251 codec gives it.
        {logicalFont(100, u"\u0422\u0430\u0445\u043E\u043C\u0430"), -40, "\xD2\xE0\xF5\xEE\xEC\xE0", 204},
    };
    for (const Case& c : cases) document->addFont(c.font);
    build();
    ASSERT_EQ(document->getLegacyFontRefs().size(), document->getFonts().size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Case i is looked up at pool position i, so the cases must be the first fonts in the
        // pool, in this order.
        const LegacyFontRef& ref = document->getLegacyFontRefs()[i];
        const LOGFONTA& record = recordOf(i);
        EXPECT_EQ(ref.height, cases[i].height);
        EXPECT_STREQ(record.lfFaceName, cases[i].face);
        EXPECT_EQ(record.lfCharSet, cases[i].charSet);
        // The record leaves height, weight, italic and underline to the reference.
        EXPECT_EQ(record.lfHeight, 0);
        EXPECT_EQ(record.lfWeight, 0);
        EXPECT_EQ(record.lfItalic, 0);
        EXPECT_EQ(record.lfUnderline, 0);
    }
}

TEST_F(SheetDocumentLegacyTablesTest, FontsDifferingOnlyInWhatTheReferenceHoldsShareOneRecord)
{
    core::Font base = logicalFont(100);
    core::Font taller = logicalFont(240);
    core::Font bold = base;
    // The reference keeps whole hundreds, so 750 is stored as 7.
    bold.logFont().weight = 750;
    core::Font italicUnderlined = base;
    // Values other than 0 and 1 show that the flags are reduced to 1.
    italicUnderlined.logFont().italic = 2;
    italicUnderlined.logFont().underline = 9;
    // A character set of 0 is the legacy character set, so these two share a record as well.
    core::Font cyrillic = logicalFont(100, u"Tahoma", 204);
    core::Font otherFace = logicalFont(100, u"Courier New");
    core::Font struckOut = base;
    // Strike-out has no place in the reference, so it forces a record of its own.
    struckOut.logFont().strikeOut = 1;
    for (const core::Font& font : {base, taller, bold, italicUnderlined, cyrillic, otherFace, struckOut})
        document->addFont(font);
    build();

    const LegacyFontRefs& refs = document->getLegacyFontRefs();
    ASSERT_EQ(refs.size(), 7u);
    EXPECT_EQ(document->getLegacyFontTable().size(), 3u);
    // The first five fonts share a record; the other face and the struck-out font add one each, in
    // pool order, making three.
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(refs[i].fontIndex, refs[0].fontIndex) << i;
    EXPECT_EQ(refs[5].fontIndex, 1);
    EXPECT_EQ(refs[6].fontIndex, 2);
    EXPECT_EQ(refs[1].height, -96);
    EXPECT_EQ(refs[2].weightHundreds, 7);
    EXPECT_EQ(refs[0].weightHundreds, 4);
    EXPECT_EQ(refs[3].italic, 1);
    EXPECT_EQ(refs[3].underline, 1);
    EXPECT_EQ(refs[0].italic, 0);
    EXPECT_EQ(refs[6].padding[0] | refs[6].padding[1], 0);

    // Building again starts from empty tables.
    build();
    // Appending to the old tables would give 6 records and 14 references.
    EXPECT_EQ(document->getLegacyFontTable().size(), 3u);
    EXPECT_EQ(document->getLegacyFontRefs().size(), 7u);
}

TEST_F(SheetDocumentLegacyTablesTest, LongFaceNamesAreCutWithATerminatingZero)
{
    // Forty letters exceed the 32-byte face field, so 31 remain and the last byte is the
    // terminator.
    const std::u16string longFace(40, u'W');
    document->addFont(logicalFont(100, longFace.c_str()));
    build();
    const LOGFONTA& record = recordOf(0);
    EXPECT_EQ(std::strlen(record.lfFaceName), LF_FACESIZE - 1);
    EXPECT_EQ(record.lfFaceName[LF_FACESIZE - 1], '\0');
    EXPECT_EQ(std::string(record.lfFaceName), std::string(LF_FACESIZE - 1, 'W'));
}

}  // namespace
}  // namespace tabra

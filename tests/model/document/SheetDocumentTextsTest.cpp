// Texts read and written in the document's language, the text a cell shows, formatted texts and
// the change of the current language.
#include <gtest/gtest.h>

#include <string>

#include "core/FormattedString.h"
#include "core/TypeIds.h"
#include "model/document/TextTestDocument.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

// Gives each test a fresh TextTestDocument, whose public fields let a test choose the language
// code and read back what the document asked to have redrawn or resized.
class SheetDocumentTextsTest : public testing::Test {
protected:
    std::u16string read(const core::LocalWString& text)
    {
        // The buffer starts with leftover text, so a read that finds no language has to deliver an
        // empty string and cannot pass by leaving the buffer alone.
        std::u16string out = u"stale";
        return document.getLocalText(out, text);
    }
    void listLanguages(std::initializer_list<const char16_t*> ids)
    {
        LanguageList languages;
        // One id fills all three parts of a language entry, since these tests tell languages apart
        // by id alone.
        for (const char16_t* id : ids) languages.push_back({id, id, id});
        document.getLanguageSettings()->setLanguages(languages);
    }
    int32_t addFormat(std::initializer_list<std::pair<int, uint32_t>> properties)
    {
        CellFormat format;
        for (const auto& [property, value] : properties) format.setProperty(property, value);
        // The returned index is what records take in setFormatIndex, after a cast to the unsigned
        // type used there.
        return document.addFormat(format);
    }

    // Member order matters: the platform version is set before the document is created, and the
    // handle is destroyed before the version object. The reference below points into the handle,
    // so it must be declared after it.
    test::PlatformVersion version{80316};
    test::TextDocumentHandle handle = test::newTextDocument();
    test::TextTestDocument& document = *handle.document;
};

TEST_F(SheetDocumentTextsTest, ReadsTheLanguageCodeAloneOrTheCurrentThenTheDefaultLanguage)
{
    core::LocalWString onlyCurrent(u"en", u"current");
    core::LocalWString onlyDefault(u"de", u"default");
    core::LocalWString onlyEmptyKey(u"", u"parameter");
    document.getCurrentLanguage() = u"en";
    document.getLanguageSettings()->setDefaultLanguage(u"de");
    // The current language en is tried first. The text with de alone is found through the default
    // language, and a text stored under the empty key is still returned when neither language is
    // present.
    EXPECT_EQ(read(onlyCurrent), u"current");
    EXPECT_EQ(read(onlyDefault), u"default");
    EXPECT_EQ(read(onlyEmptyKey), u"parameter");

    document.languageCode = u"fr";
    document.withLanguageCode = true;
    // With the language code switched on there is no fallback: fr is looked up alone, so both
    // texts read as empty although the current and default languages are still en and de.
    EXPECT_EQ(read(onlyCurrent), u"");
    EXPECT_EQ(read(onlyDefault), u"");
    // The stored key FR is found for the code fr, so language keys are matched without regard to
    // case.
    EXPECT_EQ(read(core::LocalWString(u"FR", u"code")), u"code");
}

TEST_F(SheetDocumentTextsTest, WritesUnderTheLanguageCodeFromVersion80307)
{
    document.getCurrentLanguage() = u"en";
    document.languageCode = u"fr";
    document.withLanguageCode = true;
    // The two versions sit on either side of the boundary: 80306 still writes under the current
    // language en, 80307 writes under the language code fr. Document and settings stay the same in
    // both passes.
    const std::pair<int32_t, const char16_t*> cases[] = {{80306, u"en"}, {80307, u"fr"}};
    for (const auto& [platformVersion, key] : cases) {
        version.set(platformVersion);
        core::LocalWString text(u"de", u"kept");
        document.setLocalText(text, u"written");
        ASSERT_NE(text.find(key), nullptr) << platformVersion;
        EXPECT_EQ(*text.find(key), u"written");
        EXPECT_EQ(*text.find(u"de"), u"kept");
        // Two entries mean the existing de text plus one new key. A write under both en and fr
        // would give three.
        EXPECT_EQ(text.content().size(), 2u);
    }
}

TEST_F(SheetDocumentTextsTest, SetRecordTextKeepsTheRecordsFormAndTheOtherLanguages)
{
    document.getCurrentLanguage() = u"en";
    ContentRecord plain;
    core::LocalWString texts(u"ru", u"привет");
    plain.setText(texts);
    // A plain record stores the characters as they are, so the angle brackets and the ampersand
    // come back unescaped and the record stays unformatted.
    document.setRecordText(plain, u"a<b>&c");
    EXPECT_EQ(plain.getLocalString().getString(u"ru"), u"привет");
    EXPECT_EQ(plain.getLocalString().getString(u"en"), u"a<b>&c");
    EXPECT_FALSE(plain.getFormattedText().getFormatted());

    ContentRecord formatted;
    core::LocalWString markup(u"ru", u"<font Arial>x</>");
    formatted.setFormattedText(core::FormattedString(markup, true));
    // The record already holds markup, so the same plain text must be escaped on the way in.
    // Stored raw, its b in angle brackets would be read as a tag and vanish from the shown text.
    document.setRecordText(formatted, u"a<b>&c");
    const core::FormattedString stored = formatted.getFormattedText();
    EXPECT_TRUE(stored.getFormatted());
    // The markup characters show as characters.
    EXPECT_EQ(stored.getPureString(u"en"), u"a<b>&c");
    EXPECT_EQ(stored.getString(u"ru"), u"<font Arial>x</>");
    std::u16string out;
    EXPECT_EQ(document.getText(out, formatted), u"a<b>&c");
}

TEST_F(SheetDocumentTextsTest, ReplacingWithMarkupTurnsPlainTextsIntoMarkupThatShowsThem)
{
    document.getCurrentLanguage() = u"en";
    ContentRecord record;
    core::LocalWString texts(u"ru", u"1 < 2 & 3");
    texts.setString(u"en", u"old");
    record.setText(texts);
    // The formatted flag covers all languages of a record at once. Setting markup for en therefore
    // forces the plain ru text to be escaped, or its less-than sign and ampersand would be read as
    // markup.
    document.replaceFormattedText(record, u"<fontsize 12>new</>");
    const core::FormattedString stored = record.getFormattedText();
    EXPECT_TRUE(stored.getFormatted());
    EXPECT_EQ(stored.getString(u"ru"), u"1 &lt; 2 &amp; 3");
    EXPECT_EQ(stored.getPureString(u"ru"), u"1 < 2 & 3");
    EXPECT_EQ(stored.getString(u"en"), u"<fontsize 12>new</>");
    std::u16string out;
    // This read returns the markup itself with its tags, unlike getPureString, which resolves it
    // to the characters shown.
    EXPECT_EQ(document.getTextThroughFormatted(out, record), u"<fontsize 12>new</>");
}

TEST_F(SheetDocumentTextsTest, AParameterCellShowsItsParameterName)
{
    document.getCurrentLanguage() = u"en";
    ContentRecord& record = test::cellRecord(document, 0, 0);
    record.setTextString(u"Amount");
    ContentRecord::setTextForLanguage(record, u"en", u"shown");
    std::u16string out;
    EXPECT_EQ(document.getCellText(out, record), u"shown");
    // The record holds both a parameter name and a text for en. A fill type of 1 in its format is
    // what switches the cell from showing the text to showing the name; nothing in the record's
    // texts changes.
    record.setFormatIndex(static_cast<uint64_t>(addFormat({{kPropFillType, 1}})));
    EXPECT_EQ(document.getCellText(out, record), u"Amount");
    EXPECT_EQ(document.getCellText(out, ContentRecord()), u"");
}

TEST_F(SheetDocumentTextsTest, ChangingTheLanguageRecomputesValueTextsAndFlagsDrawings)
{
    // The languages have to be listed first, because setCurrentLanguage ignores an id that is not
    // in the settings. The traces of this first change are cleared so that the later counts start
    // at zero.
    listLanguages({u"en", u"ru"});
    document.setCurrentLanguage(u"en");
    document.clippedAreas.clear();
    document.autoSizeRequests = 0;

    // BF gives the text for false and BT the text for true, separately for each language, so the
    // value true reads Yes in en and Да in ru.
    core::LocalWString booleans(u"en", u"BF=No; BT=Yes");
    booleans.setString(u"ru", u"BF=Нет; BT=Да");
    const int32_t booleanType = document.addTypePattern(core::TypeDomainPattern(core::kBooleanTypeId));
    const int32_t format = addFormat({{kPropContainsValue, 1},
                                      {kPropValueType, static_cast<uint32_t>(booleanType)},
                                      {kPropFormat, static_cast<uint32_t>(document.addFormatString(booleans))}});
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, 0, 0);
    cell.owner()->setFormatIndex(static_cast<uint64_t>(format));
    // The format is set both in the record and in the reference's working copy before the value is
    // assigned, because the value's text is derived from the format's type and format string.
    cell.format() = *document.getFormat(static_cast<uint64_t>(format));
    const int32_t position[2] = {0, 0};
    document.assignCellValue(cell, core::Value(true), position);
    std::u16string out;
    EXPECT_EQ(document.getText(out, *cell.owner()), u"Yes");

    document.setCurrentLanguage(u"en");
    document.setCurrentLanguage(u"de");  // not listed
    // Neither choosing the language already in use nor an unlisted one counts as a change, so no
    // area is invalidated and no automatic sizing is requested.
    EXPECT_TRUE(document.clippedAreas.empty());
    EXPECT_EQ(document.autoSizeRequests, 0);

    document.setCurrentLanguage(u"ru");
    EXPECT_EQ(document.getCurrentLanguage(), u"ru");
    EXPECT_EQ(document.getSettingsCurrentLanguage(out), u"ru");
    // The value was not assigned again, so the new text can come only from the language change
    // recomputing it from the stored value true.
    EXPECT_EQ(document.getText(out, *cell.owner()), u"Да");
    // One area of kind Table owned by the default column set covers the drawings of the sheet, so
    // a single entry is enough however many cells changed.
    ASSERT_EQ(document.clippedAreas.size(), 1u);
    EXPECT_EQ(document.clippedAreas[0].kind(), AreaKind::Table);
    EXPECT_EQ(document.clippedAreas[0].getOwner(), AreaOwner(document.getDefaultColumnSet()));
    EXPECT_EQ(document.autoSizeRequests, 1);
}

TEST_F(SheetDocumentTextsTest, NormalizingAFormattedStringEscapesEveryLanguage)
{
    core::LocalWString texts(u"en", u"<a>");
    texts.setString(u"ru", u"&");
    core::FormattedString formatted(texts, false);
    // Escapes the texts in place and sets the formatted flag together with them. Changing one
    // without the other would alter what the string shows.
    document.normalizeFormattedText(formatted);
    EXPECT_TRUE(formatted.getFormatted());
    EXPECT_EQ(formatted.getString(u"en"), u"&lt;a&gt;");
    EXPECT_EQ(formatted.getString(u"ru"), u"&amp;");
}

}  // namespace
}  // namespace tabra

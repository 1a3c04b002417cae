// Output cells and drawings filled from template parameters: parameter cells, template texts with
// placeholders (plain and formatted), detail and picture parameters, and the markings removed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/FormattedString.h"
#include "core/GraphicsServices.h"
#include "core/TypeIds.h"
#include "core/Utf.h"
#include "image/ImageServices.h"
#include "model/MapParameters.h"
#include "model/PictureValueStub.h"
#include "model/document/TextTestDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"

namespace tabra {
namespace {

using test::MapParameters;

// Fills records from a small table of named values. A test marks a record through the fill type in
// its format or through a detail or picture parameter, calls fillFromTemplateParameters on a
// handle to it, and then reads the result from the record and the handle's format.
class SheetDocumentTemplateFillTest : public testing::Test {
protected:
    void SetUp() override
    {
        parameters->values[u"count"] = core::Value(core::Numeric(10));
        parameters->values[u"name"] = core::Value(u"Ann");
        // The names with blanks and with a bracket are found only if a placeholder's name is taken
        // exactly as written. The values below add markup characters and an empty value.
        parameters->values[u" spaced "] = core::Value(u"blank");
        parameters->values[u"a[b"] = core::Value(u"bracket");
        parameters->values[u"markup"] = core::Value(u"<b> & </b>");
        parameters->values[u"nothing"] = core::Value();
    }
    CellFormat format(std::initializer_list<std::pair<int, uint32_t>> properties)
    {
        CellFormat result;
        for (const auto& [property, value] : properties) result.setProperty(property, value);
        return result;
    }
    // The plain template text (language-neutral) filled in a template cell.
    std::u16string filled(std::u16string_view text)
    {
        ContentRecord record;
        record.setText(core::LocalWString(core::kNeutralLanguageKey, text));
        CellFormatRef handle(&record, nullptr);
        // Fill type 2 marks a text with placeholders. Type 1, used for parameter cells further
        // down, makes the whole text the name of one parameter.
        handle.format() = format({{kPropFillType, 2}});
        document.fillFromTemplateParameters(handle, parameters.get(), nullptr);
        // Checked for every text, including those without a placeholder: the marking goes even
        // when nothing was replaced.
        EXPECT_FALSE(handle.format().hasProperty(kPropFillType));
        return record.getLocalString().getString(core::kNeutralLanguageKey);
    }

    // Declared before the document, so it is in place while the document is created and is
    // destroyed after it.
    test::PlatformVersion version{80316};
    test::TextDocumentHandle handle = test::newTextDocument();
    test::TextTestDocument& document = *handle.document;
    core::ComPtr<MapParameters> parameters{new core::Object<MapParameters>()};
};

TEST_F(SheetDocumentTemplateFillTest, PlaceholdersAreReplacedByTheirParametersValues)
{
    // An unknown name gives an empty text and the blanks around it stay, hence the two blanks
    // before "left". In the same way "[name ]" with a blank at its end is not "name" and gives
    // nothing.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Total [count] items, [unknown] left", u"Total 10 items,  left"},
        {u"[name][count]", u"Ann10"},
        // A doubled opening bracket is one literal bracket; the text before it stays.
        {u"before [[name] after", u"before [name] after"},
        // Closing brackets alone and an opening bracket at the end are literal.
        {u"a ] b [", u"a ] b ["},
        {u"open [name without close", u"open [name without close"},
        // An opening bracket inside a placeholder belongs to the name.
        {u"x [a[b] y", u"x bracket y"},
        // Empty brackets give nothing; blanks belong to the name.
        {u"[] [ spaced ] [name ]", u" blank "},
        {u"no placeholders", u"no placeholders"},
        {u"[nothing]!", u"!"},
    };
    for (const auto& [text, result] : cases) EXPECT_EQ(filled(text), result) << core::utf16_to_utf8(text);
}

TEST_F(SheetDocumentTemplateFillTest, EachLanguageIsSubstitutedWithTheSameValues)
{
    ContentRecord record;
    core::LocalWString texts(u"en", u"Dear [name]");
    // Only this text asks for the count. Each language is filled from its own placeholders, so the
    // English text must not gain a number.
    texts.setString(u"ru", u"Уважаемая [name], [count]");
    record.setText(texts);
    CellFormatRef handle(&record, nullptr);
    handle.format() = format({{kPropFillType, 2}});
    document.fillFromTemplateParameters(handle, parameters.get(), nullptr);
    EXPECT_EQ(record.getLocalString().getString(u"en"), u"Dear Ann");
    EXPECT_EQ(record.getLocalString().getString(u"ru"), u"Уважаемая Ann, 10");
}

TEST_F(SheetDocumentTemplateFillTest, AValuePutIntoMarkupShowsAsItsCharacters)
{
    ContentRecord record;
    record.setFormattedText(core::FormattedString(core::LocalWString(u"en", u"<font Arial>[markup] &amp; [name]</>"), true));
    CellFormatRef handle(&record, nullptr);
    handle.format() = format({{kPropFillType, 2}});
    document.fillFromTemplateParameters(handle, parameters.get(), nullptr);
    const core::FormattedString result = record.getFormattedText();
    EXPECT_TRUE(result.getFormatted());
    // Angle brackets and ampersands from the value are written as entities. The entity that was
    // already in the template is left alone; escaping the finished text instead of the value would
    // have turned it into a doubled one.
    EXPECT_EQ(result.getString(u"en"), u"<font Arial>&lt;b&gt; &amp; &lt;/b&gt; &amp; Ann</>");
    EXPECT_EQ(result.getPureString(u"en"), u"<b> & </b> & Ann");
    const std::vector<core::FmtElement> elements = core::create_fmt_string(result.getString(u"en"), core::kFmtMarkup);
    // Had the value's tags been taken as markup, the text would no longer be one plain run in
    // Arial. The check stops the test on failure because the first element is read next.
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].style.faceName, u"Arial");
}

TEST_F(SheetDocumentTemplateFillTest, AParameterCellTakesItsValueOrKeepsItsName)
{
    // The format string is set on the row, not on the cell, so the two decimals below can only
    // come from looking up row 4.
    document.setRowFormat(4, format({{kPropFormat, static_cast<uint32_t>(document.addFormatString(
                                                        core::LocalWString(core::kNeutralLanguageKey, u"NFD=2")))}}));
    const uint32_t number = static_cast<uint32_t>(document.addTypePattern(core::TypeDomainPattern(core::kNumberTypeId)));
    const CellFormat parameterCell = format({{kPropFillType, 1}, {kPropContainsValue, 1}, {kPropValueType, number}});

    // A cell is filled at its output position: the row's format string applies.
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, 4, 0);
    // In a parameter cell the text is the bare name, without brackets.
    cell.owner()->setTextString(u"count");
    cell.format() = parameterCell;
    // Column first, then row, the reverse of getOrAddCell above. Swapped, the lookup would miss
    // the format of row 4 and the text would be "10" instead of "10.00".
    const int32_t position[2] = {0, 4};
    document.fillFromTemplateParameters(cell, parameters.get(), position);
    EXPECT_FALSE(cell.format().hasProperty(kPropFillType));
    std::u16string text;
    EXPECT_EQ(document.getText(text, *cell.owner()), u"10.00");
    // Formatting affects only the text shown; the cell keeps the number 10 itself.
    EXPECT_TRUE(cell.owner()->getTypedValue().equals(core::Value(core::Numeric(10))));

    // A drawing has no position: the domain's own presentation.
    ContentRecord drawing;
    drawing.setTextString(u"count");
    CellFormatRef drawingHandle(&drawing, &parameterCell);
    document.fillFromTemplateParameters(drawingHandle, parameters.get(), nullptr);
    EXPECT_EQ(document.getText(text, drawing), u"10");

    // An unknown name, or no parameters at all: the name stays, the marking goes.
    for (ITemplateParameterLookup* given : {static_cast<ITemplateParameterLookup*>(parameters.get()), static_cast<ITemplateParameterLookup*>(nullptr)}) {
        // A new record for each run, so the second one, without any parameters, does not start
        // from the result of the first.
        ContentRecord unknown;
        unknown.setTextString(u"unknown");
        CellFormatRef unknownHandle(&unknown, &parameterCell);
        document.fillFromTemplateParameters(unknownHandle, given, position);
        EXPECT_EQ(unknown.getTextString(), u"unknown");
        EXPECT_FALSE(unknownHandle.format().hasProperty(kPropFillType));
    }
}

TEST_F(SheetDocumentTemplateFillTest, DetailAndPictureParametersBecomeValueAndPictureAndGo)
{
    // The graphics and image services and the picture holder class are registered before the
    // picture value is made and filled in.
    core::register_graphics_services(version.process());
    image::register_image_services(version.process());
    version.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
    parameters->values[u"picture"] = test::pictureValueOf(core::Y4Picture::fromUrl(u"file:///nonexistent/tabra-fill.png"));
    ContentRecord record;
    record.setDetailParameter(u"name");
    ContentRecord::setPictureParameter(record, u"picture");
    CellFormatRef handle(&record, nullptr);
    // No fill type is set on this handle: detail and picture parameters are handled without that
    // marking.
    document.fillFromTemplateParameters(handle, parameters.get(), nullptr);
    EXPECT_TRUE(record.getValue().equals(core::Value(u"Ann")));
    EXPECT_FALSE(record.hasProperty(ContentRecord::kDetailParameter));
    EXPECT_FALSE(record.hasProperty(ContentRecord::kPictureParameter));
    ASSERT_TRUE(handle.format().hasProperty(kPropPicIndex));
    // The first picture added to a new document gets index 1, and the format refers to it by that
    // index.
    EXPECT_EQ(handle.format().picIndex(), 1u);

    // Values that hold nothing, or no picture: the value and the picture index stay as they were.
    ContentRecord other;
    other.setValue(core::Value(u"kept"));
    // This parameter exists but holds an empty value, which must not overwrite "kept". The picture
    // parameter below names a text value, which is no picture.
    other.setDetailParameter(u"nothing");
    ContentRecord::setPictureParameter(other, u"name");
    CellFormatRef otherHandle(&other, nullptr);
    // An index of 7 differs from 0 and from the 1 given to the first picture, so both a reset and
    // a wrongly added picture would show.
    otherHandle.format().setProperty(kPropPicIndex, 7);
    document.fillFromTemplateParameters(otherHandle, parameters.get(), nullptr);
    EXPECT_TRUE(other.getValue().equals(core::Value(u"kept")));
    EXPECT_EQ(otherHandle.format().picIndex(), 7u);
    // The parameters are removed even though neither of them supplied anything.
    EXPECT_FALSE(other.hasProperty(ContentRecord::kDetailParameter));
    EXPECT_FALSE(other.hasProperty(ContentRecord::kPictureParameter));
}

}  // namespace
}  // namespace tabra

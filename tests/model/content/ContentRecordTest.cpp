/*
 * Checks that a ContentRecord reads the same in its two storage forms, a small inline one and a
 * full one backed by a detail block that copies share until one is edited. Most tests fill a
 * record through its setters, then look at the presence bits, the current form and the values read
 * back. A value, a text with a single key and the low half of the format index fit inline; a note,
 * a control, a two-language text, formatted text or a high half of the index need the full form.
 * Later tests cover assign, equals, text conversion and the note object made by ensureObject,
 * which runs against a fake document and process.
 */
#include "model/content/ContentRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/Stream.h"
#include "model/RecordDocumentFakes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

using R = ContentRecord;
using test::FakeDocument;
using test::FakeNote;
using test::NoteProcess;
using test::fake;

// Builds a string with a single entry. The key decides how a record treats it: "#" is neutral
// text, "" is parameter text, and anything else here is a language.
core::LocalWString text(std::u16string_view key, std::u16string_view value)
{
    return core::LocalWString(key, value);
}

// Two entries are more than the inline form holds, so setting this text expands a record.
core::LocalWString twoLanguages()
{
    core::LocalWString s(u"en", u"Hello");
    s.setString(u"ru", u"Привет");
    return s;
}

// The flag true marks the string as formatted, so the tags count as markup: the record's plain
// reading of it is "x" under "#".
core::FormattedString markup()
{
    return core::FormattedString(text(u"#", u"<font Arial>x</>"), true);
}

// Each call makes a new stream, so two calls with the same bytes give different pointers. Tests
// that compare getControl() rely on that identity.
core::ComPtr<core::IFile> controlData(std::string_view bytes)
{
    return core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// One way to give a record a property, and one way to take it away again by an empty setter.
struct PropertySetter {
    // The property's number, not its mask: R::bit(property) gives the presence bit.
    int property;
    // Run on an empty record, it must set this property's bit and no other.
    std::function<void(R&)> set;
    // Must work through the setter with an empty argument, not through reset(), which the tests
    // cover separately.
    std::function<void(R&)> clear;
};

// One entry per property. The format index test expects all of them together to give
// kAllProperties, so a property added to the record needs an entry here too.
std::vector<PropertySetter> setters()
{
    // Static, because the lambdas below capture nothing and run after this function has returned.
    // It also means that repeated calls of setters() hand out the same control and typed value.
    static const core::TypedValue typed(core::TypeDomain(), core::Value(u"typed"));
    static const core::ComPtr<core::IFile> control = controlData("ctl");
    return {
        {R::kControl, [](R& r) { r.setControl(control.get()); }, [](R& r) { r.setControl(nullptr); }},
        {R::kTypedValue, [](R& r) { r.setTypedValue(&typed); }, [](R& r) { r.setTypedValue(nullptr); }},
        {R::kValue, [](R& r) { r.setValue(core::Value(core::Numeric(7))); }, [](R& r) { r.setValue(core::Value()); }},
        {R::kDetailParameter, [](R& r) { r.setDetailParameter(u"detail"); }, [](R& r) { r.setDetailParameter(u""); }},
        {R::kText, [](R& r) { r.setText(twoLanguages()); }, [](R& r) { r.setText(core::LocalWString()); }},
        {R::kNote, [](R& r) { r.setNote(text(u"ru", u"заметка")); }, [](R& r) { r.setNote(core::LocalWString()); }},
        {R::kPictureParameter, [](R& r) { R::setPictureParameter(r, u"pic"); }, [](R& r) { R::setPictureParameter(r, u""); }},
    };
}

TEST(ContentRecordTest, ANewRecordIsEmptyAndInline)
{
    // Const, so every getter has to answer for an empty record without creating a detail block
    // through a non-const path.
    const R r;
    EXPECT_EQ(r.getPropertyBits(), 0u);
    EXPECT_EQ(r.getFormatIndex(), 0u);
    EXPECT_TRUE(r.isInlineForm());
    EXPECT_TRUE(r.getLocalString().empty());
    EXPECT_TRUE(r.getValue().isUndefined());
    EXPECT_TRUE(r.getNote().empty());
    EXPECT_EQ(r.getControl(), nullptr);
    // Asking for the note object does not make one; ensureObject does that.
    EXPECT_EQ(R::getObject(r), nullptr);
}

TEST(ContentRecordTest, ASetterSetsExactlyItsBitAndAnEmptyOneClearsIt)
{
    for (const PropertySetter& s : setters()) {
        SCOPED_TRACE(s.property);
        R r;
        s.set(r);
        // Compared for equality rather than tested with a mask, so a setter that also touches a
        // neighbouring bit fails.
        EXPECT_EQ(r.getPropertyBits(), R::bit(s.property));
        // Among these setters just the value fits inline. The text would as well with one key, but
        // the table sets it in two languages.
        EXPECT_EQ(r.isInlineForm(), s.property == R::kValue);
        s.clear(r);
        EXPECT_EQ(r.getPropertyBits(), 0u);
        // Removing the last property that needed the full form has to bring the record back
        // inline, not merely clear the bit.
        EXPECT_TRUE(r.isInlineForm());
    }
}

TEST(ContentRecordTest, TheFormatIndexKeepsAll64BitsBesideEveryProperty)
{
    // The index is held in two halves next to the presence bits: no setter or copy may touch it.
    for (const uint64_t index : {uint64_t{0}, uint64_t{1}, uint64_t{0xFFFF'FFFF}, uint64_t{0x1'0000'0000},
                                 uint64_t{0x8000'0000'0000'0001}, UINT64_MAX}) {
        SCOPED_TRACE(index);
        R r;
        // Set before the properties, so the setters must carry the index along when the record
        // goes from inline to full. The samples cover an empty index, a full low half
        // (0xFFFF'FFFF), the first value that needs the high half (0x1'0000'0000) and both end
        // bits.
        r.setFormatIndex(index);
        for (const PropertySetter& s : setters()) s.set(r);
        EXPECT_EQ(r.getPropertyBits(), R::kAllProperties);
        EXPECT_EQ(r.getFormatIndex(), index);
        const R copy = r;
        // The move takes from a second copy, since r itself is still needed below.
        R taken = r;
        const R moved(std::move(taken));
        R assigned;
        // A mask of 0 selects all properties. The target starts with index 0 and must still have
        // it afterwards.
        R::assign(r, assigned, 0, false, false);
        // The copies above were made before this, so they must keep the index and the moved record
        // all its bits while r loses its own.
        for (const PropertySetter& s : setters()) s.clear(r);
        EXPECT_EQ(r.getPropertyBits(), 0u);
        EXPECT_EQ(r.getFormatIndex(), index);
        EXPECT_EQ(copy.getFormatIndex(), index);
        EXPECT_EQ(moved.getFormatIndex(), index);
        EXPECT_EQ(moved.getPropertyBits(), R::kAllProperties);
        // Assigning properties leaves the target's own format index alone.
        EXPECT_EQ(assigned.getFormatIndex(), 0u);
        EXPECT_EQ(assigned.getPropertyBits(), R::kAllProperties);
    }
}

// The record keeps a format index's high half in its full form only: a record that needs the
// full form for nothing else returns to the inline form when the high half goes back to 0.
TEST(ContentRecordTest, AFormatIndexHighHalfNeedsTheFullFormOnlyWhileItLasts)
{
    // High half 2, low half 5: setFormatIndex(5) further down therefore changes nothing but the
    // high half.
    constexpr uint64_t kWide = 0x2'0000'0005;
    struct Case {
        const char* name;
        // Applied to two records, one of which never gets a format index and serves as the
        // yardstick.
        std::function<void(R&)> fill;
        bool inlineAfter;  // the form once the high half is 0 again
    };
    // The first three contents fit inline, so only the high half keeps them full. The last two
    // need the full form for themselves and must stay there.
    const std::vector<Case> cases = {
        {"nothing", [](R&) {}, true},
        {"value and neutral text",
         [](R& r) {
             r.setValue(core::Value(core::Numeric(12)));
             r.setText(text(u"#", u"twelve"));
         },
         true},
        {"keyed text", [](R& r) { r.setText(text(u"en", u"keyed")); }, true},
        {"note", [](R& r) { r.setNote(text(u"ru", u"заметка")); }, false},
        {"formatted text", [](R& r) { r.setFormattedText(markup()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R expected;
        c.fill(expected);
        R r;
        c.fill(r);
        r.setFormatIndex(kWide);
        // Holds for the empty record too: a high half alone is enough to force the full form.
        EXPECT_FALSE(r.isInlineForm());
        EXPECT_EQ(r.getFormatIndex(), kWide);
        EXPECT_EQ(r.getPropertyBits(), expected.getPropertyBits()) << "the high half is no property";
        // The high half goes from 2 to 0, which is the moment the record may compact. Everything
        // else must survive the move between forms.
        r.setFormatIndex(5);
        EXPECT_EQ(r.getFormatIndex(), 5u);
        EXPECT_EQ(r.isInlineForm(), c.inlineAfter);
        EXPECT_EQ(r.getPropertyBits(), expected.getPropertyBits());
        EXPECT_EQ(r.getFormattedText(), expected.getFormattedText());
        EXPECT_TRUE(r.getValue().equals(expected.getValue()));
        EXPECT_EQ(r.getNote(), expected.getNote());
        // Setters that compact leave the record in the full form while a high half is set.
        r.setFormatIndex(kWide);
        r.setValue(core::Value(u"v"));
        r.setDetailParameter(u"");
        // In the "nothing" case no property is left at this point, yet compacting would lose the
        // high half, so the record must stay full.
        r.setValue(core::Value());
        EXPECT_FALSE(r.isInlineForm());
        EXPECT_EQ(r.getFormatIndex(), kWide);
    }
}

TEST(ContentRecordTest, EveryPropertyRemovedLeavesTheFormatIndexHighHalf)
{
    // The low half is 0, so the whole index sits in the part that only the full form can keep.
    constexpr uint64_t kWide = 0xFFFF'FFFF'0000'0000;
    // Both ways of removing a property may compact the record, so both are run through the same
    // checks.
    const std::vector<std::pair<const char*, std::function<void(R&, const PropertySetter&)>>> removals = {
        {"empty setter", [](R& r, const PropertySetter& s) { s.clear(r); }},
        {"reset", [](R& r, const PropertySetter& s) { EXPECT_TRUE(r.reset(s.property)); }},
    };
    for (const auto& [how, remove] : removals) {
        SCOPED_TRACE(how);
        R r;
        r.setFormatIndex(kWide);
        for (const PropertySetter& s : setters()) s.set(r);
        // This and the next line replace the table's value and two-language text with ones that
        // would fit inline, so the text no longer asks for the full form.
        r.setValue(core::Value(u"value"));
        r.setText(text(u"#", u"plain"));
        for (const PropertySetter& s : setters()) {
            SCOPED_TRACE(s.property);
            remove(r, s);
            EXPECT_FALSE(r.hasProperty(s.property));
            EXPECT_EQ(r.getFormatIndex(), kWide);
            // Checked after each removal, the last one included: then no property remains and the
            // high half alone holds the full form.
            EXPECT_FALSE(r.isInlineForm());
        }
        EXPECT_EQ(r.getPropertyBits(), 0u);
        // With the high half gone nothing needs the full form any more, so the record must return
        // inline at once.
        r.setFormatIndex(0);
        EXPECT_EQ(r.getFormatIndex(), 0u);
        EXPECT_TRUE(r.isInlineForm());
    }
}

// Copies share one block and the high half lives in it: a change of the high half in one copy
// is never seen by the other, whichever form either had.
TEST(ContentRecordTest, CopiesDoNotSeeEachOthersFormatIndexHighHalf)
{
    struct Case {
        uint64_t original;
        uint64_t changed;
    };
    // Covers a high half that appears, vanishes, changes from 1 to 3, stays while the low half
    // goes from 7 to 9, and drops to 0 with the low half.
    const std::vector<Case> cases = {
        {7, 0x1'0000'0007},
        {0x1'0000'0007, 7},
        {0x1'0000'0007, 0x3'0000'0007},
        {0x1'0000'0007, 0x1'0000'0009},
        {0x1'0000'0007, 0},
    };
    // With a note both records are full even for the index 7; without one the original is inline
    // for 7 and full for the wide indexes.
    for (const bool withNote : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << withNote << " " << c.original << " -> " << c.changed);
            R original;
            original.setValue(core::Value(u"value"));
            if (withNote) original.setNote(text(u"en", u"note"));
            original.setFormatIndex(c.original);
            // Remembered before the copy is made, because a change of the copy's form must not
            // pull the original along.
            const bool originalInline = original.isInlineForm();
            R copy = original;
            copy.setFormatIndex(c.changed);
            EXPECT_EQ(copy.getFormatIndex(), c.changed);
            EXPECT_EQ(original.getFormatIndex(), c.original);
            EXPECT_EQ(original.isInlineForm(), originalInline);
            EXPECT_TRUE(original.getValue().equals(core::Value(u"value")));
            EXPECT_TRUE(copy.getValue().equals(core::Value(u"value")));
            // Both still change apart afterwards.
            original.setFormatIndex(0x5'0000'0000);
            EXPECT_EQ(copy.getFormatIndex(), c.changed);
            copy.setNote(text(u"de", u"Notiz"));
            EXPECT_EQ(original.getFormatIndex(), 0x5'0000'0000u);
            EXPECT_EQ(original.getNote(), withNote ? text(u"en", u"note") : core::LocalWString());
        }
    }
}

TEST(ContentRecordTest, AFormatIndexHighHalfChangesNoComparison)
{
    R a;
    R b;
    a.setValue(core::Value(u"same"));
    b.setValue(core::Value(u"same"));
    a.setText(text(u"en", u"a"));
    b.setText(text(u"en", u"b"));
    // The texts differ, so this mask has both agreeing and differing bits. An index that leaked
    // into the comparison could show in either direction.
    const uint32_t narrow = R::equals(a, b, nullptr, nullptr);
    // Now a is full and b still inline, so the two forms are compared with each other; after b
    // gets its own high half both are full, with different indexes.
    a.setFormatIndex(0x1'0000'0000);
    EXPECT_EQ(R::equals(a, b, nullptr, nullptr), narrow);
    b.setFormatIndex(0x2'0000'0000);
    EXPECT_EQ(R::equals(a, b, nullptr, nullptr), narrow);
    EXPECT_EQ(R::equals(b, a, nullptr, nullptr), narrow);
}

TEST(ContentRecordTest, ResetRemovesOnePropertyAndReturnsToInlineWhenItCan)
{
    for (const PropertySetter& s : setters()) {
        SCOPED_TRACE(s.property);
        R r;
        // A value and a neutral text fit inline and form the base that must be left once the extra
        // property is gone.
        r.setValue(core::Value(u"v"));
        r.setText(text(u"#", u"plain"));
        s.set(r);
        EXPECT_TRUE(r.reset(s.property));
        EXPECT_FALSE(r.hasProperty(s.property));
        // The result tells whether something was removed, so a second reset of the same property
        // returns false.
        EXPECT_FALSE(r.reset(s.property));
        // For these two, set() overwrote part of the base and reset() removed it, so the checks of
        // an intact base below do not apply.
        if (s.property == R::kValue || s.property == R::kText) continue;
        EXPECT_TRUE(r.isInlineForm());
        EXPECT_EQ(r.getPropertyBits(), R::bit(R::kValue) | R::bit(R::kText));
        EXPECT_EQ(r.getLocalString(), text(u"#", u"plain"));
        EXPECT_TRUE(r.getValue().equals(core::Value(u"v")));
    }
}

TEST(ContentRecordTest, ANeutralTextStaysInline)
{
    R r;
    r.setText(text(u"#", u"Total"));
    EXPECT_TRUE(r.isInlineForm());
    EXPECT_EQ(r.getLocalString().content(), (std::vector<core::LocalWString::Entry>{{u"#", u"Total"}}));
    // The text string is the entry under the empty key, so a neutral text does not show there.
    EXPECT_EQ(r.getTextString(), u"");
    EXPECT_EQ(r.getFormattedText(), core::FormattedString(u"Total"));
}

// A text under one language key (a document's language, as a document writes it) stays inline and
// reads back exactly as the full form holds it: the same entries, the same formatted text, and
// records of either form agree on it.
TEST(ContentRecordTest, ATextUnderOneLanguageKeyStaysInlineAndReadsAsTheFullForm)
{
    // "EN-us" is there to show that the key comes back as it was written, without a change of
    // case.
    for (const std::u16string key : {u"en-US", u"EN-us", u"ru"}) {
        R inlineRecord;
        inlineRecord.setText(text(key, u"Item 12"));
        EXPECT_TRUE(inlineRecord.isInlineForm());
        EXPECT_EQ(inlineRecord.getLocalString().content(), (std::vector<core::LocalWString::Entry>{{key, u"Item 12"}}));
        EXPECT_EQ(inlineRecord.getTextString(), u"");

        R fullRecord;
        // The note forces the full form first, so the text is stored there and has to be moved
        // inline when the note is reset.
        fullRecord.setNote(text(u"#", u"n"));
        fullRecord.setText(text(key, u"Item 12"));
        fullRecord.reset(R::kNote);  // nothing else left: back inline
        EXPECT_TRUE(fullRecord.isInlineForm());
        // Forces the full form on content that would fit inline, which gives a full record to
        // compare with the inline one.
        fullRecord.expand();
        EXPECT_FALSE(fullRecord.isInlineForm());
        EXPECT_EQ(fullRecord.getLocalString(), inlineRecord.getLocalString());
        EXPECT_EQ(fullRecord.getFormattedText(), inlineRecord.getFormattedText());
        EXPECT_FALSE(inlineRecord.getFormattedText().getFormatted());
        // All bits set means full agreement: equals() also sets the bits that belong to no
        // property.
        EXPECT_EQ(R::equals(inlineRecord, fullRecord, nullptr, nullptr), ~0u);
        // Only two inline records compare their texts in place.
        EXPECT_EQ(fullRecord.sameInlineText(inlineRecord), std::nullopt);
        EXPECT_EQ(inlineRecord.sameInlineText(fullRecord), std::nullopt);
        R other;
        other.setText(text(key, u"Item 12"));
        EXPECT_EQ(inlineRecord.sameInlineText(other), true);
        // Picks a key other than the current one, so the characters match and only the key
        // differs. That has to count as a different text.
        other.setText(text(key == u"ru" ? u"en-US" : u"ru", u"Item 12"));
        EXPECT_EQ(inlineRecord.sameInlineText(other), false);
        // An empty record is inline too, so the answer is a definite false and not nullopt.
        EXPECT_EQ(inlineRecord.sameInlineText(R()), false);
    }
}

// A value set beside a keyed text, or the text changed under another key, keeps both parts.
TEST(ContentRecordTest, AKeyedInlineTextKeepsItsKeyBesideAValue)
{
    R r;
    r.setText(text(u"de", u"Summe"));
    r.setValue(core::Value(core::Numeric(42)));
    EXPECT_TRUE(r.isInlineForm());
    EXPECT_EQ(r.getLocalString(), text(u"de", u"Summe"));
    EXPECT_TRUE(r.getValue().equals(core::Value(core::Numeric(42))));
    R copy = r;
    // Changes key and text in the copy alone. The value beside them must stay in both records, and
    // the original must keep "de".
    copy.setText(text(u"fr", u"Somme"));
    EXPECT_EQ(r.getLocalString(), text(u"de", u"Summe"));
    EXPECT_EQ(copy.getLocalString(), text(u"fr", u"Somme"));
    EXPECT_TRUE(copy.getValue().equals(core::Value(core::Numeric(42))));
    // Clearing the value must not take the inline text or its key along.
    r.setValue(core::Value());
    EXPECT_EQ(r.getLocalString(), text(u"de", u"Summe"));
    EXPECT_TRUE(r.getValue().isUndefined());
}

// A text under the empty key (a document without a language writes there) stays inline and reads
// as the parameter text it is in the full form.
TEST(ContentRecordTest, ATextUnderTheEmptyKeyIsInlineAndReadsAsAParameterText)
{
    R r;
    r.setText(text(u"", u"param"));
    EXPECT_TRUE(r.isInlineForm());
    R full;
    // setTextString goes to the full form, while setText with an empty key stays inline, so the
    // same content is held in both forms.
    full.setTextString(u"param");
    EXPECT_FALSE(full.isInlineForm());
    for (const R* record : {&r, &full}) {
        EXPECT_EQ(record->getTextString(), u"param");
        EXPECT_EQ(record->getLocalString(), text(u"", u"param"));
        EXPECT_FALSE(record->getFormattedText().getFormatted());
    }
    EXPECT_EQ(r.getFormattedText(), full.getFormattedText());
    CellFormat parameterCell;
    // A cell filled by parameter has its text compared by a different rule, so agreement between
    // the forms is checked with and without such a format.
    parameterCell.setProperty(kPropFillType, kFillParameter);
    EXPECT_EQ(R::equals(r, full, &parameterCell, nullptr), ~0u);
    EXPECT_EQ(R::equals(r, full, nullptr, nullptr), ~0u);
}

TEST(ContentRecordTest, AMultilingualTextExpandsAndANeutralOneCompactsAgain)
{
    R r;
    // Set while the record is inline, this value has to survive the expansion for two languages
    // and the return to inline.
    r.setValue(core::Value(core::Numeric(3)));
    r.setText(twoLanguages());
    EXPECT_FALSE(r.isInlineForm());
    EXPECT_EQ(r.getLocalString(), twoLanguages());
    EXPECT_TRUE(r.getValue().equals(core::Value(core::Numeric(3))));
    r.setText(text(u"#", u"back"));
    EXPECT_TRUE(r.isInlineForm());
    EXPECT_EQ(r.getLocalString(), text(u"#", u"back"));
    EXPECT_TRUE(r.getValue().equals(core::Value(core::Numeric(3))));
}

TEST(ContentRecordTest, ATextStringIsAParameterTextUnderTheEmptyKey)
{
    R r;
    r.setTextString(u"Parameter");
    EXPECT_FALSE(r.isInlineForm());
    EXPECT_EQ(r.getTextString(), u"Parameter");
    EXPECT_EQ(r.getLocalString(), text(u"", u"Parameter"));
    // An empty string removes the property instead of storing an empty entry.
    r.setTextString(u"");
    EXPECT_FALSE(r.hasProperty(R::kText));
}

TEST(ContentRecordTest, ANoteExpandsAndResettingItCompacts)
{
    R r;
    r.setValue(core::Value(u"v"));
    r.setText(text(u"#", u"t"));
    r.setNote(text(u"en", u"note"));
    EXPECT_FALSE(r.isInlineForm());
    EXPECT_EQ(r.getNote(), text(u"en", u"note"));
    // The value and the neutral text that remain fit inline, so reset() compacts without a
    // separate call.
    r.reset(R::kNote);
    EXPECT_TRUE(r.isInlineForm());
    EXPECT_TRUE(r.getNote().empty());
}

TEST(ContentRecordTest, AnEmptyDetailParameterChangesNothingInlineAndCompactsFull)
{
    R r;
    r.setText(text(u"#", u"kept"));
    // There is nothing to remove here, and the call must not expand the record just to find that
    // out.
    r.setDetailParameter(u"");
    EXPECT_TRUE(r.isInlineForm());
    EXPECT_EQ(r.getLocalString(), text(u"#", u"kept"));

    r.setDetailParameter(u"Detail");
    EXPECT_FALSE(r.isInlineForm());
    EXPECT_EQ(r.getDetailParameter(), u"Detail");
    r.setDetailParameter(u"");
    EXPECT_TRUE(r.isInlineForm());
    EXPECT_EQ(r.getDetailParameter(), u"");
    EXPECT_EQ(r.getLocalString(), text(u"#", u"kept"));
}

TEST(ContentRecordTest, AFormattedTextNeverCompacts)
{
    R r;
    // Formatted text has no inline representation: compacting would lose the markup.
    r.setFormattedText(markup());
    // Adding and resetting a note gives the record one occasion to compact, and the explicit
    // compact() another. Neither may drop the formatting.
    r.setNote(text(u"#", u"n"));
    r.reset(R::kNote);
    r.compact();
    EXPECT_FALSE(r.isInlineForm());
    EXPECT_EQ(r.getFormattedText(), markup());
    // Read as a local string, "<font Arial>x</>" comes back without its tags.
    EXPECT_EQ(r.getLocalString(), text(u"#", u"x"));
}

TEST(ContentRecordTest, ToNeutralPlainTextNeedsExactlyOneNeutralEntry)
{
    // Returns the text for a lone "#" entry. A language key, a second entry or an empty string
    // gives no result.
    EXPECT_EQ(R::toNeutralPlainText(text(u"#", u"a")), u"a");
    EXPECT_FALSE(R::toNeutralPlainText(text(u"en", u"a")));
    EXPECT_FALSE(R::toNeutralPlainText(twoLanguages()));
    EXPECT_FALSE(R::toNeutralPlainText(core::LocalWString()));
}

// Copies share their detail block until one of them changes: then that one detaches, and the
// other keeps what it had.
TEST(ContentRecordTest, CopiesDoNotSeeEachOthersEdits)
{
    const core::TypedValue otherTyped(core::TypeDomain(), core::Value(u"other"));
    const core::ComPtr<core::IFile> otherControl = controlData("other");
    // Each edit starts from a fresh copy of the same full record. An edit that wrote into the
    // shared block without detaching would change the original as well.
    const std::vector<std::function<void(R&)>> edits = {
        [&](R& r) { r.setControl(otherControl.get()); },
        [](R& r) { r.setControl(nullptr); },
        [&](R& r) { r.setTypedValue(&otherTyped); },
        [](R& r) { r.setTypedValue(nullptr); },
        [](R& r) { r.setValue(core::Value(u"changed")); },
        [](R& r) { r.setValue(core::Value()); },
        [](R& r) { r.setDetailParameter(u"changed"); },
        [](R& r) { r.setText(text(u"de", u"Hallo")); },
        [](R& r) { r.setFormattedText(markup()); },
        [](R& r) { R::setTextForLanguage(r, u"de", u"Hallo"); },
        [](R& r) { r.setNote(text(u"de", u"Notiz")); },
        [](R& r) { r.setNote(core::LocalWString()); },
        [](R& r) { R::setPictureParameter(r, u"changed"); },
        [](R& r) { R::setPictureParameter(r, u""); },
        [](R& r) { r.reset(R::kTypedValue); },
        [](R& r) { r.reset(R::kText); },
        [](R& r) { r.reset(R::kNote); },
    };
    R original;
    for (const PropertySetter& s : setters()) s.set(original);
    original.setValue(core::Value(u"value"));
    // This copy shares the block too, so a write into the block would alter it along with the
    // original. That is why most checks below compare with literals.
    const R snapshot = original;
    for (size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(i);
        R copy = original;
        // getNote() returns a reference, so equal addresses show that the block really is shared.
        // Without that the edit would prove nothing about detaching.
        ASSERT_EQ(&copy.getNote(), &original.getNote()) << "copies share the block";
        edits[i](copy);
        EXPECT_EQ(original.getPropertyBits(), snapshot.getPropertyBits());
        EXPECT_EQ(original.getControl(), snapshot.getControl());
        EXPECT_TRUE(original.getTypedValue().equals(snapshot.getTypedValue()));
        EXPECT_TRUE(original.getValue().equals(core::Value(u"value")));
        EXPECT_EQ(original.getDetailParameter(), u"detail");
        EXPECT_EQ(original.getLocalString(), twoLanguages());
        EXPECT_EQ(original.getNote(), text(u"ru", u"заметка"));
        EXPECT_EQ(original.getPictureParameter(), u"pic");
    }
}

// The third argument of assign selects properties by bit, with 0 for all; the fourth limits it to
// properties the target lacks; the fifth takes the note object along.
TEST(ContentRecordTest, AssignCopiesSelectedPropertiesAndRemovesMissingOnes)
{
    R source;
    source.setValue(core::Value(u"src"));
    source.setDetailParameter(u"src detail");
    R target;
    target.setText(text(u"#", u"old"));
    target.setValue(core::Value(u"old"));

    R all = target;
    // The source has no text. With mask 0 that leaves the target's text "old" in place, while
    // value and detail parameter are taken over.
    R::assign(source, all, 0, false, false);
    EXPECT_TRUE(all.getValue().equals(core::Value(u"src")));
    EXPECT_EQ(all.getDetailParameter(), u"src detail");
    EXPECT_EQ(all.getLocalString(), text(u"#", u"old"));

    R selected = target;
    // Here the text is named in the mask, so its absence in the source removes it from the target.
    // The value is not named and stays "old".
    R::assign(source, selected, R::bit(R::kText) | R::bit(R::kDetailParameter), false, false);
    EXPECT_FALSE(selected.hasProperty(R::kText));
    EXPECT_EQ(selected.getDetailParameter(), u"src detail");
    EXPECT_TRUE(selected.getValue().equals(core::Value(u"old")));

    R missing = target;
    // The target already has a value and keeps it; it lacks the detail parameter and gets the
    // source's.
    R::assign(source, missing, 0, true, false);
    EXPECT_TRUE(missing.getValue().equals(core::Value(u"old")));
    EXPECT_EQ(missing.getDetailParameter(), u"src detail");
}

TEST(ContentRecordTest, AssignWithNothingMissingCopiesNothing)
{
    R source;
    for (const PropertySetter& s : setters()) s.set(source);
    R target;
    // The temporary pointer ends with this statement, so the record must hold its own reference to
    // the stream.
    target.setControl(controlData("t").get());
    // Takes the source's own typed value, so it could not show a difference and is left out of the
    // checks below.
    target.setTypedValue(&source.getTypedValue());
    target.setValue(core::Value(u"t"));
    target.setDetailParameter(u"t");
    target.setText(text(u"#", u"t"));
    target.setNote(text(u"#", u"t"));
    R::setPictureParameter(target, u"t");
    // Keeps the control pointer for the comparison: the target must still have the same stream,
    // not one with equal bytes.
    const R before = target;
    R::assign(source, target, 0, true, true);
    EXPECT_EQ(target.getControl(), before.getControl());
    EXPECT_TRUE(target.getValue().equals(core::Value(u"t")));
    EXPECT_EQ(target.getDetailParameter(), u"t");
    EXPECT_EQ(target.getLocalString(), text(u"#", u"t"));
    EXPECT_EQ(target.getNote(), text(u"#", u"t"));
    EXPECT_EQ(target.getPictureParameter(), u"t");
}

TEST(ContentRecordTest, AssignTakesTheNoteObjectAlongOnlyWhenAsked)
{
    NoteProcess process;
    FakeDocument doc;
    R source;
    source.setNote(text(u"#", u"note"));
    // The raw pointer stays usable after the returned ComPtr is gone because the source record
    // holds the object.
    INoteObject* sourceNote = R::ensureObject(doc, source).get();

    R with;
    R::assign(source, with, R::bit(R::kNote), false, true);
    INoteObject* copied = R::getObject(with);
    ASSERT_NE(copied, nullptr);
    // Two records must not end up with one object through assign: the target gets a copy that
    // carries the note's text.
    EXPECT_NE(copied, sourceNote);
    EXPECT_EQ(fake(copied).copiedFrom, sourceNote);
    EXPECT_EQ(fake(copied).text, text(u"#", u"note"));

    // This copy starts with the same note object as the other record. Assigning the note without
    // its object must drop it here and leave the other record's object in place.
    R without = with;
    R::assign(source, without, R::bit(R::kNote), false, false);
    EXPECT_EQ(R::getObject(without), nullptr);
    EXPECT_EQ(R::getObject(with), copied);
}

TEST(ContentRecordTest, EqualsReportsAgreeingAndCommonlyAbsentProperties)
{
    R a;
    R b;
    for (R* r : {&a, &b}) {
        // Each record gets its own stream with the same bytes, and still the control bit stays
        // clear.
        r->setControl(controlData("same").get());
        r->setValue(core::Value(u"same"));
        r->setDetailParameter(u"same");
        r->setNote(text(u"ru", u"заметка"));
    }
    a.setText(text(u"en", u"a"));
    b.setText(text(u"en", u"b"));
    // Present on one side only, which counts as a difference, unlike the typed value that both
    // records lack.
    R::setPictureParameter(a, u"only a");
    const uint32_t m = R::equals(a, b, nullptr, nullptr);
    EXPECT_FALSE(m & R::bit(R::kControl)) << "control data never agrees";
    EXPECT_TRUE(m & R::bit(R::kValue));
    EXPECT_TRUE(m & R::bit(R::kDetailParameter));
    EXPECT_TRUE(m & R::bit(R::kNote));
    EXPECT_FALSE(m & R::bit(R::kText));
    EXPECT_FALSE(m & R::bit(R::kPictureParameter));
    EXPECT_TRUE(m & R::bit(R::kTypedValue)) << "absent in both";
    // Bits outside the known properties are always set, so a caller can compare the result with
    // ~0u for full agreement.
    EXPECT_EQ(m & ~R::kAllProperties, ~R::kAllProperties);

    // The key set limits the text comparison to its languages. The records differ under "en" only,
    // so for "ru" they agree.
    const core::LocaleKeySet russian{u"ru"};
    EXPECT_TRUE(R::equals(a, b, nullptr, &russian) & R::bit(R::kText)) << "no Russian text on either side";
}

TEST(ContentRecordTest, EqualsComparesParameterCellsByPlainText)
{
    R a;
    R b;
    a.setTextString(u"Name");
    // Flagged as formatted but without tags, so it matches the plain text string under either cell
    // format.
    b.setFormattedText(core::FormattedString(text(u"", u"Name"), true));
    CellFormat parameter;
    parameter.setProperty(kPropFillType, 1);
    CellFormat plain;
    plain.setProperty(kPropFillType, 0);
    EXPECT_TRUE(R::equals(a, b, &parameter, nullptr) & R::bit(R::kText));
    EXPECT_TRUE(R::equals(a, b, &plain, nullptr) & R::bit(R::kText));
    // Now there is real markup around the same characters. The parameter cell compares "Name" with
    // "Name" and agrees; the other cell sees the formatting and does not.
    b.setFormattedText(core::FormattedString(text(u"", u"<font A>Name</>"), true));
    EXPECT_TRUE(R::equals(a, b, &parameter, nullptr) & R::bit(R::kText));
    EXPECT_FALSE(R::equals(a, b, &plain, nullptr) & R::bit(R::kText));
}

TEST(ContentRecordTest, EnsureObjectMakesANoteObjectOnceAndKeepsItsTextCurrent)
{
    NoteProcess process;
    FakeDocument doc;
    R r;
    r.setNote(text(u"#", u"first"));
    // The first call makes and initializes the object; the later one returns the same object with
    // its text brought up to date.
    core::ComPtr<INoteObject> note = R::ensureObject(doc, r);
    ASSERT_TRUE(note);
    const FakeNote& made = fake(note.get());
    EXPECT_TRUE(made.initialized);
    EXPECT_TRUE(made.autoSize);
    EXPECT_EQ(made.anchor, (CellArea{{1, 1, 20, -20}, {0, 0, 300, 200}}));
    EXPECT_EQ(made.text, text(u"#", u"first"));
    ASSERT_EQ(doc.noteFormats.size(), 1u);
    const CellFormat& look = doc.noteFormats[0].second;
    // The mask is compared as a whole, so the note's format may set these three properties and no
    // others.
    EXPECT_EQ(look.mask(), propertyBit(kPropBackColor) | propertyBit(kPropTextColor) | propertyBit(kPropVerticalAlignment));
    // The format stores an index into the document's colors, not the color itself, hence the
    // lookup.
    EXPECT_EQ(doc.colors.at(look.storedValue(kPropBackColor)), core::Color(core::CompositeID(-23)));
    EXPECT_EQ(doc.colors.at(look.storedValue(kPropTextColor)), core::Color(core::CompositeID(-24)));

    // The text is changed on the record alone; the ensureObject call that follows must carry it to
    // the existing object.
    r.setNote(text(u"#", u"second"));
    EXPECT_EQ(R::ensureObject(doc, r), note);
    EXPECT_EQ(made.text, text(u"#", u"second"));
    // Neither a second object nor a second format may come from the second call.
    EXPECT_EQ(FakeNote::created, 1);
    EXPECT_EQ(doc.noteFormats.size(), 1u);
}

// A copy of a record holds the same note object until one of them updates it through
// ensureObject: that one takes a copy of the object, and the other keeps its object as it was,
// whether the two still share their detail block or one has detached from it.
TEST(ContentRecordTest, EnsureObjectOnACopyLeavesTheOthersNoteObject)
{
    NoteProcess process;
    FakeDocument doc;
    for (const bool detachFirst : {false, true}) {
        SCOPED_TRACE(detachFirst);
        R original;
        original.setNote(text(u"#", u"old"));
        INoteObject* const note = R::ensureObject(doc, original).get();
        R copy = original;
        // Detaches the copy's detail block and gives it the text "new". In the other round the
        // block is still shared and both notes read "old".
        if (detachFirst) copy.setNote(text(u"#", u"new"));
        // Objects add up over both rounds of the loop, so the check below uses the difference.
        const int created = FakeNote::created;
        core::ComPtr<INoteObject> copied = R::ensureObject(doc, copy);
        EXPECT_NE(copied.get(), note);
        EXPECT_EQ(fake(copied.get()).copiedFrom, note);
        EXPECT_EQ(fake(copied.get()).text, copy.getNote());
        EXPECT_EQ(R::getObject(original), note);
        EXPECT_EQ(fake(note).text, text(u"#", u"old"));
        // The copy is made once: a further call finds an object that belongs to this record alone
        // and returns it.
        EXPECT_EQ(R::ensureObject(doc, copy), copied) << "the copy now owns its object";
        EXPECT_EQ(FakeNote::created, created + 1);
    }
}

TEST(ContentRecordTest, WithoutTheNoteClassEnsureObjectRaises)
{
    core::ZOKA_Process empty;
    // Kept so the real process can be put back. The empty one is a local, and a pointer to it must
    // not remain current after the test.
    core::ZOKA_Process* previous = core::current_process();
    core::set_current_process(&empty);
    FakeDocument doc;
    R r;
    r.setNote(text(u"#", u"n"));
    // EXPECT_THROW does not end the test on failure, so the process is restored below in either
    // case.
    EXPECT_THROW(R::ensureObject(doc, r), core::Exception);
    core::set_current_process(previous);
}

TEST(ContentRecordTest, SyncNoteFromControlTakesTheObjectsText)
{
    NoteProcess process;
    FakeDocument doc;
    for (bool skipEmpty : {false, true}) {
        SCOPED_TRACE(skipEmpty);
        R r;
        // Something besides the note has to need the full form, or removing the note would compact
        // the record and its object could not stay.
        r.setDetailParameter(u"keeps the full form");
        r.setNote(text(u"#", u"old"));
        INoteObject* note = R::ensureObject(doc, r).get();
        // Writes to the object behind the record's back, as an edit in the note itself would,
        // leaving the record at "old" until the sync.
        fake(note).text = text(u"en", u"typed in");
        R::syncNoteFromControl(skipEmpty, r);
        EXPECT_EQ(r.getNote(), text(u"en", u"typed in"));
        fake(note).text = core::LocalWString();
        // An empty object text removes the note in both modes, but only skipEmpty also lets go of
        // the object. After that the raw pointer may dangle, so the last check asks the record
        // instead.
        R::syncNoteFromControl(skipEmpty, r);
        EXPECT_FALSE(r.hasProperty(R::kNote));
        EXPECT_EQ(R::getObject(r) != nullptr, !skipEmpty) << "removing the note releases its object";
    }
}

// Reads and writes the "en" entry alone, which makes the loss of other languages visible in the
// conversion test.
class UpperConverter final : public TextConverter {
public:
    std::u16string toPlainText(const ContentRecord& record) override
    {
        return record.getLocalString().getString(u"en");
    }
    core::LocalWString toLocalText(std::u16string_view plain) override { return core::LocalWString(u"en", plain); }
};

TEST(ContentRecordTest, ConvertTextSwitchesBetweenPlainAndMultilingual)
{
    UpperConverter converter;
    R r;
    r.setText(twoLanguages());
    // Mode 1 turns the text into a plain string under the empty key, and mode 0 turns it back. The
    // Russian entry is lost on the way because the converter reads "en" only.
    R::convertText(1, converter, r);
    EXPECT_EQ(r.getTextString(), u"Hello");
    R::convertText(0, converter, r);
    EXPECT_EQ(r.getLocalString(), text(u"en", u"Hello"));
    R::convertText(1, converter, r);
    // With no "en" entry the converter returns an empty string, and storing that removes the
    // property.
    r.setText(text(u"ru", u"только"));
    R::convertText(1, converter, r);
    EXPECT_FALSE(r.hasProperty(R::kText)) << "an empty plain string removes the text";
    R none;
    // A record without text must not gain an empty one through conversion.
    R::convertText(0, converter, none);
    EXPECT_EQ(none.getPropertyBits(), 0u);
}

TEST(ContentRecordTest, TextForLanguage)
{
    R r;
    R::setTextForLanguage(r, u"#", u"neutral");
    // Clearing a picture parameter that was never set must leave the inline text as it is.
    R::setPictureParameter(r, u"");
    EXPECT_TRUE(r.isInlineForm());
    EXPECT_EQ(r.getLocalString(), text(u"#", u"neutral"));
    // Adds a second entry beside the neutral one instead of replacing it, which takes the record
    // out of the inline form.
    R::setTextForLanguage(r, u"ru", u"русский");
    EXPECT_FALSE(r.isInlineForm());
    core::LocalWString both(u"#", u"neutral");
    both.setString(u"ru", u"русский");
    EXPECT_EQ(r.getLocalString(), both);
    // An empty neutral text removes the whole property, the "ru" entry included, not just the "#"
    // entry.
    R::setTextForLanguage(r, u"#", u"");
    EXPECT_FALSE(r.hasProperty(R::kText));
}

TEST(ContentRecordTest, TextCompatDropsFormattingBelowItsVersion)
{
    // The two versions on either side of the limit: the limit itself already keeps formatting.
    constexpr int32_t kOld = kFormattedTextCompatibilityVersion - 1;
    constexpr int32_t kNew = kFormattedTextCompatibilityVersion;
    R r;
    EXPECT_TRUE(R::getTextCompat(r, kOld).empty());
    // Below the limit the markup is dropped when storing, and the remaining "x" under "#" is plain
    // enough to stay inline.
    R::setTextCompat(r, markup(), kOld);
    EXPECT_TRUE(r.isInlineForm());
    EXPECT_EQ(r.getLocalString(), text(u"#", u"x"));
    R::setTextCompat(r, markup(), kNew);
    EXPECT_EQ(R::getTextCompat(r, kNew), markup());
    // The record holds formatted text at this point, so here the formatting is dropped on reading,
    // for a caller that asks with the older version.
    const core::FormattedString old = R::getTextCompat(r, kOld);
    EXPECT_FALSE(old.getFormatted());
    EXPECT_EQ(old.getData(), text(u"#", u"x"));
}

}  // namespace
}  // namespace tabra

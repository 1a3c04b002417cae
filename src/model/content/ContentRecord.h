#pragma once
// The content record that every cell and every drawing carries besides its appearance: its text,
// value, typed value, note (with the note's drawing), template parameters and the data of an
// embedded control, with the index of its format in the document's format pool.
//
// Two storage forms. The inline form holds only a value and a plain text under one language key,
// in the record itself. Any other property switches the record to the full form: a shared,
// reference-counted detail block. Copies of a record share the block; every setter first
// detaches a shared block (copy on write), so copies never see each other's edits. Once only a
// value and an unformatted text under one language key are left, the record returns to the
// inline form. Either form gives the same texts, values and comparisons. A presence bit is set exactly when its property holds a value: setting an empty string,
// an empty multilingual text or a null object clears the bit.
//
// The record keeps the low 32 bits of its format index in place. Format indexes count the
// document's format pool, so the high half is 0 in practice; a non-zero high half is kept in the
// full form's block, marked by a bit of its own beside the presence bits, and the record stays in
// the full form while it has one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/FormattedString.h"
#include "core/LocalWString.h"
#include "core/Stream.h"
#include "core/TypedValue.h"
#include "core/Value.h"
#include "model/common/RefCounted.h"
#include "model/content/InlineContent.h"
#include "model/content/TextView.h"

namespace tabra {

class CellFormat;
class ContentRecord;
class RecordDocument;
class RecordStreamContext;
struct INoteObject;

// Turns a record's text between its plain and its multilingual form (convertText).
class TextConverter {
public:
    virtual std::u16string toPlainText(const ContentRecord& record) = 0;
    virtual core::LocalWString toLocalText(std::u16string_view plainText) = 0;

protected:
    ~TextConverter() = default;
};

// From this compatibility version on, texts are read and written with their formatting.
inline constexpr int32_t kFormattedTextCompatibilityVersion = 80315;

class ContentRecord {
public:
    enum Property : int {
        kControl = 0,           // control data: a memory file shared by reference
        kTypedValue = 1,
        kValue = 2,
        kDetailParameter = 3,
        kText = 4,              // plain or formatted multilingual text
        kNote = 5,              // multilingual note, and the note object that shows it
        kPictureParameter = 6,
    };
    static constexpr int kPropertyCount = 7;
    static constexpr uint32_t kAllProperties = (1u << kPropertyCount) - 1;
    static constexpr uint32_t bit(int property) noexcept { return 1u << property; }

    ContentRecord();
    ContentRecord(const ContentRecord& other) = default;
    ContentRecord(ContentRecord&& other) noexcept;
    ContentRecord& operator=(const ContentRecord& other);
    ContentRecord& operator=(ContentRecord&& other) noexcept;
    ~ContentRecord();

    bool hasProperty(int property) const noexcept;
    uint32_t getPropertyBits() const noexcept { return bits() & kAllProperties; }
    uint64_t getFormatIndex() const noexcept
    {
        if (bits() & kFormatIndexHighBit) [[unlikely]] return uint64_t{formatIndexHigh()} << 32 | formatIndexLow_;
        return formatIndexLow_;
    }
    // A non-zero high half switches the record to the full form; a high half back at 0 lets it
    // return to the inline form. Either may allocate: when that raises, the record is unchanged.
    void setFormatIndex(uint64_t index)
    {
        const auto high = static_cast<uint32_t>(index >> 32);
        if (high != 0 || (bits() & kFormatIndexHighBit)) [[unlikely]] setFormatIndexHigh(high);
        formatIndexLow_ = static_cast<uint32_t>(index);
    }
    bool isInlineForm() const noexcept { return !content_.holdsBlock(); }

    // False when the property is absent; otherwise removes it (compacting when possible) and true.
    bool reset(int property);

    // The text as a multilingual string (empty without the text): the inline text under "#", or
    // the formatted text's plain data in every language.
    core::LocalWString getLocalString() const;
    // The full form's text for the empty key (a parameter text), without markup; otherwise "".
    std::u16string getTextString() const;
    // The text as one plain string in either form ("" without the text).
    std::u16string plainText() const;
    // The inline form's text and the number of its language key (TextKeys.h), read in place (an
    // empty text without one); none in the full form. Valid until the record changes.
    struct InlineTextView {
        TextView text;
        uint16_t key = kNeutralTextKey;
    };
    std::optional<InlineTextView> inlineText() const noexcept;
    // Whether the inline texts of both records and their keys are equal (as inlineText gives
    // them); none when either record is in the full form.
    std::optional<bool> sameInlineText(const ContentRecord& other) const noexcept
    {
        if (!isInlineForm() || !other.isInlineForm()) return std::nullopt;
        return content_.sameText(other.content_);
    }
    // The text as a formatted string (empty without the text).
    core::FormattedString getFormattedText() const;
    // A text under one language key stays inline (TextKeys.h); any other text goes to the full form.
    void setText(const core::LocalWString& text);
    // A non-empty text is stored under the empty key (a parameter text); empty removes the text.
    void setTextString(std::u16string_view text);
    void setFormattedText(const core::FormattedString& text);

    core::Value getValue() const;
    // Undefined removes the value.
    void setValue(const core::Value& value);
    // An empty typed value when there is none.
    const core::TypedValue& getTypedValue() const noexcept;
    // Null removes the typed value.
    void setTypedValue(const core::TypedValue* value);
    // An empty string when there is none.
    const core::LocalWString& getNote() const noexcept;
    // An empty note removes the note; the note object stays.
    void setNote(const core::LocalWString& note);
    std::u16string getDetailParameter() const;
    void setDetailParameter(std::u16string_view parameter);
    std::u16string getPictureParameter() const;
    // The control data, or null (a stream may give the control bit without data).
    core::ComPtr<core::IFile> getControl() const;
    // Null removes the control data.
    void setControl(core::IFile* control);

    // Switches to the full form (no change in the full form).
    void expand();
    // Returns to the inline form when only a value and an unformatted language-neutral text remain
    // and the format index has no high half.
    void compact();
    // The text when the string holds exactly one entry, under "#"; otherwise nothing.
    static std::optional<std::u16string> toNeutralPlainText(const core::LocalWString& text);

    // ---- Record operations of the persistence and copy paths ----------------------------------

    // The list-stream form (model/content/ContentRecordStream.cpp). The reader takes the form
    // of the stream's format version and stores format indexes as the stream gives them.
    static void writeListStream(RecordStreamContext& ctx, const ContentRecord& r);
    static void readListStream(RecordStreamContext& ctx, ContentRecord& r);

    // Copies the properties selected by mask (0: those present in source): with onlyMissing a
    // property the target has stays; a selected property the source lacks is removed from the
    // target. Control data is shared; withNoteObject gives the target a copy of the source's
    // note object (otherwise the target's note object is released when the note is copied).
    static void assign(const ContentRecord& source, ContentRecord& target, uint32_t mask,
                       bool onlyMissing, bool withNoteObject);
    // The properties on which a and b agree, with every bit that neither has (bits 7 to 31
    // included). Control data never agrees. Texts compare as plain strings when format has
    // fillType 1, otherwise as formatted texts under compareOptions (null: every language).
    static uint32_t equals(const ContentRecord& a, const ContentRecord& b, const CellFormat* format,
                           const core::LocaleKeySet* compareOptions);

    // The note object, made with the default look of a note when the record has none; its text
    // becomes the record's note. A note object that a copy of the record also holds is first
    // replaced by a copy of its own, so that the copy keeps its note object as it was.
    static core::ComPtr<INoteObject> ensureObject(RecordDocument& doc, ContentRecord& r);
    // The note object or null, without a new reference.
    static INoteObject* getObject(const ContentRecord& r) noexcept;
    // Takes the note from the note object; with skipEmpty an empty text removes the note.
    static void syncNoteFromControl(bool skipEmpty, ContentRecord& r);
    // Holds the note object read with the record; its text becomes the record's note (an empty
    // text removes the note, the object stays).
    static void setNoteFromObject(ContentRecord& r, core::ComPtr<INoteObject> note);

    // Mode 1 turns the text into a plain string; any other mode turns the plain text into a
    // multilingual text. Nothing without a text.
    static void convertText(int mode, TextConverter& converter, ContentRecord& r);
    // "#" makes the text the record's plain text; another code stores it under that language.
    static void setTextForLanguage(ContentRecord& r, std::u16string_view languageCode, std::u16string_view text);
    // An empty name removes the picture parameter.
    static void setPictureParameter(ContentRecord& r, std::u16string_view name);
    // Below kFormattedTextCompatibilityVersion texts are read and stored without formatting.
    static core::FormattedString getTextCompat(const ContentRecord& r, int32_t compatibilityVersion);
    static void setTextCompat(ContentRecord& r, const core::FormattedString& text, int32_t compatibilityVersion);

private:
    struct Detail;

    const Detail* detail() const noexcept;
    // The detail block, detached first when other records share it.
    Detail& mutableDetail();
    void setNoteObject(core::ComPtr<INoteObject> note);
    // The note object, first replaced by a copy of its own when another record may hold the same
    // object (through a shared detail block, or one detached from it); null when there is none.
    INoteObject* ownNoteObject();
    // The high half of the format index: the block's, counted only while kFormatIndexHighBit is set.
    uint32_t formatIndexHigh() const noexcept;
    void setFormatIndexHigh(uint32_t high);
    // The inline content that the record would hold with these bits, or none when the record is
    // inline already or these bits need the full form.
    std::optional<InlineContent> inlineForm(uint32_t presence) const;
    // Takes the inline content in place of the block, with the record's bits.
    void adoptInline(InlineContent&& content) noexcept;

    // The presence bits and the bit of a non-zero format index high half, kept in the content's
    // owner byte.
    uint8_t bits() const noexcept { return content_.ownerBits(); }
    static constexpr uint32_t kFormatIndexHighBit = 1u << kPropertyCount;
    static_assert(kFormatIndexHighBit <= UINT8_MAX, "the presence bits and the high half's bit fit their byte");
    // Sets or clears the bits of mask (presence bits or kFormatIndexHighBit, all within the byte).
    void setBits(uint32_t mask) noexcept { content_.ownerBits() = static_cast<uint8_t>(bits() | mask); }
    void clearBits(uint32_t mask) noexcept { content_.ownerBits() = static_cast<uint8_t>(bits() & ~mask); }

    // The low half of the format index: the record needs no 8-byte alignment and takes 16 bytes,
    // so a cell (its column and this record) takes 20.
    uint32_t formatIndexLow_ = 0;
    // Inline: the value and the plain text. Full: the detail block.
    InlineContent content_;
};

}  // namespace tabra

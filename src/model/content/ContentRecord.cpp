/*
 * Moves a record's properties between the inline content and a shared Detail block, and keeps the
 * presence bits in step with what is stored. A setter that needs the block calls expand, writes
 * through mutableDetail and marks the property present. Removal clears the bit first, because
 * compact judges by the remaining bits alone whether the inline form is enough. Getters branch on
 * isInlineForm and read either content_ or the block. The note object sits behind a pointer that
 * copies of a block have in common, so it has a detach step of its own, ownNoteObject.
 */
#include "model/content/ContentRecord.h"

#include <optional>
#include <string>
#include <utility>

#include "model/content/NoteObject.h"

namespace tabra {

// The full form's shared block.
struct ContentRecord::Detail : RefCounted {
    core::FormattedString text;
    core::LocalWString note;
    core::ComPtr<INoteObject> noteObject;
    // The note object is also held by a block detached from this one (or this one's source).
    bool noteObjectShared = false;
    core::TypedValue typedValue;
    core::ComPtr<core::IFile> control;
    core::Value value;
    std::u16string pictureParameter;
    std::u16string detailParameter;
    // The format index's high half, counted only while the record's kFormatIndexHighBit is set.
    uint32_t formatIndexHigh = 0;
};

// Cells are many: a record stays at 16 bytes and at 4-byte alignment, so that a cell's column
// takes no padding beside it.
static_assert(sizeof(ContentRecord) <= 16, "a content record holds its inline form in place");
static_assert(alignof(ContentRecord) <= 4, "a content record needs no 8-byte alignment");

namespace {

using B = ContentRecord;

// What an inline record may hold.
constexpr uint32_t kInlineProperties = B::bit(B::kValue) | B::bit(B::kText);

// getTypedValue returns a reference, so an inline record needs an object that outlives the call;
// one static empty value serves all of them. emptyLocalString does the same for getNote.
const core::TypedValue& emptyTypedValue()
{
    static const core::TypedValue empty;
    return empty;
}

const core::LocalWString& emptyLocalString()
{
    static const core::LocalWString empty;
    return empty;
}

// An inline text as the full form holds it.
core::FormattedString fullFormText(TextView text, uint16_t key)
{
    // Must live as long as units, which may point into it.
    std::u16string scratch;
    const std::u16string_view units = text.units(scratch);
    if (key == kNeutralTextKey) return core::FormattedString(units);
    return core::FormattedString(core::LocalWString(textKeyName(key), units), false);
}

// A text the inline form holds: exactly one entry, under a key with a number.
struct InlineText {
    uint16_t key;
    std::u16string text;
};

// None for an empty string, for two or more entries, and for a single entry whose key has no
// number. Callers take none as the sign that the text needs the full form.
std::optional<InlineText> inlineTextOf(const core::LocalWString& text)
{
    const auto& entries = text.content();
    if (entries.size() != 1) return std::nullopt;
    const std::optional<uint16_t> key = textKeyNumber(entries.front().first);
    if (!key) return std::nullopt;
    return InlineText{*key, entries.front().second};
}

}  // namespace

ContentRecord::ContentRecord() = default;
ContentRecord::ContentRecord(ContentRecord&& other) noexcept = default;
ContentRecord& ContentRecord::operator=(const ContentRecord& other) = default;
ContentRecord& ContentRecord::operator=(ContentRecord&& other) noexcept = default;
ContentRecord::~ContentRecord() = default;

// The range test keeps the shift in bit() defined for negative numbers and keeps property 7 from
// being reported: that bit marks the high half of the format index and is no property.
bool ContentRecord::hasProperty(int property) const noexcept
{
    return property >= 0 && property < kPropertyCount && (bits() & bit(property)) != 0;
}

const ContentRecord::Detail* ContentRecord::detail() const noexcept
{
    return static_cast<const Detail*>(content_.block());
}

// Needs the full form, since the block is used without a null test: callers check isInlineForm or
// call expand first. The reference is good only until the next detach or compact, either of which
// may replace the block.
ContentRecord::Detail& ContentRecord::mutableDetail()
{
    auto* block = static_cast<Detail*>(content_.block());
    if (block->refCount() > 1) {
        // Both blocks keep the note object, marked shared: a record then changes it only in a
        // copy of its own (ownNoteObject).
        if (block->noteObject) block->noteObjectShared = true;
        // Copied after the flag is set, so that the old and the new block both carry it.
        RefPtr<Detail> own = makeRef<Detail>(*block);
        content_.setBlock(own.get());
        block = own.get();
    }
    return *block;
}

INoteObject* ContentRecord::ownNoteObject()
{
    const Detail* shared = detail();
    if (!shared || !shared->noteObject) return nullptr;
    // Two cases need a copy. While records A and B share one block its count is 2. After a setter
    // on B has detached it, both counts are 1, yet both blocks still point to the same note
    // object, and only noteObjectShared tells.
    const bool copy = shared->refCount() > 1 || shared->noteObjectShared;
    Detail& block = mutableDetail();
    if (copy) {
        core::ComPtr<INoteObject> own = createNoteObject();
        own->assignFrom(*block.noteObject);
        block.noteObject = std::move(own);
        block.noteObjectShared = false;
    }
    return block.noteObject.get();
}

void ContentRecord::expand()
{
    if (!isInlineForm()) return;
    // The new block is filled before setBlock, because setBlock replaces the inline content that
    // the text and the value are read from. Properties without a bit keep the block's defaults.
    RefPtr<Detail> block = makeRef<Detail>();
    if (bits() & bit(kText)) block->text = fullFormText(content_.text(), content_.textKey());
    if (bits() & bit(kValue)) block->value = content_.value();
    content_.setBlock(block.get());
}

std::optional<InlineContent> ContentRecord::inlineForm(uint32_t presence) const
{
    // kInlineProperties is 0x04 | 0x10 = 0x14. Presence 0x14 passes, while 0x34 (a note as well)
    // and 0x94 (a format index high half as well) leave a bit over and keep the record in the full
    // form.
    if (isInlineForm() || (presence & ~kInlineProperties) != 0) return std::nullopt;
    const Detail& block = *detail();
    InlineText text{kNeutralTextKey, {}};
    if (presence & bit(kText)) {
        if (block.text.getFormatted()) return std::nullopt;
        std::optional<InlineText> single = inlineTextOf(block.text.getPureData());
        if (!single) return std::nullopt;
        text = std::move(*single);
    }
    InlineContent content;
    if (presence & bit(kValue)) content.setValue(block.value);
    content.setText(text.text, text.key);
    return content;
}

void ContentRecord::adoptInline(InlineContent&& content) noexcept
{
    // The bits live inside the content, so they are carried over before the assignment replaces
    // it; otherwise the record would lose its presence bits.
    content.ownerBits() = bits();
    content_ = std::move(content);
}

void ContentRecord::compact()
{
    if (std::optional<InlineContent> content = inlineForm(bits())) adoptInline(std::move(*content));
}

// Reads the block directly, so it may be called only while kFormatIndexHighBit is set, which
// implies the full form.
uint32_t ContentRecord::formatIndexHigh() const noexcept
{
    return detail()->formatIndexHigh;
}

void ContentRecord::setFormatIndexHigh(uint32_t high)
{
    if (high == 0) {
        // Without its high half the record may return to the inline form; a block that other
        // records share keeps their high half.
        std::optional<InlineContent> content = inlineForm(bits() & ~kFormatIndexHighBit);
        // The bit falls only after inlineForm has succeeded, since building the content may
        // allocate and raise. The steps from here on are noexcept.
        clearBits(kFormatIndexHighBit);
        if (content) adoptInline(std::move(*content));
        return;
    }
    // An unchanged high half returns early and so does not detach a shared block.
    if ((bits() & kFormatIndexHighBit) && formatIndexHigh() == high) return;
    expand();
    // Index 0x100000005 arrives here as high 1, while the low half 5 stays in the record. The bit
    // is set last, so a failed allocation leaves no bit that promises a high half.
    mutableDetail().formatIndexHigh = high;
    setBits(kFormatIndexHighBit);
}

std::optional<std::u16string> ContentRecord::toNeutralPlainText(const core::LocalWString& text)
{
    std::optional<InlineText> single = inlineTextOf(text);
    if (!single || single->key != kNeutralTextKey) return std::nullopt;
    return std::move(single->text);
}

bool ContentRecord::reset(int property)
{
    if (!hasProperty(property)) return false;
    clearBits(bit(property));
    // Runs with the bit already cleared, so removing the one property that held the record in the
    // full form brings it back inline at once.
    compact();
    // Either the record was inline before, and the old text or value still lies in content_, or
    // compact has just rebuilt the content without it. Clearing it matters in the first case and
    // changes nothing in the second.
    if (isInlineForm()) {
        if (property == kText) content_.setText({});
        if (property == kValue) content_.setValue(core::Value());
        return true;
    }
    Detail& block = mutableDetail();
    switch (property) {
    case kControl: block.control.reset(); break;
    case kTypedValue: block.typedValue = core::TypedValue(); break;
    case kValue: block.value.clear(); break;
    case kText: block.text = core::FormattedString(); break;
    case kNote:
        block.note = core::LocalWString();
        block.noteObject.reset();
        block.noteObjectShared = false;
        break;
    case kPictureParameter: block.pictureParameter.clear(); break;
    case kDetailParameter: block.detailParameter.clear(); break;
    default: break;
    }
    return true;
}

// ---- Text ----------------------------------------------------------------------------------

core::LocalWString ContentRecord::getLocalString() const
{
    if (!(bits() & bit(kText))) return {};
    if (isInlineForm()) {
        std::u16string scratch;
        return core::LocalWString(textKeyName(content_.textKey()), content_.text().units(scratch));
    }
    return detail()->text.getPureData();
}

std::u16string ContentRecord::getTextString() const
{
    if (!(bits() & bit(kText))) return {};
    // Only a text under the empty key counts as a parameter text; one under "#" gives an empty
    // result here although the record has a text.
    if (isInlineForm()) return textKeyName(content_.textKey()).empty() ? content_.text().toString() : std::u16string();
    return detail()->text.getPureString(u"");
}

std::optional<ContentRecord::InlineTextView> ContentRecord::inlineText() const noexcept
{
    if (!isInlineForm()) return std::nullopt;
    return InlineTextView{content_.text(), content_.textKey()};
}

core::FormattedString ContentRecord::getFormattedText() const
{
    if (!(bits() & bit(kText))) return {};
    if (isInlineForm()) return fullFormText(content_.text(), content_.textKey());
    return detail()->text;
}

std::u16string ContentRecord::plainText() const
{
    // An inline text may stand under a key that getTextString answers with an empty string, so the
    // inline form goes through the multilingual string instead.
    return isInlineForm() ? getLocalString().getString(u"") : getTextString();
}

void ContentRecord::setText(const core::LocalWString& text)
{
    if (text.empty()) {
        reset(kText);
        return;
    }
    if (const std::optional<InlineText> single = inlineTextOf(text)) {
        // The old text's bit is cleared before compact, so that a formatted or multi-language text
        // being replaced no longer forces the full form. If only a value remains besides it, the
        // new text is stored inline; with a note present, for example, it goes to the block.
        if (!isInlineForm()) {
            clearBits(bit(kText));
            compact();
        }
        if (isInlineForm()) {
            content_.setText(single->text, single->key);
        } else {
            mutableDetail().text = fullFormText(std::u16string_view(single->text), single->key);
        }
        setBits(bit(kText));
        return;
    }
    // With the bit cleared, expand does not convert the old text, which is about to be
    // overwritten.
    clearBits(bit(kText));
    expand();
    setBits(bit(kText));
    mutableDetail().text = core::FormattedString(text, false);
}

void ContentRecord::setTextString(std::u16string_view text)
{
    if (text.empty()) {
        reset(kText);
        return;
    }
    // A parameter text set as one goes to the full form, where it is edited.
    clearBits(bit(kText));
    expand();
    setBits(bit(kText));
    mutableDetail().text = core::FormattedString(core::LocalWString(u"", text), false);
}

void ContentRecord::setFormattedText(const core::FormattedString& text)
{
    if (text.empty()) {
        reset(kText);
        return;
    }
    clearBits(bit(kText));
    expand();
    setBits(bit(kText));
    mutableDetail().text = text;
}

void ContentRecord::setTextForLanguage(ContentRecord& r, std::u16string_view languageCode,
                                               std::u16string_view text)
{
    if (languageCode == core::kNeutralLanguageKey) {
        r.setText(core::LocalWString(core::kNeutralLanguageKey, text));
        return;
    }
    r.expand();
    Detail& block = r.mutableDetail();
    // Without the bit, a text in the block does not count, so the new entry starts from an empty
    // text. With it, the entries of other languages stay.
    if (!(r.bits() & bit(kText))) block.text = core::FormattedString();
    block.text.setString(languageCode, text);
    if (block.text.empty()) {
        // reset may compact the record and drop the block, so the reference above must not be used
        // after this call.
        r.reset(kText);
    } else {
        r.setBits(bit(kText));
    }
}

void ContentRecord::convertText(int mode, TextConverter& converter, ContentRecord& r)
{
    if (!r.hasProperty(kText)) return;
    if (mode == 1) {
        r.setTextString(converter.toPlainText(r));
        return;
    }
    // Read before the text is replaced. An empty result removes the text and the converter is not
    // called.
    const std::u16string plain = r.plainText();
    if (plain.empty()) {
        r.reset(kText);
    } else {
        r.setText(converter.toLocalText(plain));
    }
}

core::FormattedString ContentRecord::getTextCompat(const ContentRecord& r, int32_t compatibilityVersion)
{
    // With the limit at 80315, version 80315 gets the formatted text and 80314 gets the same text
    // rebuilt from its plain data.
    if (compatibilityVersion >= kFormattedTextCompatibilityVersion) return r.getFormattedText();
    if (!r.hasProperty(kText)) return {};
    return core::FormattedString(r.getLocalString(), false);
}

void ContentRecord::setTextCompat(ContentRecord& r, const core::FormattedString& text,
                                          int32_t compatibilityVersion)
{
    if (compatibilityVersion < kFormattedTextCompatibilityVersion) {
        r.setText(text.getPureData());
    } else {
        r.setFormattedText(text);
    }
}

// ---- Values, parameters and objects ---------------------------------------------------------

core::Value ContentRecord::getValue() const
{
    if (isInlineForm()) return content_.value();
    return detail()->value;
}

void ContentRecord::setValue(const core::Value& value)
{
    if (value.isUndefined()) {
        clearBits(bit(kValue));
        if (isInlineForm()) {
            content_.setValue(core::Value());
        } else {
            mutableDetail().value.clear();
            compact();
        }
        return;
    }
    setBits(bit(kValue));
    if (isInlineForm()) {
        content_.setValue(value);
    } else {
        // Storing a value can also end in the inline form: compact takes value and text over when
        // no other bit is set.
        mutableDetail().value = value;
        compact();
    }
}

const core::TypedValue& ContentRecord::getTypedValue() const noexcept
{
    return isInlineForm() ? emptyTypedValue() : detail()->typedValue;
}

void ContentRecord::setTypedValue(const core::TypedValue* value)
{
    if (!value) {
        clearBits(bit(kTypedValue));
        if (!isInlineForm()) {
            mutableDetail().typedValue = core::TypedValue();
            compact();
        }
        return;
    }
    core::TypedValue copy = *value;  // value may live in the block that a detach replaces
    expand();
    mutableDetail().typedValue = std::move(copy);
    // Must come before compact, which looks only at the bits: without this one the record could
    // turn inline and lose the typed value just stored. The other setters that end in compact keep
    // the same order.
    setBits(bit(kTypedValue));
    compact();
}

const core::LocalWString& ContentRecord::getNote() const noexcept
{
    return isInlineForm() ? emptyLocalString() : detail()->note;
}

void ContentRecord::setNote(const core::LocalWString& note)
{
    if (note.empty()) {
        clearBits(bit(kNote));
        if (!isInlineForm()) {
            mutableDetail().note = core::LocalWString();
            compact();
        }
        return;
    }
    // The note may be the reference that getNote returned, which lies in a block that the detach
    // below can release, so it is copied first.
    core::LocalWString copy = note;
    expand();
    mutableDetail().note = std::move(copy);
    setBits(bit(kNote));
}

std::u16string ContentRecord::getDetailParameter() const
{
    // The bit decides, not the stored string: a parameter without its bit reads as empty.
    return isInlineForm() || !(bits() & bit(kDetailParameter)) ? std::u16string() : detail()->detailParameter;
}

void ContentRecord::setDetailParameter(std::u16string_view parameter)
{
    if (parameter.empty()) {
        clearBits(bit(kDetailParameter));
        if (!isInlineForm()) {
            mutableDetail().detailParameter.clear();
            compact();
        }
        return;
    }
    expand();
    mutableDetail().detailParameter = parameter;
    setBits(bit(kDetailParameter));
    compact();
}

std::u16string ContentRecord::getPictureParameter() const
{
    return isInlineForm() || !(bits() & bit(kPictureParameter)) ? std::u16string() : detail()->pictureParameter;
}

void ContentRecord::setPictureParameter(ContentRecord& r, std::u16string_view name)
{
    if (name.empty()) {
        r.clearBits(bit(kPictureParameter));
        if (!r.isInlineForm()) {
            r.mutableDetail().pictureParameter.clear();
            r.compact();
        }
        return;
    }
    r.expand();
    r.mutableDetail().pictureParameter = name;
    r.setBits(bit(kPictureParameter));
    r.compact();
}

core::ComPtr<core::IFile> ContentRecord::getControl() const
{
    return isInlineForm() ? nullptr : detail()->control;
}

void ContentRecord::setControl(core::IFile* control)
{
    if (!control) {
        clearBits(bit(kControl));
        if (!isInlineForm()) {
            mutableDetail().control.reset();
            compact();
        }
        return;
    }
    expand();
    mutableDetail().control = core::ComPtr<core::IFile>(control);
    setBits(bit(kControl));
    compact();
}

INoteObject* ContentRecord::getObject(const ContentRecord& r) noexcept
{
    return r.isInlineForm() ? nullptr : r.detail()->noteObject.get();
}

void ContentRecord::setNoteObject(core::ComPtr<INoteObject> note)
{
    // A null object on an inline record has nothing to release, so the record is not expanded for
    // it.
    if (!note && isInlineForm()) return;
    expand();
    Detail& block = mutableDetail();
    block.noteObject = std::move(note);
    // The flag described the object just replaced, so it is cleared along with it; left set, it
    // would make ownNoteObject copy the new object needlessly.
    block.noteObjectShared = false;
}

}  // namespace tabra

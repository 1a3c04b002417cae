// Copying selected properties between content records and finding the properties on which two
// records agree.
#include "model/content/ContentRecord.h"
#include "model/content/NoteObject.h"
#include "model/format/CellFormat.h"

namespace tabra {
namespace {

using B = ContentRecord;

// A fill type of 1 marks a parameter cell, whose text is compared as a plain string.
constexpr uint32_t kParameterFillType = 1;

// False for a null format and for one without a fill type, so equals then compares texts in their
// formatted form.
bool hasParameterFill(const CellFormat* format)
{
    uint32_t fillType = 0;
    return format && format->getProperty(kPropFillType, fillType) && fillType == kParameterFillType;
}

// Relies on the caller having checked that source has the property. For kNote it carries over the
// note's text alone; assign deals with the note object afterwards. A number without a case changes
// nothing.
void copyProperty(const ContentRecord& source, ContentRecord& target, int property)
{
    switch (property) {
    case B::kControl: target.setControl(source.getControl().get()); break;
    case B::kTypedValue: target.setTypedValue(&source.getTypedValue()); break;
    case B::kValue: target.setValue(source.getValue()); break;
    case B::kDetailParameter: target.setDetailParameter(source.getDetailParameter()); break;
    case B::kText: target.setFormattedText(source.getFormattedText()); break;
    case B::kNote: target.setNote(source.getNote()); break;
    case B::kPictureParameter: B::setPictureParameter(target, source.getPictureParameter()); break;
    default: break;
    }
}

}  // namespace

// With onlyMissing, a property the target already has is neither overwritten nor removed, because
// that test comes before the one for a property the source lacks.
void ContentRecord::assign(const ContentRecord& source, ContentRecord& target, uint32_t mask,
                                   bool onlyMissing, bool withNoteObject)
{
    // A mask of 0 selects what the source has, so nothing is reset: a source with only a text
    // leaves the target's note alone. A mask that names the note would remove it.
    const uint32_t selected = mask != 0 ? mask : source.getPropertyBits();
    for (int property = 0; property < kPropertyCount; ++property) {
        if (!(selected & bit(property))) continue;
        if (onlyMissing && target.hasProperty(property)) continue;
        if (!source.hasProperty(property)) {
            target.reset(property);
            continue;
        }
        copyProperty(source, target, property);
        if (property != kNote) continue;
        INoteObject* sourceNote = getObject(source);
        if (withNoteObject && sourceNote) {
            // The target gets a note object of its own, so that later changes to one record's
            // object do not reach the other's. The text is set after assignFrom, so the object
            // ends up with the text of the target's note.
            core::ComPtr<INoteObject> note = createNoteObject();
            note->assignFrom(*sourceNote);
            note->setText(target.getNote());
            target.setNoteObject(std::move(note));
        } else {
            // The note was just replaced, so an object left from the target's earlier note must
            // not stay attached to it.
            target.setNoteObject(nullptr);
        }
    }
}

// The result has a bit set for each property that agrees or that both records lack, and clear
// where they differ or only one has it.
uint32_t ContentRecord::equals(const ContentRecord& a, const ContentRecord& b,
                                       const CellFormat* format, const core::LocaleKeySet* compareOptions)
{
    static const core::LocaleKeySet kEveryLanguage;
    const core::LocaleKeySet& keys = compareOptions ? *compareOptions : kEveryLanguage;
    const uint32_t both = a.getPropertyBits() & b.getPropertyBits();
    uint32_t agreeing = 0;
    for (int property = 0; property < kPropertyCount; ++property) {
        if (!(both & bit(property))) continue;
        bool agree = false;
        switch (property) {
        // Two controls are never compared, so the bit stays clear whenever both records have one.
        case kControl: agree = false; break;
        case kTypedValue: agree = a.getTypedValue().equals(b.getTypedValue()); break;
        case kValue: agree = a.getValue().equals(b.getValue()); break;
        case kDetailParameter: agree = a.getDetailParameter() == b.getDetailParameter(); break;
        case kPictureParameter: agree = a.getPictureParameter() == b.getPictureParameter(); break;
        case kText:
            // The plain comparison ignores compareOptions, which affects only formatted texts and
            // notes.
            agree = hasParameterFill(format) ? a.plainText() == b.plainText()
                                             : a.getFormattedText().compareExt(b.getFormattedText(), keys);
            break;
        case kNote: agree = a.getNote().compareExt(b.getNote(), keys); break;
        default: break;
        }
        if (agree) agreeing |= bit(property);
    }
    // With a holding bits 0 and 2, b holding bits 0 and 3, and bit 0 equal, the result is
    // 0xFFFFFFF3: only bits 2 and 3 are clear.
    return agreeing | ~(a.getPropertyBits() | b.getPropertyBits());
}

}  // namespace tabra

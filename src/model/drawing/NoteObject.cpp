/*
 * Ties the note text of a cell's content record to the drawing object that shows it. ensureObject
 * makes the object on first need and copies the record's text into it; setNoteFromObject and
 * syncNoteFromControl carry the text back from object to record.
 */
#include "model/content/NoteObject.h"

#include "core/Color.h"
#include "core/Exception.h"
#include "core/Process.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/interface/RecordDocument.h"

namespace tabra {
namespace {

// Where a new note object sits: the drawing item's placement of a note beside its cell.
constexpr CellArea kNewNoteAnchor{{1, 1, 20, -20}, {0, 0, 300, 200}};

// The look of a new note object: the platform's note colours, text at the top.
CellFormat newNoteFormat(RecordDocument& doc)
{
    CellFormat format;
    const core::Color back{core::CompositeID(core::kStyleColorNoteBack)};
    const core::Color text{core::CompositeID(core::kStyleColorNoteText)};
    // The colour is added to the document first, and the format stores the number addColor
    // answers, not the colour itself.
    format.setProperty(kPropBackColor, static_cast<uint32_t>(doc.addColor(back)));
    format.setProperty(kPropTextColor, static_cast<uint32_t>(doc.addColor(text)));
    format.setProperty(kPropVerticalAlignment, 0);
    return format;
}

}  // namespace

core::ComPtr<INoteObject> createNoteObject()
{
    core::ZOKA_Process* process = core::current_process();
    core::ComPtr<INoteObject> note;
    // Without a current process, or when no object is made, note stays null and the throw follows,
    // so callers never receive a null note.
    if (process) note = process->createObject<INoteObject>(kDrawingItemClassId);
    if (!note) throw core::Exception(u"tabra: the note object of a cell cannot be created: its drawing class is not available");
    note->initializeNote();
    return note;
}

core::ComPtr<INoteObject> ContentRecord::ensureObject(RecordDocument& doc, ContentRecord& r)
{
    if (!getObject(r)) {
        core::ComPtr<INoteObject> note = createNoteObject();
        note->setAnchor(kNewNoteAnchor);
        doc.applyNoteFormat(*note, newNoteFormat(doc));
        note->setAutoSize(true);
        r.setNoteObject(std::move(note));
    }
    core::ComPtr<INoteObject> note(r.ownNoteObject());
    // Runs for an existing object too, so text changed in the record since the last call reaches
    // the object.
    note->setText(r.getNote());
    return note;
}

HRESULT updateCellKeepingState(IUnknown* object, int32_t column, int32_t row) noexcept
{
    if (!object) return E_POINTER;
    const core::ComPtr<DrawingItem> item = DrawingItem::from(object);
    if (!item) return E_NOINTERFACE;
    item->setCell(column, row);
    return S_OK;
}

void ContentRecord::setNoteFromObject(ContentRecord& r, core::ComPtr<INoteObject> note)
{
    // Read before the move below empties note. A null note gives an empty text.
    const core::LocalWString text = note ? note->getText() : core::LocalWString();
    r.setNoteObject(std::move(note));
    r.setNote(text);
}

void ContentRecord::syncNoteFromControl(bool skipEmpty, ContentRecord& r)
{
    INoteObject* note = getObject(r);
    if (!note) return;
    const core::LocalWString text = note->getText();
    // With skipEmpty an empty text resets the note part of the record; without it the empty text
    // is stored as the note.
    if (skipEmpty && text.empty()) {
        r.reset(kNote);
    } else {
        r.setNote(text);
    }
}

}  // namespace tabra

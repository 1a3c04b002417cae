// Template output of drawings: every drawing of the source copied into this document at the
// output offset, its format and picture in this document's pools, with its name and the
// document's services.
#include "core/Exception.h"
#include "model/area/NamedAreas.h"
#include "model/area/PutAreaOptions.h"
#include "model/common/Saturate.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IObjectLanguage.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/FormatTranslation.h"
#include "model/settings/LanguageSettings.h"
#include "model/template/TemplateOutput.h"
#include "model/text/ITemplateParameterLookup.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

using P = ContentRecord;

// The code of a document's language: its language code when it has one, else the code of its
// current language (the identifier itself when the settings do not list it).
std::u16string languageCodeOf(ITabraDocument& document)
{
    if (document.hasLanguageCode()) return document.getLanguageCode();
    const std::u16string current = document.getCurrentLanguage();
    for (const LanguageInfo& language : document.getLanguageSettings()->getLanguages())
        if (language.id == current) return language.code;
    return current;
}

}  // namespace

// The settings of one output run, resolved once and shared by every drawing. It refers to the
// source without owning it, so it must not outlive the putDrawings call.
struct TemplateOutput::DrawingsOutput {
    ITabraDocument& source;
    core::Point offset;
    bool convertLanguages;
    bool fillParameters;
    core::ComPtr<ITemplateParameterLookup> parameters;
    bool withNames;
    NamePolicy namePolicy;
    core::ComPtr<IChangeLog> recorder;
    // Stays null unless languages are converted; the text conversions use it unchecked and so may
    // run only in that case.
    core::ComPtr<IDocumentText> sourceText;
};

void TemplateOutput::putDrawings(ITabraDocument& source, const core::Point& offset, const PutAreaOptions& options,
                                 bool convertLanguages, int32_t namedAreaMode, bool fillParameters,
                                 IUnknown* parameters, const core::ComPtr<IChangeLog>& recorder)
{
    DrawingsOutput out{.source = source,
                       .offset = offset,
                       .convertLanguages = convertLanguages,
                       .fillParameters = fillParameters,
                       .parameters = core::query<ITemplateParameterLookup>(parameters),
                       .withNames = options.namedAreas,
                       .namePolicy = namePolicyOf(namedAreaMode),
                       .recorder = recorder,
                       .sourceText = nullptr};
    if (convertLanguages) {
        // Checked before the first drawing is copied, so a source without texts fails before any
        // drawing has been added.
        out.sourceText = core::query<IDocumentText>(static_cast<IUnknown*>(&source));
        if (!out.sourceText)
            throw core::IllegalArgumentException(u"source", u"tabra", u"SheetDocument::putAreaFromDocument",
                                                 u"the source document gives no texts");
    }
    // Taken apart first: the source may be this document.
    const DrawingList drawings = source.getDrawings();
    // Walking the live list instead would meet the copies that putDrawing has just inserted.
    for (const core::ComPtr<DrawingItem>& drawing : drawings) putDrawing(out, *drawing);
}

// Imports the drawing with its format, fills parameters or converts texts, moves the anchor, and
// only then records and inserts the copy. Its name comes last, since it has to refer to the
// inserted copy.
void TemplateOutput::putDrawing(DrawingsOutput& out, DrawingItem& original)
{
    DrawingChange change;
    document().importDrawingFormatFromDocument(change, &out.source, &original, out.convertLanguages,
                                               kTranslateAllProperties);
    DrawingItem& drawing = *change.drawing();
    P& content = drawing.getContent();
    // Read before any filling, so the tests below go by the fill type the drawing came with. A
    // format without the property counts as text.
    const uint32_t fillType = change.format().hasProperty(kPropFillType) ? change.format().fillType() : kFillText;
    // Reads the text through the source document and writes it to the copy through the host's
    // texts; the record read may be the original's or the copy's own.
    const auto rekeyText = [&](const P& from) {
        std::u16string text;
        core::LocalWString local;
        host_.templateTexts().setLocalText(local, out.sourceText->getText(text, from));
        content.setText(local);
    };
    const auto rekeyNote = [&](const P& from) {
        std::u16string text;
        core::LocalWString note;
        host_.templateTexts().setLocalText(note, out.sourceText->getLocalText(text, from.getNote()));
        content.setNote(note);
    };
    // A plain text drawing still needs filling when it has a detail or picture parameter. The
    // others skip to the plain conversion below.
    if (out.fillParameters && (fillType != kFillText || content.hasProperty(P::kDetailParameter) ||
                               content.hasProperty(P::kPictureParameter))) {
        fill(change, out.parameters.get(), nullptr);
        if (out.convertLanguages) {
            // What a parameter gave stands as it is.
            if (fillType != kFillParameter && content.hasProperty(P::kText)) rekeyText(P(content));
            // Passes a temporary copy of the content, so the record being read is not the one
            // being rewritten. The filled content is used here, not the original's.
            if (content.hasProperty(P::kNote)) rekeyNote(P(content));
        }
        // Filling worked on the change after the import, so the change has to be applied again.
        document().applyDrawingFormat(change);
    } else if (out.convertLanguages) {
        // Nothing was filled in this branch, so the texts are taken straight from the original.
        if (original.getContent().hasProperty(P::kText) && fillType != kFillParameter) rekeyText(original.getContent());
        if (original.getContent().hasProperty(P::kNote)) rekeyNote(original.getContent());
    }
    if (out.convertLanguages)
        if (const core::ComPtr<IObjectLanguage> language = core::query<IObjectLanguage>(drawing.getDataSource()))
            language->switchLanguage(languageCodeOf(document()), languageCodeOf(out.source));

    // A copy of the original's anchor, so the original stays in place. Both corners move alike:
    // with offset (2, 10), column 1 row 2 and column 3 row 6 become column 3 row 12 and column 5
    // row 16.
    CellArea anchor = original.getAnchor();
    for (CellCorner* corner : {&anchor.first, &anchor.second}) {
        corner->column = saturatingAdd(corner->column, out.offset.x);
        corner->row = saturatingAdd(corner->row, out.offset.y);
    }
    drawing.setAnchor(anchor);
    // Recorded before it is inserted: a recorder that refuses leaves the document without it.
    if (out.recorder) out.recorder->recordObjectChange(kChangeDrawingAdded, static_cast<IDrawingItem*>(&drawing));
    document().insertDrawing(&drawing, nullptr, true);
    document().attachServicesToDrawing(&drawing);
    // Only ever switched on here, so one auto-sized drawing is enough and later ones do not reset
    // it.
    if (drawing.getAutoSize()) document().setAutoSizePending(true);

    if (out.withNames) {
        // The name is found by the original drawing but set for the copy. An unnamed drawing adds
        // nothing, and a name already in use here is settled by the name policy.
        const auto named = out.source.getNamedAreas().findByItem(NamedAreaRef(original));
        if (named != out.source.getNamedAreas().end())
            document().getNamedAreas().set(named->first, NamedAreaRef(drawing), out.namePolicy, out.recorder.get());
    }
}

}  // namespace tabra

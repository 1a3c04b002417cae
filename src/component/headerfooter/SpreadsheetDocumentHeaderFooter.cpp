/*
 * Gives scripts and C++ callers one page header or footer of a document, with isHeader_ choosing
 * which set of parts is used. Script writes check and convert the value, then change the document
 * through changePart or changeSharedFormat, as the typed setters do. Each text belongs to one
 * part; font and vertical alignment are read from the left part and written to all three; start
 * page and the enabled state live in the left part's format. setOwner has to come first: without
 * an owner, reads give defaults and changes do nothing.
 */
#include "component/headerfooter/SpreadsheetDocumentHeaderFooter.h"

#include <limits>

#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ProcessObjects.h"
#include "component/scripting/ScriptArguments.h"
#include "component/scripting/TypeBinding.h"
#include "core/ArgumentErrors.h"
#include "core/FontValue.h"
#include "core/PlatformEnumerations.h"
#include "core/Settings.h"
#include "model/content/ContentRecord.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

// From this compatibility version on, texts may be formatted.
constexpr int32_t kFormattedTextVersion = 80315;
// The codes of the platform's vertical alignment are those of the format interfaces.
static_assert(core::kVerticalAlignTop == 0 && core::kVerticalAlignCenter == 1 && core::kVerticalAlignBottom == 2);
constexpr uint32_t kTop = core::kVerticalAlignTop;
constexpr uint32_t kBottom = core::kVerticalAlignBottom;
// Enabled is kept as a height of the left part that is present and not negative.
constexpr uint32_t kEnabledHeight = 1;

// Asked anew on each call, so nothing about the setting is cached here; version 80315 itself
// already counts as formatted.
bool formattedTexts() { return core::settings().compatibilityVersion() >= kFormattedTextVersion; }

// The result can be null when the document does not offer the interface, so callers test it before
// use.
core::ComPtr<IDocumentText> textsOf(ITabraDocument& document) { return core::query<IDocumentText>(&document); }

// The part that a text property (0 left, 1 right, 2 centre) addresses.
SpreadsheetDocumentHeaderFooter::Part partOfTextProperty(int propIndex)
{
    using P = SpreadsheetDocumentHeaderFooter;
    // The property order differs from the Part order: property 1 is Right (part 2) and property 2
    // is Center (part 1), so casting the index to Part would swap the two.
    return propIndex == 0 ? P::Left : propIndex == 1 ? P::Right : P::Center;
}

}  // namespace

SpreadsheetDocumentHeaderFooter::SpreadsheetDocumentHeaderFooter() noexcept
    : ScriptObjectBase(kSpreadsheetDocumentHeaderFooterType, headerFooterTables())
{
}

void* SpreadsheetDocumentHeaderFooter::findInterface(const IID& iid) noexcept
{
    // Scripting interfaces are looked up first. The cast for IHeaderFooter matters because the
    // class has several bases, and the pointer returned must address that base.
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return iid == IHeaderFooter::iid ? static_cast<IHeaderFooter*>(this) : nullptr;
}

HRESULT SpreadsheetDocumentHeaderFooter::finalConstruct()
{
    // Construction succeeds whether or not there is a type object to bind to.
    bindToProcessType(*this, kSpreadsheetDocumentHeaderFooterType);
    return S_OK;
}

void SpreadsheetDocumentHeaderFooter::setOwner(ITabraDocument* owner, bool isHeader)
{
    owner_ = owner;
    isHeader_ = isHeader;
}

// ---- Parts ---------------------------------------------------------------------------------

const ContentRecord& SpreadsheetDocumentHeaderFooter::part(Part which)
{
    // Does not test owner_, so callers must do so first. The reference is to the owner's own
    // record, which is why changes work on a copy.
    return isHeader_ ? owner_->getHeaderPartAt(which) : owner_->getFooterPartAt(which);
}

void SpreadsheetDocumentHeaderFooter::recordUndoStep()
{
    // There may be no recorder, or one that is not recording; the change then goes on without an
    // undo step.
    const core::ComPtr<IChangeLog> recorder = owner_->getUndoRecorder();
    if (recorder && recorder->isRecording()) recorder->recordObjectChange(kChangeHeaderFooter, nullptr);
}

void SpreadsheetDocumentHeaderFooter::changePart(Part which, const Change& change)
{
    if (!owner_) return;
    owner_->refreshViewsFromRow(-1);
    // Copied by value, so the owner's part stays as it is until the handle is given back below. If
    // change raises, neither the undo step nor the replacement happens.
    ContentRecord copy = part(which);
    CellFormatRef handle(&copy, owner_->getFormat(copy.getFormatIndex()));
    change(handle);
    // Recorded while the owner still holds the old part; after the set call below the former state
    // would be gone from the document.
    recordUndoStep();
    if (isHeader_)
        owner_->setHeaderPartFromCell(which, handle);
    else
        owner_->setFooterPartFromCell(which, handle);
    owner_->releaseInactiveRecorders();
}

void SpreadsheetDocumentHeaderFooter::changeSharedFormat(const Change& change, Refresh refresh)
{
    if (!owner_) return;
    if (refresh == Refresh::First) owner_->refreshViewsFromRow(-1);
    // The left part serves as the model because the getters read the shared properties from it.
    ContentRecord left = part(Left);
    CellFormatRef changed(&left, owner_->getFormat(left.getFormatIndex()));
    change(changed);
    recordUndoStep();
    // Each part is copied afresh and paired with the changed format, so it keeps its own text.
    // Anything that change did to the left record's content is dropped here, so a change passed to
    // this method should touch the format alone.
    for (Part which : {Left, Center, Right}) {
        ContentRecord copy = part(which);
        CellFormatRef handle(&copy, &changed.format());
        if (isHeader_)
            owner_->setHeaderPartFromCell(which, handle);
        else
            owner_->setFooterPartFromCell(which, handle);
    }
    // With Refresh::Last the views are refreshed after all three parts are replaced, with
    // Refresh::First before anything is read.
    if (refresh == Refresh::Last) owner_->refreshViewsFromRow(-1);
    owner_->releaseInactiveRecorders();
}

// ---- Texts ---------------------------------------------------------------------------------

bool SpreadsheetDocumentHeaderFooter::getText(Part which, core::LocalWString& out)
{
    if (!owner_) return false;
    const ContentRecord& record = part(which);
    // A part without text still answers true and leaves out untouched, so the caller should pass
    // in an empty string; false means there is no owner.
    if (record.hasProperty(ContentRecord::kText)) out = record.getLocalString();
    return true;
}

bool SpreadsheetDocumentHeaderFooter::getFormattedText(Part which, core::FormattedString& out)
{
    if (!owner_) return false;
    const ContentRecord& record = part(which);
    if (!record.hasProperty(ContentRecord::kText)) return true;
    // Below the formatted-text version the result is built from the record's plain string.
    out = formattedTexts() ? record.getFormattedText() : core::FormattedString(record.getLocalString(), false);
    return true;
}

void SpreadsheetDocumentHeaderFooter::setText(Part which, const core::LocalWString& text)
{
    changePart(which, [&](CellFormatRef& handle) { handle.owner()->setText(text); });
}

void SpreadsheetDocumentHeaderFooter::setFormattedText(Part which, const core::FormattedString& text)
{
    if (!formattedTexts()) {
        // Below the formatted texts the plain text of every language is kept.
        core::LocalWString plain;
        // Markup is decoded if the text is formatted; otherwise the string of each language is
        // taken as it stands.
        for (const auto& [language, markup] : text.getData().content())
            plain.setString(language, text.getFormatted() ? core::decode_formatted_string(markup) : markup);
        setText(which, plain);
        return;
    }
    changePart(which, [&](CellFormatRef& handle) {
        // The old text property is removed first, so the formatted text goes into a record that
        // holds none.
        handle.owner()->reset(ContentRecord::kText);
        handle.owner()->setFormattedText(text);
    });
}

void SpreadsheetDocumentHeaderFooter::clearText(Part which)
{
    changePart(which, [](CellFormatRef& handle) { handle.owner()->reset(ContentRecord::kText); });
}

// ---- Font, vertical position, start page, enabled ------------------------------------------

bool SpreadsheetDocumentHeaderFooter::getFont(core::Font& out)
{
    if (!owner_) return false;
    out = core::Font();
    // The font is resolved through the document from the left part's format, which stores a font
    // index rather than the font.
    owner_->resolveCellFont(*owner_->getFormat(part(Left).getFormatIndex()), out);
    return true;
}

void SpreadsheetDocumentHeaderFooter::setFont(const core::Font& font)
{
    if (!owner_) return;
    core::Font effective;
    getFont(effective);
    // Overlays just the attributes that the new font carries on the current font: a font that
    // gives only a size changes the size and keeps the rest.
    core::Font::copyAttributes(effective, font, font.presentAttributes());
    changeSharedFormat(
        [&](CellFormatRef& handle) {
            // The format keeps the index that the document's font pool answers, not the font
            // itself.
            handle.format().setProperty(kPropFont, static_cast<uint32_t>(owner_->addFont(effective)));
        },
        Refresh::First);
}

void SpreadsheetDocumentHeaderFooter::resetFont()
{
    changeSharedFormat([](CellFormatRef& handle) { handle.format().resetProperty(kPropFont); }, Refresh::First);
}

bool SpreadsheetDocumentHeaderFooter::getVerticalAlign(uint32_t& out)
{
    if (!owner_) return false;
    uint32_t stored = 0;
    // With no stored alignment a header answers bottom and a footer top, so both lie against the
    // page body.
    if (!owner_->getFormat(part(Left).getFormatIndex())->getProperty(kPropVerticalAlignment, stored))
        out = isHeader_ ? kBottom : kTop;
    else
        out = verticalAlignmentCode(stored);
    return true;
}

void SpreadsheetDocumentHeaderFooter::setVerticalAlign(uint32_t code)
{
    // The stored numbering is separate from the interface codes; verticalAlignmentCode turns it
    // back when the property is read.
    const uint32_t stored = storedVerticalAlignment(code);
    changeSharedFormat([&](CellFormatRef& handle) { handle.format().setProperty(kPropVerticalAlignment, stored); },
                       Refresh::First);
}

void SpreadsheetDocumentHeaderFooter::resetVerticalAlign()
{
    // Once the property is gone, getVerticalAlign answers the header or footer default again.
    changeSharedFormat([](CellFormatRef& handle) { handle.format().resetProperty(kPropVerticalAlignment); },
                       Refresh::Last);
}

int32_t SpreadsheetDocumentHeaderFooter::getStartPage()
{
    if (!owner_) return 0;
    // Stays 0 when the width property is absent, so an unset start page reads as 0, the same as
    // having no owner.
    uint32_t page = 0;
    owner_->getFormat(part(Left).getFormatIndex())->getProperty(kPropWidth, page);
    return static_cast<int32_t>(page);
}

void SpreadsheetDocumentHeaderFooter::setStartPage(int16_t page)
{
    changePart(Left, [&](CellFormatRef& handle) {
        // The start page is kept in the left part's width property. Widening through int32_t keeps
        // the sign: -1 is stored as 0xFFFFFFFF, and getStartPage casts it back to -1.
        handle.format().setProperty(kPropWidth, static_cast<uint32_t>(static_cast<int32_t>(page)));
    });
}

bool SpreadsheetDocumentHeaderFooter::isEnabled()
{
    if (!owner_) return false;
    uint32_t height = 0;
    // The property must be present and not negative as a signed number: a stored 1 means enabled,
    // while 0xFFFFFFFF reads as -1 and means disabled, as does an absent height.
    return owner_->getFormat(part(Left).getFormatIndex())->getProperty(kPropHeight, height) &&
           static_cast<int32_t>(height) >= 0;
}

void SpreadsheetDocumentHeaderFooter::setEnabled(bool enabled)
{
    changePart(Left, [&](CellFormatRef& handle) {
        if (enabled)
            handle.format().setProperty(kPropHeight, kEnabledHeight);
        else
            handle.format().resetProperty(kPropHeight);
    });
}

// ---- Property rows -------------------------------------------------------------------------

void SpreadsheetDocumentHeaderFooter::refuseInCompactMode()
{
    // An object without an owner passes this check, and the change that follows then does nothing.
    if (owner_ && owner_->isCompactMode()) raiseScriptError("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
}

bool SpreadsheetDocumentHeaderFooter::readText(int propIndex, core::GenericValue& out)
{
    out.assign(core::Value());
    if (!owner_) return true;
    std::u16string text;
    // The text comes from the document's text interface, which is given the whole part record;
    // without that interface the result is an empty string.
    if (const core::ComPtr<IDocumentText> texts = textsOf(*owner_)) texts->getText(text, part(partOfTextProperty(propIndex)));
    out.setString(text);
    return true;
}

bool SpreadsheetDocumentHeaderFooter::writeText(int propIndex, const core::GenericValue& value)
{
    refuseInCompactMode();
    const Part which = partOfTextProperty(propIndex);
    // Undefined removes the text instead of being converted to a string.
    if (value.isUndefined()) {
        clearText(which);
        return true;
    }
    std::u16string text;
    // Raised before changePart starts, so a value of the wrong type leaves no undo step.
    if (!value.getString(text)) core::property_type_mismatch();
    changePart(which, [&](CellFormatRef& handle) {
        if (const core::ComPtr<IDocumentText> texts = textsOf(*owner_)) texts->setRecordText(*handle.owner(), text);
    });
    return true;
}

bool SpreadsheetDocumentHeaderFooter::readFont(int, core::GenericValue& out)
{
    out.assign(core::Value());
    core::Font font;
    if (!getFont(font)) return true;
    // The query takes its own reference, so the new font object outlives the temporary that
    // created it.
    const core::ComPtr<core::IFontValue> value = core::query<core::IFontValue>(createFontValueObject().get());
    if (!value) return false;
    value->setFont(font);
    out.setIValue(core::query<core::IValue>(value.get()).get());
    return true;
}

bool SpreadsheetDocumentHeaderFooter::writeFont(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    const core::ComPtr<core::IFontValue> held = queryHeldObject<core::IFontValue>(value);
    // Undefined does not reset the font here, unlike for the texts and the alignment; the value
    // must hold a font object.
    if (!held) core::property_type_mismatch();
    core::Font font;
    held->getFont(font);
    // The parts the value leaves undetermined keep the current font's.
    if (const uint32_t undetermined = held->getUndeterminedMask()) {
        // Worked out before the font's kind and mask are overwritten. With present bits 0111 and
        // undetermined bits 0010, the bits given are 0101, and setFont takes the remaining
        // attribute from the current font.
        const uint32_t given = font.presentAttributes() & ~undetermined;
        font.setKind(core::kAutomaticFont);
        font.setAttributeMask(given);
    }
    setFont(font);
    return true;
}

bool SpreadsheetDocumentHeaderFooter::readVerticalAlign(int, core::GenericValue& out)
{
    out.assign(core::Value());
    uint32_t code = 0;
    if (!getVerticalAlign(code)) return true;
    const core::ComPtr<core::IEnumValueManager> manager = createEnumValueManager(core::kVerticalAlignManagerId);
    if (!manager) return false;
    core::Value value;
    // Scripts get the platform's enumeration value for the code, not a bare number.
    manager->valueFromCode(value, static_cast<int32_t>(code));
    out.assign(value);
    return true;
}

bool SpreadsheetDocumentHeaderFooter::writeVerticalAlign(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    if (value.isUndefined()) {
        resetVerticalAlign();
        return true;
    }
    int32_t code = 0;
    // The argument list takes pointers to modifiable values, so the constant value is copied
    // first.
    core::GenericValue argument(value);
    if (!getTypedArgumentCode(core::ArgumentList{&argument}, 0, core::kVerticalAlignTypeId, code)) core::property_type_mismatch();
    setVerticalAlign(static_cast<uint32_t>(code));
    return true;
}

bool SpreadsheetDocumentHeaderFooter::readStartPage(int, core::GenericValue& out)
{
    out.setNumeric(core::Numeric(getStartPage()));
    return true;
}

bool SpreadsheetDocumentHeaderFooter::writeStartPage(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    if (!value.isNumber()) core::property_type_mismatch();
    // The page is kept in 16 bits: a page beyond them is refused rather than cut.
    const core::Numeric page = value.getNumeric().round(0, core::RoundMode::Truncate);
    // The range is tested after truncation: 32767.9 becomes 32767 and passes, while 32768 is
    // refused. The narrowing cast below depends on this test.
    if (page < core::Numeric(int32_t{std::numeric_limits<int16_t>::min()}) ||
        page > core::Numeric(int32_t{std::numeric_limits<int16_t>::max()}))
        core::property_value_mismatch();
    setStartPage(static_cast<int16_t>(page.toInt()));
    return true;
}

bool SpreadsheetDocumentHeaderFooter::readEnabled(int, core::GenericValue& out)
{
    out.setBoolean(isEnabled());
    return true;
}

bool SpreadsheetDocumentHeaderFooter::writeEnabled(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    // Numbers and strings are not converted; the value has to be a boolean already.
    if (!value.isBoolean()) core::property_type_mismatch();
    setEnabled(value.getBoolean());
    return true;
}

// ---- Creation ------------------------------------------------------------------------------

core::ComPtr<IHeaderFooter> newHeaderFooter(ITabraDocument* owner, bool isHeader)
{
    core::ComPtr<IHeaderFooter> made;
    // A failed creation gives null, so callers must test the result.
    if (failed(core::create_plain<SpreadsheetDocumentHeaderFooter>(IHeaderFooter::iid, made.putVoid()))) return nullptr;
    // The owner is set after creation because the constructor takes no arguments. The downcast
    // holds because the object was created as this very class just above.
    static_cast<SpreadsheetDocumentHeaderFooter*>(made.get())->setOwner(owner, isHeader);
    return made;
}

}  // namespace tabra

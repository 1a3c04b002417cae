/*
 * Looks for a pattern in the strings of one cell, one match per call, and replaces it in them. A
 * caller walks through the matches by handing find the part it last reported and, for multilingual
 * strings, the language of that match as the start language; from these two each string is
 * skipped, searched whole or resumed. The flags choose which parts take part and whether strings
 * are read in the current language or in every language. Replacing works on copies and writes back
 * only strings that matched. Format strings belong to the document's pools, so a changed one leads
 * to a new pool entry and a new format for this record alone.
 */
#include "model/search/CellTextSearch.h"

#include "core/Exception.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormat.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/search/SearchFlags.h"
#include "model/search/TextMatch.h"

namespace tabra {

namespace {

using Property = ContentRecord::Property;

// The format properties whose pool strings are searched, with their parts.
struct FormatStringPart {
    // The property holds an index into one of two string pools, part is the number reported for a
    // match, and inMaskPool says which pool the index belongs to.
    int property;
    int32_t part;
    bool inMaskPool;
};
// The entries must stand in the order of searchPartRank. find stops at the first hit and the next
// call skips parts of lower rank, so an entry listed too late would never be reported after that
// hit.
constexpr FormatStringPart kFormatStringParts[] = {
    {kPropFormat, kPartFormatString, false},
    {kPropEditFormat, kPartEditFormatString, false},
    {kPropMask, kPartInputMask, true},
};

// A cell whose text is the name of the parameter that template output fills it from.
bool holdsParameterName(const CellFormat& format)
{
    // A cell without the fill type property counts as ordinary text.
    return format.hasProperty(kPropFillType) && format.fillType() != kFillText && format.fillType() != kFillTemplate;
}

// Whether the part comes after the part handed in, in the search order.
bool comesAfter(int32_t part, int32_t previousPart) noexcept { return searchPartRank(part) > searchPartRank(previousPart); }

}  // namespace

// The pattern and the alternative are kept as views and the presenter as a plain pointer, so all
// three must outlive this object.
CellTextSearch::CellTextSearch(ITabraDocument& document, IDocumentText* presenter, std::u16string_view pattern, uint32_t flags,
                               std::u16string_view alternative, const char16_t* operation)
    : document_(document), presenter_(presenter), pattern_(pattern), flags_(flags), alternative_(alternative)
{
    // presenter() dereferences the pointer unchecked; its uses are all on paths without
    // kSearchByLanguage, which this test covers.
    if (!presenter_ && !(flags_ & kSearchByLanguage))
        throw core::IllegalArgumentException(u"presenter", u"tabra", operation, u"texts of the current language need a presenter");
}

bool CellTextSearch::matches(std::u16string_view text) const { return matchText(text, pattern_, flags_, alternative_); }

CellTextSearch::LanguageWalk CellTextSearch::languageWalk(int32_t partNumber, int32_t previousPart,
                                                          bool hasStartLanguage) const noexcept
{
    // A search handed no part continues every string after the start language; one handed a part
    // continues only that part's string and searches the later parts whole.
    if (previousPart == kNoPart) return hasStartLanguage ? LanguageWalk::AfterStart : LanguageWalk::All;
    // Example: after a match in the note with a start language, the text is skipped, the note
    // resumes after that language, and the format strings are searched in all languages.
    if (comesAfter(partNumber, previousPart)) return LanguageWalk::All;
    if (partNumber == previousPart && hasStartLanguage) return LanguageWalk::AfterStart;
    // Earlier parts are done, and so is the same part when no start language says where to resume
    // in it.
    return LanguageWalk::Skip;
}

bool CellTextSearch::findInString(const core::LocalWString& text, LanguageWalk walk, bool plainAllowed,
                                  std::u16string* outputLanguage, const std::u16string* startLanguage)
{
    if (flags_ & kSearchByLanguage) {
        if (walk == LanguageWalk::Skip) return false;
        // The start language is passed on only when resuming, so that the language of a match in
        // one part does not cut short the search of a later part.
        return findInLocalString(text, pattern_, flags_, outputLanguage, walk == LanguageWalk::AfterStart ? startLanguage : nullptr,
                                 alternative_);
    }
    if (!plainAllowed) return false;
    std::u16string current;
    if (!matches(presenter().getLocalText(current, text))) return false;
    // The current-language text is reported without a language, so one left from an earlier match
    // must not remain.
    if (outputLanguage) outputLanguage->clear();
    return true;
}

bool CellTextSearch::find(const ContentRecord& record, const CellFormat& format, std::u16string* outputLanguage,
                          std::u16string* startLanguage, int32_t& part)
{
    // part is both input and output, so the value handed in is saved before a match overwrites it.
    const int32_t previous = part;
    const bool hasStart = startLanguage && !startLanguage->empty();
    // The start language is used up by a match: it is cleared so that the next call does not
    // resume from an old one.
    const auto found = [&](int32_t number) {
        part = number;
        if (startLanguage) startLanguage->clear();
        return true;
    };
    const auto foundWithoutLanguage = [&](int32_t number) {
        if (outputLanguage) outputLanguage->clear();
        return found(number);
    };
    const auto inString = [&](const core::LocalWString& text, int32_t number) {
        return findInString(text, languageWalk(number, previous, hasStart), comesAfter(number, previous), outputLanguage,
                            startLanguage);
    };

    // Either flag opens this block: typed values and parameter names are searched with either one,
    // the shown text only with kSearchTexts.
    if (flags_ & (kSearchTexts | kSearchValues)) {
        const bool hasText = record.hasProperty(Property::kText);
        // A typed value or parameter name is a single string with no languages, so it is tried
        // only at the very start. A start language means that a walk is already under way.
        const bool fresh = previous == kNoPart && !hasStart;
        if (!hasText && record.hasProperty(Property::kTypedValue)) {
            if (fresh && matches(record.getTypedValue().getString())) return foundWithoutLanguage(kPartText);
        } else if (hasText && holdsParameterName(format)) {
            if (fresh && matches(record.plainText())) return foundWithoutLanguage(kPartText);
        } else if (hasText && (flags_ & kSearchTexts)) {
            if (flags_ & kSearchByLanguage) {
                if (inString(record.getLocalString(), kPartText)) return found(kPartText);
            } else if (comesAfter(kPartText, previous)) {
                // The presenter gives the text as it shows the record, so the match is against the
                // shown text and not the stored string.
                std::u16string shown;
                if (matches(presenter().getText(shown, record))) return foundWithoutLanguage(kPartText);
            }
        }
    }
    if ((flags_ & kSearchNotes) && record.hasProperty(Property::kNote) && inString(record.getNote(), kPartNote))
        return found(kPartNote);
    if ((flags_ & kSearchDetailParameters) && record.hasProperty(Property::kDetailParameter) &&
        comesAfter(kPartDetailParameter, previous) && matches(record.getDetailParameter()))
        return foundWithoutLanguage(kPartDetailParameter);
    if (flags_ & kSearchFormatStrings) {
        for (const FormatStringPart& p : kFormatStringParts) {
            uint32_t index = 0;
            // A part whose property the format does not hold is passed over.
            if (!format.getProperty(p.property, index)) continue;
            core::LocalWString text;
            if (p.inMaskPool)
                document_.getMaskString(text, index);
            else
                document_.getFormatString(text, index);
            if (inString(text, p.part)) return found(p.part);
        }
    }
    // With no match the walk is reset, so calling again with the same variables starts from the
    // first part.
    if (startLanguage) startLanguage->clear();
    part = kNoPart;
    return false;
}

// Changes only the string handed in and answers whether it did, so that the caller knows whether
// to store it.
bool CellTextSearch::replaceInString(core::LocalWString& text, std::u16string_view replacement, const std::u16string* language)
{
    if (flags_ & kSearchByLanguage) {
        // Without a language the pattern is replaced throughout the multilingual string; with one,
        // a missing or unmatched entry leaves the string as it is and no entry is added.
        if (!language || language->empty()) return replaceInLocalString(text, pattern_, flags_, replacement, alternative_);
        const std::u16string* entry = text.find(*language);
        if (!entry || !matches(*entry)) return false;
        text.setString(*language, replaceText(*entry, pattern_, flags_, replacement, alternative_));
        return true;
    }
    std::u16string current;
    presenter().getLocalText(current, text);
    if (!matches(current)) return false;
    presenter().setLocalText(text, replaceText(current, pattern_, flags_, replacement, alternative_));
    return true;
}

void CellTextSearch::replace(ContentRecord& record, std::u16string_view replacement, const std::u16string* language,
                             int32_t part)
{
    // kNoPart stands for all parts, so one call may change several of them.
    const auto handles = [&](int32_t number) { return part == kNoPart || part == number; };
    // Only a stored text is replaced; a typed value can be found but is left unchanged here.
    if (handles(kPartText) && (flags_ & (kSearchTexts | kSearchValues)) && record.hasProperty(Property::kText)) {
        if (holdsParameterName(*document_.getFormat(record.getFormatIndex()))) {
            const std::u16string name = record.plainText();
            // A parameter name is written back as a plain string, while the ordinary text below
            // goes back with all its languages.
            if (matches(name)) record.setTextString(replaceText(name, pattern_, flags_, replacement, alternative_));
        } else if (flags_ & kSearchTexts) {
            core::LocalWString text = record.getLocalString();
            if (replaceInString(text, replacement, language)) record.setText(text);
        }
    }
    if (handles(kPartNote) && (flags_ & kSearchNotes) && record.hasProperty(Property::kNote)) {
        core::LocalWString note = record.getNote();
        if (replaceInString(note, replacement, language)) record.setNote(note);
    }
    if (handles(kPartDetailParameter) && (flags_ & kSearchDetailParameters) &&
        record.hasProperty(Property::kDetailParameter)) {
        const std::u16string name = record.getDetailParameter();
        if (matches(name)) record.setDetailParameter(replaceText(name, pattern_, flags_, replacement, alternative_));
    }
    if (flags_ & kSearchFormatStrings) replaceInFormatStrings(record, replacement, language, part);
}

void CellTextSearch::replaceInFormatStrings(ContentRecord& record, std::u16string_view replacement,
                                            const std::u16string* language, int32_t part)
{
    // A copy, because the document hands out formats by index and other records may use the same
    // one.
    CellFormat changed = *document_.getFormat(record.getFormatIndex());
    bool anyChanged = false;
    for (const FormatStringPart& p : kFormatStringParts) {
        uint32_t index = 0;
        if ((part != kNoPart && part != p.part) || !changed.getProperty(p.property, index)) continue;
        core::LocalWString text;
        if (p.inMaskPool)
            document_.getMaskString(text, index);
        else
            document_.getFormatString(text, index);
        // Strings without a match add nothing to the pools.
        if (!replaceInString(text, replacement, language)) continue;
        const int32_t added = p.inMaskPool ? document_.addMaskString(text) : document_.addFormatString(text);
        // The changed string gets an index of its own; the old pool entry stays for the formats
        // that still refer to it.
        changed.setProperty(p.property, static_cast<uint32_t>(added));
        anyChanged = true;
    }
    // Done once after the loop: if both the format string and the input mask changed, the record
    // still gets a single new format holding both. If nothing changed, it keeps its format index.
    if (anyChanged) record.setFormatIndex(static_cast<uint64_t>(document_.addFormat(changed)));
}

}  // namespace tabra

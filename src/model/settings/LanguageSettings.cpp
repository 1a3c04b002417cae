/*
 * Keeps a document's language list, current and default language and design alias, and moves them
 * between settings objects and list streams. The alias has two states: until one is set, reads
 * follow the design service, and the stored number counts only once the flag is on. Cloning and
 * the stream form carry number and flag separately and so preserve that state, while assigning
 * from another service fixes the alias. Reading builds everything in locals first and commits at
 * the end.
 */
#include "model/settings/LanguageSettings.h"

#include <algorithm>
#include <limits>

#include "core/ListStream.h"
#include "core/String.h"
#include "model/services/DesignService.h"

namespace tabra {

LanguageSettings::LanguageSettings() : designAlias_(currentDesignAlias()) {}

core::ComPtr<LanguageSettings> createLanguageSettings()
{
    return core::ComPtr<LanguageSettings>(new core::Object<LanguageSettings>());
}

core::ComPtr<LanguageSettings> LanguageSettings::from(IUnknown* object) noexcept
{
    core::ComPtr<ILanguageSettingsWriter> writer = core::query<ILanguageSettingsWriter>(object);
    // The downcast relies on no other class implementing the writer interface; a null writer stays
    // null.
    return core::ComPtr<LanguageSettings>(static_cast<LanguageSettings*>(writer.get()));
}

void* LanguageSettings::findInterface(const IID& iid) noexcept
{
    return core::findIn<ILanguageService, ILanguageSettingsWriter, IListStreamPersist, ICloneable>(this, iid);
}

uint32_t LanguageSettings::getDesignAlias() const { return designAliasSet_ ? designAlias_ : currentDesignAlias(); }

void LanguageSettings::persistSave(core::ListOutStream& out, bool /*forView*/) { serialize(out); }

core::ComPtr<IUnknown> LanguageSettings::clone()
{
    core::ComPtr<LanguageSettings> copy = createLanguageSettings();
    copy->currentLanguage_ = currentLanguage_;
    copy->defaultLanguage_ = defaultLanguage_;
    copy->designAlias_ = designAlias_;
    // The flag is copied along with the number, so a copy of settings without an alias of their
    // own keeps following the design service.
    copy->designAliasSet_ = designAliasSet_;
    copy->languages_ = languages_;
    return core::ComPtr<IUnknown>(static_cast<ILanguageService*>(copy.get()));
}

void LanguageSettings::setCurrentLanguage(std::u16string_view id)
{
    const bool known =
        std::any_of(languages_.begin(), languages_.end(), [id](const LanguageInfo& entry) { return entry.id == id; });
    // An unknown identifier leaves the current language as it was, and case counts here, unlike in
    // mergeLanguages.
    if (known) currentLanguage_ = id;
}

void LanguageSettings::setDesignAlias(uint32_t alias) noexcept
{
    designAlias_ = alias;
    designAliasSet_ = true;
}

void LanguageSettings::mergeLanguages(const ILanguageService& other)
{
    for (LanguageInfo& entry : other.getLanguages()) {
        // The search covers entries appended earlier in this loop, so a duplicate within the other
        // list is added once. With "en" present, an incoming "EN" is dropped and the existing
        // entry keeps its code and description.
        const bool known = std::any_of(languages_.begin(), languages_.end(), [&entry](const LanguageInfo& mine) {
            return core::equals_nocase(mine.id, entry.id);
        });
        if (!known) languages_.push_back(std::move(entry));
    }
}

void LanguageSettings::assign(const ILanguageService& other)
{
    currentLanguage_ = other.getCurrentLanguage();
    defaultLanguage_ = other.getDefaultLanguage();
    // The other's alias is taken as it answers now; if it was following the design service, this
    // object stops following it.
    setDesignAlias(other.getDesignAlias());
    languages_ = other.getLanguages();
}

void LanguageSettings::serialize(core::ListOutStream& out) const
{
    out.putBeginOfList();
    out.putString(currentLanguage_);
    out.putString(defaultLanguage_);
    // An alias of 4294967295 is written as -1, and the reader's cast back to unsigned restores it.
    out.putInt(static_cast<int32_t>(designAlias_));
    out.putUInt64(languages_.size());
    for (const LanguageInfo& entry : languages_) {
        out.putString(entry.id);
        out.putString(entry.code);
        out.putString(entry.description);
    }
    // The flag stays behind the entries because the reader treats it as optional there.
    out.putBool(designAliasSet_);
    out.putEndOfList();
}

void LanguageSettings::deserialize(core::ListInStream& in)
{
    in.getBeginOfList();
    std::u16string current = in.getString();
    std::u16string defaultLanguage = in.getString();
    // The alias is written as a signed 32-bit integer; an unsigned form up to 32 bits reads too.
    const uint64_t aliasAt = in.offset();
    const int64_t alias = in.getInt64();
    // Checked before the narrowing cast, which would otherwise silently cut a larger number to its
    // low 32 bits.
    if (alias < std::numeric_limits<int32_t>::min() || alias > std::numeric_limits<uint32_t>::max())
        core::throw_list_stream_error(u"language settings: a design alias beyond 32 bits", aliasAt);
    const uint64_t countAt = in.offset();
    const int32_t count = in.getInt();
    if (count < 0) core::throw_list_stream_error(u"language settings: a negative number of languages", countAt);
    // Entries are appended as they are read, so the list grows only as far as the stream holds them.
    LanguageList languages;
    for (int32_t i = 0; i < count; ++i) {
        LanguageInfo entry;
        entry.id = in.getString();
        entry.code = in.getString();
        entry.description = in.getString();
        languages.push_back(std::move(entry));
    }
    bool aliasSet = designAliasSet_;
    // A comma after the last entry means another item follows; without one the present flag is
    // kept.
    if (in.getComma()) aliasSet = in.getBool();
    in.skipListContent();
    in.getEndOfList();
    // Nothing before this point touches the members, so an exception from any read above leaves
    // the settings whole.
    currentLanguage_ = std::move(current);
    defaultLanguage_ = std::move(defaultLanguage);
    designAlias_ = static_cast<uint32_t>(alias);
    designAliasSet_ = aliasSet;
    languages_ = std::move(languages);
}

}  // namespace tabra

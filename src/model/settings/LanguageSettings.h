#pragma once
// A document's language settings: the languages its multilingual texts may hold, the one shown
// now, the default one and the design alias that goes with them. The document keeps one, stores
// it in its list-stream form and takes languages over from other documents.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "model/interface/ICloneable.h"
#include "model/interface/IListStreamPersist.h"
#include "model/settings/ILanguageService.h"

namespace core {
class ListInStream;
class ListOutStream;
}  // namespace core

namespace tabra {

struct ILanguageSettingsWriter : IUnknown {
    static constexpr GUID iid = core::guid("{14227A26-C61F-4B45-9023-4481B39873C2}");

    // Makes id the current language without looking for it in the list.
    virtual void setCurrentLanguageCode(std::u16string_view id) = 0;
    virtual void setDefaultLanguage(std::u16string_view id) = 0;
    // Replaces the list.
    virtual void setLanguages(const LanguageList& languages) = 0;

protected:
    ~ILanguageSettingsWriter() = default;
};

class LanguageSettings : public core::ObjectRoot,
                         public ILanguageService,
                         public ILanguageSettingsWriter,
                         public IListStreamPersist,
                         public ICloneable {
public:
    // The object's one IUnknown, so that counted pointers to the class itself work.
    HRESULT QueryInterface(const IID& iid, void** out) override = 0;
    uint32_t AddRef() override = 0;
    uint32_t Release() override = 0;

    // The settings behind an object that answers ILanguageSettingsWriter (only this class does);
    // null otherwise.
    static core::ComPtr<LanguageSettings> from(IUnknown* object) noexcept;

    void* findInterface(const IID& iid) noexcept override;

    std::u16string getCurrentLanguage() const override { return currentLanguage_; }
    std::u16string getDefaultLanguage() const override { return defaultLanguage_; }
    // The alias set on the settings; while none is set, the design service's current alias,
    // asked each time (0 without a design service).
    uint32_t getDesignAlias() const override;
    LanguageList getLanguages() const override { return languages_; }

    void setCurrentLanguageCode(std::u16string_view id) override { currentLanguage_ = id; }
    void setDefaultLanguage(std::u16string_view id) override { defaultLanguage_ = id; }
    void setLanguages(const LanguageList& languages) override { languages_ = languages; }

    // The null GUID: the settings are read back by their owner, not by class.
    GUID getPersistClassId() override { return core::kUUIDNull; }
    void persistSave(core::ListOutStream& out, bool forView) override;
    void loadFromListStream(core::ListInStream& in) override { deserialize(in); }

    // A new settings object with copies of all fields.
    core::ComPtr<IUnknown> clone() override;

    // Makes id current when the list holds an entry with exactly this identifier; otherwise
    // nothing changes.
    void setCurrentLanguage(std::u16string_view id);
    // Sets the design alias and marks it as set.
    void setDesignAlias(uint32_t alias) noexcept;
    bool isDesignAliasSet() const noexcept { return designAliasSet_; }
    // Appends, in the other's order, each of the other's entries whose identifier matches no
    // entry of this list without regard to case.
    void mergeLanguages(const ILanguageService& other);
    // Current and default language, design alias (then marked as set) and list from the other.
    void assign(const ILanguageService& other);
    // Fewer than two languages.
    bool isSingleLanguage() const noexcept { return languages_.size() < 2; }
    void clearLanguages() noexcept { languages_.clear(); }

    // List-stream form: begin of list; current and default language (strings); the stored design
    // alias (a signed 32-bit integer of the same bits); the number of entries (unsigned 64-bit);
    // per entry identifier, code and description (strings); whether the alias is set (bool); end
    // of list. The reader takes the flag only when the list holds a further item (else the flag
    // keeps its value) and skips items it does not know before the end of the list. A malformed
    // stream raises core::ListStreamException and leaves the settings as they were.
    void serialize(core::ListOutStream& out) const;
    void deserialize(core::ListInStream& in);

protected:
    // Empty languages, the design service's current alias, not marked as set.
    LanguageSettings();

private:
    std::u16string currentLanguage_;
    std::u16string defaultLanguage_;
    uint32_t designAlias_ = 0;
    bool designAliasSet_ = false;
    LanguageList languages_;
};

// New settings: no languages, empty current and default language, the design service's current
// alias (not marked as set).
core::ComPtr<LanguageSettings> createLanguageSettings();

}  // namespace tabra

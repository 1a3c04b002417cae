/*
 * Keeps design settings in memory: a map from key to a kind and a value, and the alias of the
 * current design. The map is guarded by a mutex, while the alias is a separate atomic that can be
 * read without waiting for it. Each call of create_design_settings gives a new, empty store.
 */
#include "core/DesignSettings.h"

#include <atomic>
#include <map>
#include <mutex>
#include <new>
#include <string>
#include <utility>

#include "core/Exception.h"
#include "core/Utf.h"

namespace core {
namespace {

class DesignSettings : public ObjectRoot, public IDesignSettings {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IDesignSettings>(this, iid); }

    uint32_t getCurrentDesignAlias() override { return alias_.load(); }
    void setCurrentDesignAlias(uint32_t alias) override { alias_.store(alias); }

    void setValue(std::u16string_view key, const GUID& kind, const Value& value) override
    {
        // The length is counted in UTF-16 units, and a key of exactly the maximum length is
        // accepted.
        if (key.empty() || key.size() > kMaxDesignSettingKeyLength)
            throw IllegalArgumentException(u"key", u"core", u"DesignSettings",
                                           u"design setting key not allowed: empty or longer than " +
                                               utf8_to_utf16(std::to_string(kMaxDesignSettingKeyLength)) +
                                               u" characters");
        std::lock_guard lock(mutex_);
        // An existing key gets its kind and value replaced together under the lock, so a reader
        // cannot see one without the other.
        values_.insert_or_assign(std::u16string(key), Entry{kind, value});
    }

    bool getValue(std::u16string_view key, GUID& kind, Value& out) override
    {
        std::lock_guard lock(mutex_);
        auto found = values_.find(key);
        // For an unknown key, kind and out keep what the caller had in them.
        if (found == values_.end()) return false;
        kind = found->second.kind;
        out = found->second.value;
        return true;
    }

private:
    struct Entry {
        GUID kind;
        Value value;
    };
    std::atomic<uint32_t> alias_{0};
    std::mutex mutex_;
    // The transparent comparison lets getValue search by a string view without building a string.
    std::map<std::u16string, Entry, std::less<>> values_;
};

}  // namespace

ComPtr<IDesignSettings> create_design_settings()
{
    ComPtr<IDesignSettings> settings;
    if (failed(create_plain<DesignSettings>(IDesignSettings::iid, settings.putVoid()))) throw std::bad_alloc();
    return settings;
}

}  // namespace core

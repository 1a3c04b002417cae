#pragma once
// The settings storage service: values kept under keys across runs of the host ("Tabra/DefaultFont",
// "Common/SpreadsheetDocumentPrintSettings" with a settings name).
//
// A key is opaque text and never becomes a path: all entries live in the one file kSettingsFileName
// of the settings folder, rewritten whole on every save through a temporary file and a rename, so
// a reader sees the old file or the new one. A storage without a folder keeps its entries in
// memory only. Values of the primitive kinds are written to the file; value objects and compound
// storages are kept in memory for the life of the storage only (they have no file form yet).
//
// Every operation is thread-safe.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Color.h"
#include "core/Com.h"
#include "core/Value.h"

namespace core {

inline constexpr GUID kSettingsStorageServiceId = core::guid("{D9AD5323-18E2-49CB-A41D-066E0CB0CDF6}");
inline constexpr std::u16string_view kSettingsFileName = u"settings.bin";

// Limits: the length of a key text and of a settings name (UTF-16 units), the number of entries,
// and the size of the settings file that is read.
inline constexpr size_t kMaxSettingsKeyLength = 1024;
inline constexpr size_t kMaxSettingsEntries = 10000;
inline constexpr uint64_t kMaxSettingsFileSize = uint64_t{16} << 20;

// The key of an entry. objectId, key and settingsName name the entry; context and the reserved
// words are carried for the callers and not part of the name. Key texts are not empty; key texts
// and settings names hold no control characters and no unpaired surrogates.
struct SettingsKey {
    CompositeID objectId;         // kNullCompositeID for settings of no particular object
    std::u16string key;           // the key text
    std::u16string settingsName;  // the caller's name of these settings; may be empty
    Value context;
    uint64_t reserved1 = 0;
    uint64_t reserved2 = 0;
};

struct ISettingsStorage : IUnknown {
    static constexpr GUID iid = kSettingsStorageServiceId;
    // The value stored under the key into out; false, out untouched, when none is stored. flags: 0.
    // A key that breaks the rules above raises IllegalArgumentException.
    virtual bool load(const SettingsKey& key, Value& out, uint32_t flags) = 0;
    // Stores the value under the key, replacing what was there, and writes the settings file.
    // flags: 1, reserved: 0. A key that breaks the rules raises IllegalArgumentException, a store
    // beyond kMaxSettingsEntries raises Exception, a file that cannot be written FileException
    // (the entry is then not stored).
    virtual void save(const SettingsKey& key, const Value& value, uint32_t flags, uint64_t reserved) = 0;
    // Removes the entry and writes the file; false when there was none.
    virtual bool remove(const SettingsKey& key) = 0;

protected:
    ~ISettingsStorage() = default;
};

// The platform's permission to save settings: where this service is registered, settings are
// saved only while it allows it.
inline constexpr GUID kSettingsSavePermissionServiceId = core::guid("{C2789FF2-159E-4F9A-BC4C-677CF810961C}");

struct ISettingsSavePermission : IUnknown {
    static constexpr GUID iid = kSettingsSavePermissionServiceId;
    virtual bool isSavingAllowed() = 0;

protected:
    ~ISettingsSavePermission() = default;
};

// A storage kept in folder/kSettingsFileName (the folder is made when the first entry is saved),
// or in memory only when folder is empty. A settings file that cannot be read or is malformed
// raises FileException naming the file and the byte offset.
ComPtr<ISettingsStorage> create_settings_storage(std::u16string folder);

}  // namespace core

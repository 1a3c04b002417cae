// The settings storage: a map of entries in memory, written whole to one list-stream file.
//
// File form: a list of the format tag, the format version and a list of entries; each entry is a
// list of the object identifier, the key text, the settings name and the value
// (GenericValue::serialize). Readers skip trailing items of an entry and of the file's list.
#include "core/SettingsStorage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/ReplaceFile.h"
#include "core/Utf.h"

namespace core {
namespace {

// The first item of the file. parse compares it exactly, so changing it makes existing files
// unreadable.
constexpr std::u16string_view kFormatTag = u"tabra settings";
// parse accepts this number and no other. Raising it means that parse must also learn to read the
// files already written with the earlier one.
constexpr int32_t kFormatVersion = 1;
// Octal mode: read and write for the owner, nothing for group and others.
constexpr unsigned kFileMode = 0600;
constexpr std::u16string_view kSourceName = u"SettingsStorage";

std::u16string decimal(uint64_t n) { return utf8_to_utf16(std::to_string(n)); }

// No control characters, no unpaired surrogates.
bool valid_text(std::u16string_view text) noexcept
{
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // Tab and line breaks lie below 0x20 too, so they are refused along with the rest.
        if (c < 0x20 || c == 0x7F) return false;
        // A low surrogate reached here has no high one before it, because the step below jumps
        // over the low half of a proper pair.
        if (c >= 0xDC00 && c <= 0xDFFF) return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
            // Skips the second half of the pair. Without this, D83D DE00 would pass the check
            // above and then fail in the next round, when DE00 looked unpaired.
            ++i;
        }
    }
    return true;
}

// Applied both to keys from callers and to keys read from the file, so that a key accepted by save
// is also accepted at the next start. The key must not be empty but the settings name may be;
// lengths count UTF-16 units.
bool valid_key(std::u16string_view key, std::u16string_view settingsName) noexcept
{
    return !key.empty() && key.size() <= kMaxSettingsKeyLength && settingsName.size() <= kMaxSettingsKeyLength &&
           valid_text(key) && valid_text(settingsName);
}

// The three parts together identify an entry: the same key text under another object or settings
// name is a separate entry. The map sorts by them in this order, which is also the order of the
// entries in the file.
struct EntryName {
    CompositeID objectId;
    std::u16string key;
    std::u16string settingsName;

    friend bool operator<(const EntryName& a, const EntryName& b)
    {
        return std::tie(a.objectId, a.key, a.settingsName) < std::tie(b.objectId, b.key, b.settingsName);
    }
};

using Entries = std::map<EntryName, Value>;

// Turns a caller's key into a map key, or throws. load, save and remove call it before taking the
// lock, so a refused key touches no shared state.
EntryName name_of(const SettingsKey& key)
{
    if (!valid_key(key.key, key.settingsName))
        throw IllegalArgumentException(u"key", u"core", std::u16string(kSourceName),
                                       u"settings key not allowed: empty, longer than " +
                                           decimal(kMaxSettingsKeyLength) +
                                           u" characters, or holding control characters");
    return {key.objectId, key.key, key.settingsName};
}

// Objects and storages live in memory alone: they can be saved and loaded while the process runs,
// but write leaves them out and they are gone after a restart.
bool has_file_form(const Value& value) noexcept { return !value.isObject() && !value.isStorage(); }

// Converts the whole map to and from one file. It keeps no entries and takes no lock; the owning
// storage has to keep calls of write apart. An empty folder means there is no file at all.
class SettingsFile {
public:
    explicit SettingsFile(std::u16string folder)
        : folder_(std::move(folder)),
          path_(folder_.empty() ? std::u16string() : folder_ + u"/" + std::u16string(kSettingsFileName))
    {
    }

    bool inMemoryOnly() const noexcept { return folder_.empty(); }

    // No file gives an empty map, which is the normal first start. Errors of the list stream are
    // rethrown as a FileException, so that the message names the path and the byte.
    Entries read() const
    {
        std::optional<std::vector<uint8_t>> bytes = readBytes();
        if (!bytes) return {};
        try {
            return parse(std::move(*bytes));
        } catch (const ListStreamException& error) {
            throw malformed(error.message(), error.offset());
        }
    }

    // Must not be called for an in-memory storage, whose path is empty; commit checks this. The
    // complete content is built in memory first, so an exception during serialization leaves the
    // existing file as it was.
    void write(const Entries& entries) const
    {
        ListOutStream out;
        out.putBeginOfList();
        out.putString(kFormatTag);
        out.putInt(kFormatVersion);
        out.putBeginOfList();
        for (const auto& [name, value] : entries) {
            if (!has_file_form(value)) continue;
            out.putBeginOfList();
            to_stream(out, name.objectId);
            out.putString(name.key);
            out.putString(name.settingsName);
            GenericValue(value).serialize(out);
            out.putEndOfList();
        }
        out.putEndOfList();
        out.putEndOfList();

        std::error_code failure;
        // A folder that already exists is no failure. The error_code form is used so that a real
        // failure joins the error path below as a number instead of throwing a different exception
        // type.
        std::filesystem::create_directories(std::filesystem::path(utf16_to_utf8(folder_)), failure);
        int error = failure ? failure.value()
                            : replace_file(utf16_to_utf8(path_), out.data().data(), out.data().size(), kFileMode);
        if (error != 0)
            throw FileException(FileException::kWriteFailed, std::u16string(kSourceName), 0, path_,
                                u"the settings file \"" + path_ + u"\" cannot be written: " +
                                    utf8_to_utf16(std::strerror(error)));
    }

private:
    FileException malformed(std::u16string_view what, uint64_t offset) const
    {
        return FileException(FileException::kWrongFormat, std::u16string(kSourceName), 0, path_,
                             u"the settings file \"" + path_ + u"\" is malformed at byte " + decimal(offset) + u": " +
                                 std::u16string(what));
    }

    // The file's bytes; none when there is no file.
    std::optional<std::vector<uint8_t>> readBytes() const
    {
        if (inMemoryOnly()) return std::nullopt;
        // The "e" asks for close-on-exec, so that a child process does not inherit the open file.
        FILE* file = std::fopen(utf16_to_utf8(path_).c_str(), "rbe");
        if (!file) {
            // Kept at once, because later calls may overwrite errno.
            int error = errno;
            // ENOTDIR means that a part of the path is not a folder, so the file cannot exist
            // either. Other errors, such as missing permission, are raised: treating them as "no
            // file" would start with an empty map and let the next save replace the real content.
            if (error == ENOENT || error == ENOTDIR) return std::nullopt;
            throw unreadable(error);
        }
        std::vector<uint8_t> bytes;
        bool tooLarge = false;
        uint8_t buffer[64 * 1024];
        size_t n;
        // Cleared so that the test after the loop does not pick up a number left over from an
        // earlier call.
        errno = 0;
        while (!tooLarge && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            // Tested before appending, so bytes stays within the limit. A file of exactly the
            // limit is accepted.
            tooLarge = bytes.size() + n > kMaxSettingsFileSize;
            if (!tooLarge) bytes.insert(bytes.end(), buffer, buffer + n);
        }
        // ferror has to be asked before fclose ends the stream. EIO stands in when the read failed
        // without setting errno.
        int error = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
        std::fclose(file);
        if (tooLarge)
            throw FileException(FileException::kWrongFormat, std::u16string(kSourceName), 0, path_,
                                u"the settings file \"" + path_ + u"\" is larger than the limit of " +
                                    decimal(kMaxSettingsFileSize) + u" bytes");
        if (error != 0) throw unreadable(error);
        return bytes;
    }

    FileException unreadable(int error) const
    {
        return FileException(FileException::kWrongFormat, std::u16string(kSourceName), 0, path_,
                             u"the settings file \"" + path_ + u"\" cannot be read: " +
                                 utf8_to_utf16(std::strerror(error)));
    }

    // Reads the items in exactly the order write puts them; a change on one side needs the same
    // change on the other.
    Entries parse(std::vector<uint8_t> bytes) const
    {
        ListInStream in(std::move(bytes));
        in.getBeginOfList();
        if (in.getString() != kFormatTag) throw malformed(u"not a settings file", 0);
        int32_t version = in.getInt();
        // A negative version is refused as well and shows up as a large number in the message: -1
        // is printed as 4294967295.
        if (version != kFormatVersion)
            throw malformed(u"unknown format version " + decimal(uint32_t(version)), in.offset());
        Entries entries;
        in.getBeginOfList();
        while (in.getComma()) {
            // Remembers where the entry starts, since the key is checked after the whole entry has
            // been read and in.offset() has moved on by then.
            uint64_t at = in.offset();
            if (entries.size() == kMaxSettingsEntries)
                throw malformed(u"more entries than the limit of " + decimal(kMaxSettingsEntries), at);
            EntryName name;
            in.getBeginOfList();
            from_stream(in, name.objectId);
            name.key = in.getString();
            name.settingsName = in.getString();
            GenericValue value;
            value.deserialize(in);
            in.skipListContent();
            in.getEndOfList();
            if (!valid_key(name.key, name.settingsName)) throw malformed(u"an entry whose key is not allowed", at);
            // If a file holds the same name twice, the later entry replaces the earlier one
            // without an error.
            entries[std::move(name)] = std::move(value);
        }
        in.getEndOfList();
        in.skipListContent();
        in.getEndOfList();
        return entries;
    }

    std::u16string folder_;
    std::u16string path_;
};

// Keeps the entries in memory and answers load from there. A change is made on a copy of the map,
// written to the file and then taken over, so a failure at some step leaves both the map and the
// caller's view unchanged.
class SettingsStorage : public ObjectRoot, public ISettingsStorage {
public:
    explicit SettingsStorage(std::u16string folder) : file_(std::move(folder)), entries_(file_.read()) {}

    void* findInterface(const IID& iid) noexcept override { return findIn<ISettingsStorage>(this, iid); }

    // When nothing is found, out is left untouched and false is returned. The trailing parameter
    // is not used.
    bool load(const SettingsKey& key, Value& out, uint32_t) override
    {
        EntryName name = name_of(key);
        std::lock_guard lock(mutex_);
        auto found = entries_.find(name);
        if (found == entries_.end()) return false;
        out = found->second;
        return true;
    }

    // Copies the map and rewrites the complete file on each call, so many small saves cost far
    // more than their own size.
    void save(const SettingsKey& key, const Value& value, uint32_t, uint64_t) override
    {
        EntryName name = name_of(key);
        std::lock_guard lock(mutex_);
        Entries changed = entries_;
        auto [entry, added] = changed.insert_or_assign(std::move(name), value);
        // insert_or_assign reports added as false for a name that exists, so a full storage still
        // accepts new values for old names. A new name at the limit makes the copy one too large;
        // the throw discards the copy.
        if (added && changed.size() > kMaxSettingsEntries)
            throw Exception(u"the settings storage holds the limit of " + decimal(kMaxSettingsEntries) + u" entries");
        commit(std::move(changed));
    }

    bool remove(const SettingsKey& key) override
    {
        EntryName name = name_of(key);
        std::lock_guard lock(mutex_);
        // An unknown name returns false before the copy, which also avoids a needless rewrite of
        // the file.
        if (entries_.find(name) == entries_.end()) return false;
        Entries changed = entries_;
        changed.erase(name);
        commit(std::move(changed));
        return true;
    }

private:
    // The entries become the storage's once the file holds them.
    void commit(Entries changed)
    {
        // The caller must hold mutex_. The file comes first because write can throw; in the
        // opposite order the memory would show a change that the file lacks.
        if (!file_.inMemoryOnly()) file_.write(changed);
        entries_ = std::move(changed);
    }

    // Must stay declared before entries_: members are initialised in declaration order, and the
    // constructor fills entries_ by calling file_.read().
    SettingsFile file_;
    // Also held while the file is written, so a load waits for a running save.
    std::mutex mutex_;
    Entries entries_;
};

}  // namespace

// An empty folder gives a storage that works in memory and starts empty. Otherwise the file is
// read right here, before the pointer is returned.
ComPtr<ISettingsStorage> create_settings_storage(std::u16string folder)
{
    // Made directly rather than by create_plain, so that the FileException of a malformed file
    // reaches the caller.
    auto* storage = new Object<SettingsStorage>(std::move(folder));
    return ComPtr<ISettingsStorage>(storage);
}

}  // namespace core

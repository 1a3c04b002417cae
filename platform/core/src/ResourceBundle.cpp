/*
 * Finds interface texts by bundle name and id in text files of id=text lines, one file per bundle
 * and language in the "texts" folder of the resource directory. A lookup tries the current
 * language, then English, and at last returns the id itself, so a missing text shows up as its id.
 * Parsed files stay in a process-wide cache guarded by a mutex until the bundle's cleanup; a
 * missing file is cached as an empty table, so one added later is not noticed before then.
 */
#include "core/ResourceBundle.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "core/Exception.h"
#include "core/Settings.h"
#include "core/Utf.h"

namespace core {

namespace {

// A text file larger than this is refused.
constexpr uintmax_t kMaxTextFileSize = 4u << 20;

using TextTable = std::unordered_map<std::string, std::u16string>;

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isValidId(std::string_view id)
{
    if (id.empty()) return false;
    for (char c : id)
        if (!isNameChar(c)) return false;
    return true;
}

// The name becomes part of a file name, so dots and slashes are refused: "../x" cannot lead out of
// the texts folder.
bool isValidBundleName(std::string_view name)
{
    if (name.empty()) return false;
    for (char c : name)
        if (!isNameChar(c) && c != '-') return false;
    return true;
}

std::string_view trimSpaces(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            char next = text[i + 1];
            if (next == 'n' || next == 't' || next == '\\') {
                out.push_back(next == 'n' ? '\n' : next == 't' ? '\t' : '\\');
                // Skips the second character too, so that a doubled backslash before an n gives a
                // backslash and an n, not a line break.
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

void parseLine(std::string_view line, TextTable& table)
{
    // The file is read in binary mode, so lines ending in CR LF still carry the CR here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view body = trimSpaces(line);
    if (body.empty() || body.front() == '#') return;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return;
    std::string_view id = trimSpaces(line.substr(0, eq));
    if (!isValidId(id)) return;
    // The text is taken from the untrimmed line after the first '=': "title = a=b" gives the id
    // "title" and the text " a=b", leading space included. A later line with the same id replaces
    // the earlier one.
    table[std::string(id)] = utf8_to_utf16(unescape(line.substr(eq + 1)));
}

std::shared_ptr<const TextTable> readTextFile(const std::filesystem::path& path)
{
    auto table = std::make_shared<TextTable>();
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return table;  // no file: no texts
    if (size > kMaxTextFileSize)
        throw IOException(u"resource text file " + utf8_to_utf16(path.string()) + u" exceeds the limit of " +
                          utf8_to_utf16(std::to_string(kMaxTextFileSize)) + u" bytes");
    std::ifstream file(path, std::ios::binary);
    std::string content(static_cast<size_t>(size), '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    // Shrinks to what was really read; a file that cannot be opened ends up as an empty table.
    content.resize(static_cast<size_t>(file.gcount()));
    std::string_view rest(content);
    // Left in place, the byte order mark would become part of the first id and make it invalid.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        parseLine(rest.substr(0, end), *table);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return table;
}

// The folder is part of the key, so after a change of the resource directory texts come from the
// new place and not from tables of the old one.
struct CacheKey {
    std::string folder;
    std::string bundle;
    int language;
    friend auto operator<=>(const CacheKey&, const CacheKey&) = default;
};

class TextCache {
public:
    std::shared_ptr<const TextTable> table(const std::string& bundle, int language)
    {
        std::filesystem::path folder = std::filesystem::path(settings().resourceDir()) / "texts";
        CacheKey key{folder.string(), bundle, language};
        // Held while the file is read, so threads asking for the same table at once read it only
        // once. If reading throws, nothing is cached and the next lookup tries again.
        std::lock_guard lock(mutex_);
        auto found = tables_.find(key);
        if (found != tables_.end()) return found->second;
        // Every language other than Russian reads the English file.
        const char* suffix = language == kLanguageRussian ? ".ru.txt" : ".en.txt";
        auto table = readTextFile(folder / (bundle + suffix));
        tables_.emplace(std::move(key), table);
        return table;
    }

    void forget(const std::string& bundle)
    {
        std::lock_guard lock(mutex_);
        // Drops the bundle for all folders and languages. A lookup still using one of the tables
        // holds its own shared pointer, so the table outlives the erasure.
        std::erase_if(tables_, [&](const auto& entry) { return entry.first.bundle == bundle; });
    }

private:
    std::mutex mutex_;
    std::map<CacheKey, std::shared_ptr<const TextTable>> tables_;
};

TextCache& cache()
{
    // Never destroyed: a component's bundle is cleaned up when the component is unloaded, which
    // may come after the static objects of the process are gone.
    static TextCache& instance = *new TextCache;
    return instance;
}

// A null id gives an empty string; a null or invalid bundle name gives the id without touching any
// file.
std::u16string lookup(const char* bundle, const char* id)
{
    if (!id) return {};
    if (!bundle || !isValidBundleName(bundle)) return utf8_to_utf16(id);
    std::string name(bundle);
    int language = settings().language();
    for (int lang : {language, kLanguageEnglish}) {
        auto table = cache().table(name, lang);
        auto found = table->find(id);
        // An id with nothing after its '=' counts as found and gives an empty text, with no
        // fallback.
        if (found != table->end()) return found->second;
        // When English is the current language both passes would be the same, so one is enough.
        if (lang == kLanguageEnglish) break;
    }
    return utf8_to_utf16(id);
}

}  // namespace

// A null name becomes an empty one, which lookup refuses, so load then returns the id.
ZOKA_ResourceBundle::ZOKA_ResourceBundle(const char* name) : name_(name ? name : "") {}

std::u16string ZOKA_ResourceBundle::load(const char* id) const { return lookup(name_.c_str(), id); }

void ZOKA_ResourceBundle::cleanup() { cache().forget(name_); }

std::u16string load_wstring(const char* bundle, const char* id) { return lookup(bundle, id); }

std::u16string load_module_wstring(const char* bundle, const char* id) { return lookup(bundle, id); }

}  // namespace core

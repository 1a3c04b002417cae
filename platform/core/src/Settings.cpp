/*
 * Holds the process-wide settings. Built-in defaults, overridden by environment variables, are
 * gathered once into a constant snapshot on first use; the constructor and the reset both copy
 * that snapshot into the live object, and setters change it afterwards. Numbers and flags are
 * stored one by one through store(), while strings and lists share one mutex and are handed out as
 * copies. Variables must therefore be in place before the first call of settings(), and two
 * getters called in a row may see values from before and after a concurrent change.
 */
#include "core/Settings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "core/TaskService.h"
#include "core/Utf.h"

#ifndef TABRA_RESOURCE_DIR
// The build can supply the folder; this fallback is a relative path, so it depends on the current
// directory of the process.
#define TABRA_RESOURCE_DIR "resources"
#endif

namespace core {

namespace {

// The values the process starts with: defaults, overridden by the environment.
struct InitialValues {
    int32_t compatibilityVersion = kDefaultCompatibilityVersion;
    bool client = false;
    std::string systemCodePage = "windows-1251";
    std::u16string defaultFontFace = u"Arial";
    std::string traceFile;
    int32_t traceLevel = kDefaultTraceLevel;
    // The macro gives the compiled-in default here; the environment variable with the same name is
    // read at run time and wins over it.
    std::string resourceDir = TABRA_RESOURCE_DIR;
    int language = kLanguageEnglish;
    int32_t interfaceVariant = 0;
    std::string settingsDir;
    std::string trustStoreFile;
    std::string signingCertificateFile;
    std::string signingKeyFile;
    std::string signingPassphraseFile;
    std::vector<SignatureFilter> signatureFilters;
    // No value means that no list was given, which is kept apart from a list that was given but is
    // empty.
    std::optional<std::vector<std::string>> fileAccessFolders;
    // Zero stands for "one per hardware thread", resolved later by effectiveThreads. The same
    // holds for the other thread counts below.
    int32_t pdfExportThreads = 0;
    int32_t importThreads = 0;
    int32_t textExportThreads = 0;
    int32_t layoutThreads = 0;
    int32_t deflateThreads = 0;
    int32_t pdfMaxPages = kDefaultPdfMaxPages;
    uint64_t nativeFileLimit = kDefaultNativeFileLimit;
};

// A variable set to the empty string counts as unset, so the environment cannot replace a default
// with an empty text. The pointer belongs to the environment; the readers below copy what they
// need from it.
const char* variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Takes a decimal number that fits Integer and leaves target at its default for everything else,
// without an error. "8" is taken; "+8", " 8", "0x8" and a number out of range are not, and neither
// is "-1" when Integer is unsigned.
template <class Integer>
void readInt(const char* name, Integer& target)
{
    const char* text = variable(name);
    if (!text) return;
    std::string_view view(text);
    Integer value = 0;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // from_chars stops at the first character it cannot use and still reports success: "12abc"
    // yields 12 with end at the "a". Comparing end with the end of the text is what rejects such
    // input.
    if (error == std::errc() && end == view.data() + view.size()) target = value;
}

// The spellings are matched exactly and in lower case. Another word, such as "TRUE" or "on",
// matches neither line and the default stays.
void readBool(const char* name, bool& target)
{
    const char* text = variable(name);
    if (!text) return;
    std::string_view view(text);
    if (view == "1" || view == "true" || view == "yes") target = true;
    if (view == "0" || view == "false" || view == "no") target = false;
}

void readString(const char* name, std::string& target)
{
    if (const char* text = variable(name)) target = text;
}

// Folders separated by ":" (empty parts left out), or "none" for an empty list.
void readFolders(const char* name, std::optional<std::vector<std::string>>& target)
{
    const char* text = variable(name);
    if (!text) return;
    std::vector<std::string> folders;
    std::string_view rest(text);
    while (rest != "none" && !rest.empty()) {
        const size_t colon = rest.find(':');
        // Cuts off the part before the next colon; without a colon substr takes the whole rest.
        // "/a::/b" gives "/a" and "/b".
        if (const std::string_view part = rest.substr(0, colon); !part.empty()) folders.emplace_back(part);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    // Assigned even when no folder was found, so "none" yields a list that is present but empty,
    // while an unset variable leaves target without a value.
    target = std::move(folders);
}

// "provider name=Filter" pairs separated by ";"; a part without "=" or with an empty side is
// left out.
void readSignatureFilters(const char* name, std::vector<SignatureFilter>& target)
{
    const char* text = variable(name);
    if (!text) return;
    std::vector<SignatureFilter> filters;
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        const std::string_view part = rest.substr(0, end);
        // The last "=" splits the pair, so a provider name may contain "=" itself:
        // "CN=Test=Filter" gives the name "CN=Test" and the filter "Filter".
        const size_t equals = part.rfind('=');
        if (equals != std::string_view::npos && equals > 0 && equals + 1 < part.size())
            filters.push_back({utf8_to_utf16(std::string(part.substr(0, equals))), std::string(part.substr(equals + 1))});
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    // The list is replaced as a whole, also when no part of the text was usable and filters is
    // empty.
    target = std::move(filters);
}

// Accepts the number or the two-letter code. Nothing but the two known constants can come out,
// which lets assignInitial store the value without going through setLanguage.
void readLanguage(const char* name, int& target)
{
    const char* text = variable(name);
    if (!text) return;
    std::string_view view(text);
    if (view == "0" || view == "en") target = kLanguageEnglish;
    if (view == "1" || view == "ru") target = kLanguageRussian;
}

// The static local is built on the first call, once even if several threads arrive together, and
// is constant afterwards. A change of the environment after that has no effect, not even through
// resetToInitial.
const InitialValues& initialValues()
{
    static const InitialValues values = [] {
        InitialValues v;
        readInt("TABRA_COMPAT_VERSION", v.compatibilityVersion);
        readBool("TABRA_CLIENT", v.client);
        readString("TABRA_CODEPAGE", v.systemCodePage);
        // The face is kept as UTF-16, so the environment text, taken as UTF-8, is converted here
        // instead of going through readString.
        if (const char* face = variable("TABRA_DEFAULT_FONT")) v.defaultFontFace = utf8_to_utf16(face);
        readString("TABRA_TRACE_FILE", v.traceFile);
        readInt("TABRA_TRACE_LEVEL", v.traceLevel);
        readString("TABRA_RESOURCE_DIR", v.resourceDir);
        readLanguage("TABRA_LANGUAGE", v.language);
        readInt("TABRA_INTERFACE_VARIANT", v.interfaceVariant);
        readString("TABRA_SETTINGS_DIR", v.settingsDir);
        readString("TABRA_TRUST_STORE", v.trustStoreFile);
        readString("TABRA_SIGNING_CERTIFICATE", v.signingCertificateFile);
        readString("TABRA_SIGNING_KEY", v.signingKeyFile);
        readString("TABRA_SIGNING_PASSPHRASE_FILE", v.signingPassphraseFile);
        readSignatureFilters("TABRA_SIGNATURE_FILTERS", v.signatureFilters);
        readFolders("TABRA_FILE_ACCESS", v.fileAccessFolders);
        readInt("TABRA_PDF_THREADS", v.pdfExportThreads);
        readInt("TABRA_IMPORT_THREADS", v.importThreads);
        readInt("TABRA_TEXT_THREADS", v.textExportThreads);
        readInt("TABRA_LAYOUT_THREADS", v.layoutThreads);
        readInt("TABRA_DEFLATE_THREADS", v.deflateThreads);
        readInt("TABRA_PDF_MAX_PAGES", v.pdfMaxPages);
        readInt("TABRA_NATIVE_FILE_LIMIT", v.nativeFileLimit);
        return v;
    }();
    return values;
}

}  // namespace

Settings::Settings() { assignInitial(); }

// Shared by the constructor and resetToInitial, so a new setting has to be copied here as well as
// read in initialValues; otherwise a reset would leave its changed value in place.
void Settings::assignInitial()
{
    const InitialValues& v = initialValues();
    compatibilityVersion_.store(v.compatibilityVersion);
    client_.store(v.client);
    traceLevel_.store(v.traceLevel);
    language_.store(v.language);
    interfaceVariant_.store(v.interfaceVariant);
    // The thread counts and the page limit go through their setters, so values from the
    // environment get the same treatment there as values set by a caller.
    setPdfExportThreads(v.pdfExportThreads);
    setImportThreads(v.importThreads);
    setTextExportThreads(v.textExportThreads);
    setLayoutThreads(v.layoutThreads);
    setDeflateThreads(v.deflateThreads);
    setPdfMaxPages(v.pdfMaxPages);
    nativeFileLimit_.store(v.nativeFileLimit);
    // The mutex covers the strings and lists below. The values above are separate stores made
    // before it is taken, so a reader running beside a reset can meet new numbers together with
    // old strings.
    std::lock_guard lock(mutex_);
    systemCodePage_ = v.systemCodePage;
    defaultFontFace_ = v.defaultFontFace;
    traceFile_ = v.traceFile;
    resourceDir_ = v.resourceDir;
    settingsDir_ = v.settingsDir;
    trustStoreFile_ = v.trustStoreFile;
    signingCertificateFile_ = v.signingCertificateFile;
    signingKeyFile_ = v.signingKeyFile;
    signingPassphraseFile_ = v.signingPassphraseFile;
    signatureFilters_ = v.signatureFilters;
    fileAccessFolders_ = v.fileAccessFolders;
}

void Settings::resetToInitial() { assignInitial(); }

namespace {

// The asked count, or for 0 one per hardware thread; at most the limit either way.
int32_t effectiveThreads(int32_t asked, int32_t limit) noexcept
{
    // A negative count is treated like 0. The hardware count is cut to the limit while still a
    // size_t, so the cast to int32_t cannot lose bits. With a limit of 16, asking for 4 gives 4,
    // asking for 40 gives 16, and asking for 0 on 64 hardware threads gives 16.
    const int32_t threads = asked > 0 ? asked : static_cast<int32_t>(std::min<size_t>(hardware_thread_count(), size_t(limit)));
    return std::min(threads, limit);
}

}  // namespace

// Worked out anew on each call and not stored, so the getter keeps returning the count that was
// asked for, including 0.
int32_t Settings::effectivePdfExportThreads() const noexcept
{
    return effectiveThreads(pdfExportThreads(), kMaxPdfExportThreads);
}

int32_t Settings::effectiveTextExportThreads() const noexcept
{
    return effectiveThreads(textExportThreads(), kMaxTextExportThreads);
}

int32_t Settings::effectiveImportThreads() const noexcept { return effectiveThreads(importThreads(), kMaxImportThreads); }

int32_t Settings::effectiveLayoutThreads() const noexcept { return effectiveThreads(layoutThreads(), kMaxLayoutThreads); }

int32_t Settings::effectiveDeflateThreads() const noexcept
{
    return effectiveThreads(deflateThreads(), kMaxDeflateThreads);
}

// Returns a copy made under the lock. A reference would be used after the lock is released, when a
// setter may already be replacing the string; the other string and list getters follow the same
// rule.
std::string Settings::systemCodePage() const
{
    std::lock_guard lock(mutex_);
    return systemCodePage_;
}

// The parameter is taken by value so that copying the text happens before the lock; under it there
// is just a move. The name is stored unchecked.
void Settings::setSystemCodePage(std::string name)
{
    std::lock_guard lock(mutex_);
    systemCodePage_ = std::move(name);
}

std::u16string Settings::defaultFontFace() const
{
    std::lock_guard lock(mutex_);
    return defaultFontFace_;
}

void Settings::setDefaultFontFace(std::u16string face)
{
    std::lock_guard lock(mutex_);
    defaultFontFace_ = std::move(face);
}

std::string Settings::traceFile() const
{
    std::lock_guard lock(mutex_);
    return traceFile_;
}

// Stores the path and nothing more; no file is opened or closed here.
void Settings::setTraceFile(std::string path)
{
    std::lock_guard lock(mutex_);
    traceFile_ = std::move(path);
}

std::string Settings::trustStoreFile() const
{
    std::lock_guard lock(mutex_);
    return trustStoreFile_;
}

void Settings::setTrustStoreFile(std::string path)
{
    std::lock_guard lock(mutex_);
    trustStoreFile_ = std::move(path);
}

std::string Settings::signingCertificateFile() const
{
    std::lock_guard lock(mutex_);
    return signingCertificateFile_;
}

void Settings::setSigningCertificateFile(std::string path)
{
    std::lock_guard lock(mutex_);
    signingCertificateFile_ = std::move(path);
}

std::string Settings::signingKeyFile() const
{
    std::lock_guard lock(mutex_);
    return signingKeyFile_;
}

void Settings::setSigningKeyFile(std::string path)
{
    std::lock_guard lock(mutex_);
    signingKeyFile_ = std::move(path);
}

std::string Settings::signingPassphraseFile() const
{
    std::lock_guard lock(mutex_);
    return signingPassphraseFile_;
}

void Settings::setSigningPassphraseFile(std::string path)
{
    std::lock_guard lock(mutex_);
    signingPassphraseFile_ = std::move(path);
}

// The caller owns the returned vector and can walk it without a lock, but does not see later
// changes in it.
std::vector<SignatureFilter> Settings::signatureFilters() const
{
    std::lock_guard lock(mutex_);
    return signatureFilters_;
}

// Replaces the whole list. Adding one filter means reading, appending and setting, which are two
// separate locked steps, so callers that do this at the same time have to coordinate among
// themselves.
void Settings::setSignatureFilters(std::vector<SignatureFilter> filters)
{
    std::lock_guard lock(mutex_);
    signatureFilters_ = std::move(filters);
}

std::optional<std::vector<std::string>> Settings::fileAccessFolders() const
{
    std::lock_guard lock(mutex_);
    return fileAccessFolders_;
}

// Passing no value goes back to "no list given", whereas passing an empty vector sets a list
// without folders. Callers must not confuse the two.
void Settings::setFileAccessFolders(std::optional<std::vector<std::string>> folders)
{
    std::lock_guard lock(mutex_);
    fileAccessFolders_ = std::move(folders);
}

std::string Settings::resourceDir() const
{
    std::lock_guard lock(mutex_);
    return resourceDir_;
}

void Settings::setResourceDir(std::string path)
{
    std::lock_guard lock(mutex_);
    resourceDir_ = std::move(path);
}

std::string Settings::settingsDir() const
{
    std::lock_guard lock(mutex_);
    return settingsDir_;
}

void Settings::setSettingsDir(std::string path)
{
    std::lock_guard lock(mutex_);
    settingsDir_ = std::move(path);
}

// An unknown number falls back to English without an error: 7 is stored as kLanguageEnglish.
// language_ thus holds one of the two known constants.
void Settings::setLanguage(int language) noexcept
{
    language_.store(language == kLanguageRussian ? kLanguageRussian : kLanguageEnglish);
}

// The one instance is built on the first call, and its constructor pulls in the environment
// snapshot. Initialisation of a static local is guarded by the language, so no separate start-up
// step is needed.
Settings& settings()
{
    static Settings instance;
    return instance;
}

}  // namespace core

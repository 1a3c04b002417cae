#pragma once
// The one settings object of the platform: what a real platform would take from its
// configuration. Initial values come from the environment variables below, read once at first
// use; a variable that is unset or does not parse leaves the default. Tests set values directly.
//
//   TABRA_COMPAT_VERSION     compatibility version (default 80316)
//   TABRA_CLIENT             client side: 1/true/yes or 0/false/no (default false)
//   TABRA_CODEPAGE           system code page (default "windows-1251")
//   TABRA_DEFAULT_FONT       default font face (default "Arial")
//   TABRA_TRACE_FILE         trace file path (default empty: tracing off)
//   TABRA_TRACE_LEVEL        highest trace level written (default 3)
//   TABRA_RESOURCE_DIR       resource folder (default: the project's resources folder)
//   TABRA_LANGUAGE           0 English, 1 Russian, or en/ru (default 0)
//   TABRA_INTERFACE_VARIANT  interface variant code of the host (default 0)
//   TABRA_SETTINGS_DIR       folder of the settings storage file (default empty: kept in memory)
//   TABRA_PDF_THREADS        threads that paint the pages of a PDF export (default 0: one per
//                            hardware thread, at most kMaxPdfExportThreads; 1 paints on the caller)
//   TABRA_IMPORT_THREADS     threads that read a large part of an imported file (default 0: one per
//                            hardware thread, at most kMaxImportThreads; 1 reads on the caller)
//   TABRA_TEXT_THREADS       threads that make the rows of a text export (default 0: one per
//                            hardware thread, at most kMaxTextExportThreads; 1 makes them on the caller)
//   TABRA_LAYOUT_THREADS     threads that measure the row heights of a large sheet for an export
//                            (default 0: one per hardware thread, at most kMaxLayoutThreads; 1
//                            measures them on the caller)
//   TABRA_DEFLATE_THREADS    threads that deflate a large ZIP entry as it is written (default 0:
//                            one per hardware thread, at most kMaxDeflateThreads; the bytes do not
//                            depend on the count)
//   TABRA_PDF_MAX_PAGES      the most pages a PDF export paints of one document (default
//                            kDefaultPdfMaxPages); a document of more pages is refused
//   TABRA_NATIVE_FILE_LIMIT  the largest native document file written or read, in bytes (default
//                            kDefaultNativeFileLimit); a read holds the whole file in memory
//   TABRA_FILE_ACCESS        the folders whose files scripts may open, separated by ":", or "none"
//                            for no file (default unset: every file); see core/FileAccessCheck.h
//   TABRA_TRUST_STORE        PEM file of the certificate authorities signature verification trusts
//                            (default empty: none)
//   TABRA_SIGNING_CERTIFICATE  the signer of new signatures: a PEM file (the signer's certificate
//                            first, then its chain, optionally its key) or a PKCS #12 file
//                            (default empty: no signer)
//   TABRA_SIGNING_KEY        PEM file of the signer's private key (default empty: the key is in
//                            the certificate file)
//   TABRA_SIGNING_PASSPHRASE_FILE  file whose first line is the passphrase of the key or of the
//                            PKCS #12 file (default empty: no passphrase); the passphrase itself is
//                            never a setting, so that it is not kept in the environment
//   TABRA_SIGNATURE_FILTERS  the signature handler (/Filter) written for a provider name, as
//                            "provider name=Filter" pairs separated by ";" (default empty)
//
// Every operation is thread-safe.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The signature handler (/Filter) a signature names when its provider has the name (compared
// without regard to case).
struct SignatureFilter {
    std::u16string providerName;
    std::string filter;
};

inline constexpr int32_t kDefaultCompatibilityVersion = 80316;
inline constexpr int32_t kDefaultTraceLevel = 3;
inline constexpr int kLanguageEnglish = 0;
inline constexpr int kLanguageRussian = 1;
inline constexpr int32_t kMaxPdfExportThreads = 8;
inline constexpr int32_t kMaxImportThreads = 8;
inline constexpr int32_t kMaxTextExportThreads = 8;
inline constexpr int32_t kMaxLayoutThreads = 8;
inline constexpr int32_t kMaxDeflateThreads = 4;
inline constexpr int32_t kDefaultPdfMaxPages = 10000;
inline constexpr uint64_t kDefaultNativeFileLimit = uint64_t{4} << 30;

class Settings {
public:
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int32_t compatibilityVersion() const noexcept { return compatibilityVersion_.load(); }
    void setCompatibilityVersion(int32_t version) noexcept { compatibilityVersion_.store(version); }

    bool isClient() const noexcept { return client_.load(); }
    void setClient(bool client) noexcept { client_.store(client); }

    std::string systemCodePage() const;
    void setSystemCodePage(std::string name);

    std::u16string defaultFontFace() const;
    void setDefaultFontFace(std::u16string face);

    // Empty: tracing is off.
    std::string traceFile() const;
    void setTraceFile(std::string path);
    int32_t traceLevel() const noexcept { return traceLevel_.load(); }
    void setTraceLevel(int32_t level) noexcept { traceLevel_.store(level); }

    std::string resourceDir() const;
    void setResourceDir(std::string path);

    // Empty: the settings storage keeps its entries in memory only.
    std::string settingsDir() const;
    void setSettingsDir(std::string path);

    // The PEM file of the certificate authorities that signature verification trusts. Empty: none
    // is trusted.
    std::string trustStoreFile() const;
    void setTrustStoreFile(std::string path);

    // The signer of new signatures and where its key and passphrase are; empty: none.
    std::string signingCertificateFile() const;
    void setSigningCertificateFile(std::string path);
    std::string signingKeyFile() const;
    void setSigningKeyFile(std::string path);
    std::string signingPassphraseFile() const;
    void setSigningPassphraseFile(std::string path);

    std::vector<SignatureFilter> signatureFilters() const;
    void setSignatureFilters(std::vector<SignatureFilter> filters);

    // The folders whose files scripts may open; none: every file; an empty list: no file.
    std::optional<std::vector<std::string>> fileAccessFolders() const;
    void setFileAccessFolders(std::optional<std::vector<std::string>> folders);

    // kLanguageEnglish or kLanguageRussian; other values are stored as English.
    int language() const noexcept { return language_.load(); }
    void setLanguage(int language) noexcept;

    int32_t interfaceVariant() const noexcept { return interfaceVariant_.load(); }
    void setInterfaceVariant(int32_t variant) noexcept { interfaceVariant_.store(variant); }

    // As set or read: 0 asks for the default. Negative values are stored as 0.
    int32_t pdfExportThreads() const noexcept { return pdfExportThreads_.load(); }
    void setPdfExportThreads(int32_t threads) noexcept { pdfExportThreads_.store(threads < 0 ? 0 : threads); }
    // The threads a PDF export paints with: the setting, or for 0 one per hardware thread, at most
    // kMaxPdfExportThreads either way.
    int32_t effectivePdfExportThreads() const noexcept;

    // As set or read: 0 asks for the default. Negative values are stored as 0.
    int32_t importThreads() const noexcept { return importThreads_.load(); }
    void setImportThreads(int32_t threads) noexcept { importThreads_.store(threads < 0 ? 0 : threads); }
    // The threads an import reads with: the setting, or for 0 one per hardware thread, at most
    // kMaxImportThreads either way.
    int32_t effectiveImportThreads() const noexcept;
    int32_t textExportThreads() const noexcept { return textExportThreads_.load(); }
    void setTextExportThreads(int32_t threads) noexcept { textExportThreads_.store(threads < 0 ? 0 : threads); }
    // The threads a text export makes its rows with: the setting, or for 0 one per hardware
    // thread, at most kMaxTextExportThreads either way.
    int32_t effectiveTextExportThreads() const noexcept;
    int32_t layoutThreads() const noexcept { return layoutThreads_.load(); }
    void setLayoutThreads(int32_t threads) noexcept { layoutThreads_.store(threads < 0 ? 0 : threads); }
    // The threads an export measures row heights with: the setting, or for 0 one per hardware
    // thread, at most kMaxLayoutThreads either way.
    int32_t effectiveLayoutThreads() const noexcept;
    int32_t deflateThreads() const noexcept { return deflateThreads_.load(); }
    void setDeflateThreads(int32_t threads) noexcept { deflateThreads_.store(threads < 0 ? 0 : threads); }
    // The threads a large ZIP entry is deflated with: the setting, or for 0 one per hardware
    // thread, at most kMaxDeflateThreads either way.
    int32_t effectiveDeflateThreads() const noexcept;

    // Values below 1 are stored as 1.
    int32_t pdfMaxPages() const noexcept { return pdfMaxPages_.load(); }
    void setPdfMaxPages(int32_t pages) noexcept { pdfMaxPages_.store(pages < 1 ? 1 : pages); }
    // The largest native document file, in bytes: the writer refuses a larger one and the reader
    // does too, so that what is written can be read.
    uint64_t nativeFileLimit() const noexcept { return nativeFileLimit_.load(); }
    void setNativeFileLimit(uint64_t bytes) noexcept { nativeFileLimit_.store(bytes); }

    // Back to the values taken from the environment at first use.
    void resetToInitial();

private:
    friend Settings& settings();
    Settings();
    void assignInitial();

    std::atomic<int32_t> compatibilityVersion_{};
    std::atomic<bool> client_{};
    std::atomic<int32_t> traceLevel_{};
    std::atomic<int> language_{};
    std::atomic<int32_t> interfaceVariant_{};
    std::atomic<int32_t> pdfExportThreads_{};
    std::atomic<int32_t> importThreads_{};
    std::atomic<int32_t> textExportThreads_{};
    std::atomic<int32_t> layoutThreads_{};
    std::atomic<int32_t> deflateThreads_{};
    std::atomic<int32_t> pdfMaxPages_{};
    std::atomic<uint64_t> nativeFileLimit_{};
    mutable std::mutex mutex_;
    std::string systemCodePage_;
    std::u16string defaultFontFace_;
    std::string traceFile_;
    std::string resourceDir_;
    std::string settingsDir_;
    std::string trustStoreFile_;
    std::string signingCertificateFile_;
    std::string signingKeyFile_;
    std::string signingPassphraseFile_;
    std::vector<SignatureFilter> signatureFilters_;
    std::optional<std::vector<std::string>> fileAccessFolders_;
};

// The process-wide settings.
Settings& settings();

}  // namespace core

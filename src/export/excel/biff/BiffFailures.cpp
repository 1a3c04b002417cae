/*
 * Turns failed results of streams and storages into exceptions that carry the result as
 * hexadecimal text. Storage failures are first sorted by facility, which decides the line number
 * and the form of the result, and then share one throwing function with write failures. A length
 * failure carries no result and has its own exception type.
 */
#include "export/excel/biff/BiffFailures.h"

#include <cstdio>

#include "core/Exception.h"
#include "core/Utf.h"
#include "core/Url.h"
#include "model/common/TabraException.h"

namespace tabra {
namespace {

constexpr char16_t kSource[] = u"BIFF";
constexpr int kWriteLine = 74;
constexpr int kWin32StorageLine = 53;
constexpr int kStorageLine = 54;
constexpr uint32_t kWin32Facility = 7;

[[noreturn]] void raise(HRESULT result, std::u16string url, int line)
{
    // The message takes 36 characters and its terminator, as the result is printed with eight
    // digits.
    char text[64];
    std::snprintf(text, sizeof text, "stream operation failed (0x%08X)", static_cast<uint32_t>(result));
    throw core::FileException(core::FileException::kWriteFailed, kSource, line, std::move(url),
                              core::utf8_to_utf16(text));
}

[[noreturn]] void raiseForStorage(std::u16string url, HRESULT result)
{
    const uint32_t facility = (static_cast<uint32_t>(result) >> 16) & 0x1FFF;
    if (facility == kWin32Facility) raise(static_cast<HRESULT>(static_cast<uint32_t>(result) & 0xFFFF), std::move(url), kWin32StorageLine);
    raise(result, std::move(url), kStorageLine);
}

}  // namespace

void raiseBiffWriteFailure(HRESULT result)
{
    raise(result, {}, kWriteLine);
}

void checkStorageResult(core::IStorage& storage, HRESULT result)
{
    if (result >= 0) return;
    core::StorageElement element;
    std::u16string url;
    // When the storage cannot tell its name, the URL stays empty and the first failure is still
    // the one reported.
    if (storage.Stat(&element) >= 0) url = core::URL(core::kFileScheme, element.name).toString();
    raiseForStorage(std::move(url), result);
}

void raiseStorageFailure(const std::u16string& path, HRESULT result)
{
    // The result is not tested here: the caller has already found that it is a failure.
    raiseForStorage(path.empty() ? std::u16string() : core::URL(core::kFileScheme, path).toString(), result);
}

void raiseBiffLengthFailure()
{
    throw TabraException(TabraException::kExportError, {});
}

}  // namespace tabra

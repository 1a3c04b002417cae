/*
 * Resolves a picture URL to a local path and reads that file whole. pathOf picks the rule by
 * prefix (file URL, component resource or absolute path) and refuses the rest; read_picture_url
 * then checks the size before allocating. Failures found here go through fail, which puts the URL
 * into the message.
 */
#include "PictureSource.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "core/PictureService.h"
#include "core/Settings.h"
#include "core/String.h"
#include "core/Utf.h"
#include "image/ImageException.h"

namespace image::detail {

namespace {

constexpr std::u16string_view kFileScheme = u"file://";
constexpr std::u16string_view kLocalHost = u"localhost";
constexpr std::u16string_view kComponentResources = u"y4res://tabra/";

[[noreturn]] void fail(std::u16string_view url, std::u16string_view what)
{
    throw ImageException(u"picture \"" + std::u16string(url) + u"\": " + std::u16string(what));
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path of a URL's path part: %XX escapes decoded.
std::string decodedPath(std::u16string_view path)
{
    std::string text = core::utf16_to_utf8(path);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // "%20" becomes 2 * 16 + 0 = 32, a space. An incomplete or non-hexadecimal escape is kept
        // as written. Decoding works on UTF-8 bytes, so "%C3%A9" joins into one character.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::filesystem::path pathOf(std::u16string_view url)
{
    if (url.starts_with(kFileScheme)) {
        std::u16string_view rest = url.substr(kFileScheme.size());
        if (rest.starts_with(kLocalHost)) rest.remove_prefix(kLocalHost.size());
        if (!rest.starts_with(u"/")) fail(url, u"a file URL names no absolute path");
        return decodedPath(rest);
    }
    if (url.starts_with(kComponentResources)) {
        // Decoded before the check, so that an escaped "%2E%2E" is seen as "..". An absolute part
        // must be refused too, since joining it with / would discard the resource folder.
        std::filesystem::path relative(decodedPath(url.substr(kComponentResources.size())));
        for (const auto& part : relative)
            if (part == ".." || part.is_absolute()) fail(url, u"the path leaves the resource folder");
        return std::filesystem::path(core::settings().resourceDir()) / relative;
    }
    // A plain path is not a URL, so a percent sign in it stays as it is.
    if (url.starts_with(u"/")) return core::utf16_to_utf8(url);
    fail(url, u"only file URLs, absolute paths and component resources can be loaded");
}

}  // namespace

std::vector<uint8_t> read_picture_url(std::u16string_view url)
{
    std::filesystem::path path = pathOf(url);
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(path, error);
    if (error) fail(url, u"the file cannot be read (" + core::utf8_to_utf16(error.message()) + u")");
    if (size > core::kMaxPictureFileBytes)
        fail(url, u"the file of " + core::string_ito(int64_t(size)) + u" bytes exceeds the limit of " +
                      core::string_ito(int64_t(core::kMaxPictureFileBytes)) + u" bytes");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream file(path, std::ios::binary);
    // Asks for exactly the size found above; if the file has become shorter since, the read fails
    // rather than returning a partly filled buffer.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        fail(url, u"the file cannot be read");
    return bytes;
}

}  // namespace image::detail

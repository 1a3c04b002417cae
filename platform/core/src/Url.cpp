/*
 * Splits URL texts into scheme, host and path, and builds combined, relative and local paths from
 * those parts. The constructor decodes escapes, turns backslashes into slashes and only then picks
 * the scheme and splits; the other methods work on the stored, decoded parts. fullPathName maps a
 * resource URL into the resource folder. Aliases live in one table for the whole process, guarded
 * by a mutex, and url_from_alias looks there before it falls back to the ordinary parse.
 */
#include "core/Url.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "core/Exception.h"
#include "core/Settings.h"
#include "core/String.h"
#include "core/Utf.h"

namespace core {
namespace {

[[noreturn]] void refuse(std::u16string_view url, std::u16string_view why)
{
    throw IllegalArgumentException(u"url", u"core", u"URL", u"URL \"" + std::u16string(url) + u"\": " + std::u16string(why));
}

bool is_ascii_alpha(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool is_ascii_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string ascii_lower(std::u16string_view text)
{
    std::u16string out(text);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

bool starts_with_nocase(std::u16string_view text, std::u16string_view prefix)
{
    // The prefix must be given in lower case, since only the text is lowered.
    return text.size() >= prefix.size() && ascii_lower(text.substr(0, prefix.size())) == prefix;
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" escapes decoded as UTF-8 bytes; a "%" without two hex digits stays as it is.
std::u16string percent_decode(std::u16string_view text)
{
    // Escapes are collected as bytes and converted to UTF-16 at the end, because one character may
    // take several of them: "%C3%A9" is two bytes but one letter.
    std::string bytes = utf16_to_utf8(text);
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        int high = -1;
        int low = -1;
        if (bytes[i] == '%' && i + 2 < bytes.size() && (high = hex_value(bytes[i + 1])) >= 0 &&
            (low = hex_value(bytes[i + 2])) >= 0) {
            out.push_back(static_cast<char>(high * 16 + low));
            // Steps over the two digits, so the outcome of an escape is not decoded again: "%2541"
            // gives "%41".
            i += 2;
        } else {
            out.push_back(bytes[i]);
        }
    }
    return utf8_to_utf16(out);
}

// The length of "scheme" in "scheme://...", or 0 when the text does not start with one.
size_t scheme_length(std::u16string_view text)
{
    if (text.empty() || !is_ascii_alpha(text[0])) return 0;
    size_t i = 1;
    while (i < text.size() && (is_ascii_alpha(text[i]) || is_ascii_digit(text[i]) || text[i] == u'+' ||
                               text[i] == u'-' || text[i] == u'.'))
        ++i;
    // One letter before ":" is a drive letter of a path, not a scheme.
    if (i < 2 || text.substr(i, 3) != u"://") return 0;
    return i;
}

// Empty parts are dropped, so "/a//b/" gives "a" and "b". The parts are views into the path, which
// must outlive them.
std::vector<std::u16string_view> split_path(std::u16string_view path)
{
    std::vector<std::u16string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(u'/', start);
        if (end == std::u16string_view::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::u16string current_folder()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    // When the current folder cannot be read, relative paths are taken from the root.
    if (error) return u"/";
    return utf8_to_utf16(folder.string());
}

std::u16string absolute_file_path(std::u16string path)
{
    if (!path.empty() && path[0] == u'/') return path;
    std::u16string folder = current_folder();
    if (folder.empty() || folder.back() != u'/') folder += u'/';
    return folder + path;
}

// The part of a "file:" URL text after the scheme: "///tmp/a", "//localhost/tmp/a" and "/tmp/a"
// all name "/tmp/a".
std::u16string file_url_path(std::u16string_view rest, std::u16string_view whole)
{
    if (rest.substr(0, 2) == u"//") {
        rest.remove_prefix(2);
        size_t slash = rest.find(u'/');
        std::u16string_view host = rest.substr(0, slash);
        if (!host.empty() && ascii_lower(host) != u"localhost") refuse(whole, u"a file URL on another host");
        // With no slash after the host the path is empty, and absolute_file_path then makes it the
        // current folder.
        rest = slash == std::u16string_view::npos ? std::u16string_view{} : rest.substr(slash);
    }
    return absolute_file_path(std::u16string(rest));
}

bool valid_resource_component(std::u16string_view host)
{
    // The host becomes a folder name below the resource folder, so it must be a single plain
    // component. The two point names are refused here because the character test below lets points
    // through.
    if (host.empty() || host == u"." || host == u"..") return false;
    return std::all_of(host.begin(), host.end(), [](char16_t c) {
        return is_ascii_alpha(c) || is_ascii_digit(c) || c == u'_' || c == u'-' || c == u'.';
    });
}

// The mutex must be held while targets is read or changed, as set_url_alias and url_from_alias do.
struct AliasTable {
    std::mutex mutex;
    std::map<std::u16string, URL> targets;  // keyed by the lower-case name
};

AliasTable& aliases()
{
    // Created on the first call, so the table exists however early an alias is set.
    static AliasTable table;
    return table;
}

}  // namespace

URL::URL(std::u16string_view scheme, std::u16string_view text, bool encoded)
{
    // The limit applies to the text as given, before decoding, and the message quotes only its
    // first 64 units.
    if (text.size() > kMaxUrlLength) refuse(text.substr(0, 64), u"longer than the limit of URL texts");
    // Decoding comes before the split and the NUL check, so "%2F" separates path parts like a
    // plain slash and "%00" is refused like a plain NUL.
    std::u16string whole = encoded ? percent_decode(text) : std::u16string(text);
    std::replace(whole.begin(), whole.end(), u'\\', u'/');
    if (whole.empty()) return;
    // The system reads a path only up to a NUL, so such a text would name another file.
    if (whole.find(u'\0') != std::u16string::npos) refuse(text.substr(0, 64), u"holds a NUL character");
    std::u16string_view view = whole;

    // A scheme passed by the caller wins over the text. Without one the text decides, and a text
    // that names no scheme is taken as a file path.
    std::u16string wanted = ascii_lower(scheme);
    size_t length = scheme_length(view);
    // Looked for separately because scheme_length requires "://" and so reports nothing for
    // "file:/tmp/a".
    bool fileText = starts_with_nocase(view, u"file:");
    if (wanted.empty()) {
        if (fileText) wanted = kFileScheme;
        else if (length > 0) wanted = ascii_lower(view.substr(0, length));
        else wanted = kFileScheme;
    }

    scheme_ = wanted;
    if (wanted == kFileScheme) {
        path_ = fileText ? file_url_path(view.substr(5), view) : absolute_file_path(whole);
        return;
    }
    std::u16string_view rest = view;
    if (length > 0 && ascii_lower(view.substr(0, length)) == wanted) rest = view.substr(length + 3);
    size_t slash = rest.find(u'/');
    host_ = std::u16string(rest.substr(0, slash));
    path_ = slash == std::u16string_view::npos ? u"/" : std::u16string(rest.substr(slash));
    // fullPathName uses this host as a folder name, so its spelling is settled here; the hosts of
    // other schemes keep their case.
    if (wanted == kY4ResScheme) host_ = ascii_lower(host_);
}

URL URL::prepareURL(std::u16string_view text, bool encoded) { return URL(kAutoFileScheme, text, encoded); }

std::u16string URL::toString() const
{
    if (empty()) return {};
    return scheme_ + u"://" + host_ + path_;
}

namespace {

std::u16string_view last_part(std::u16string_view path)
{
    size_t slash = path.rfind(u'/');
    return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

// The position of the point before the extension, or npos; a leading point starts a name.
size_t extension_point(std::u16string_view name)
{
    size_t point = name.rfind(u'.');
    return point == 0 ? std::u16string_view::npos : point;
}

}  // namespace

std::u16string URL::file() const
{
    std::u16string_view name = last_part(path_);
    // substr takes npos as "to the end", so a name without an extension comes back whole:
    // "b.tar.gz" gives "b.tar", and ".conf" gives ".conf".
    return std::u16string(name.substr(0, extension_point(name)));
}

std::u16string URL::ext() const
{
    std::u16string_view name = last_part(path_);
    size_t point = extension_point(name);
    return point == std::u16string_view::npos ? std::u16string{} : std::u16string(name.substr(point + 1));
}

std::u16string URL::filePath() const
{
    size_t slash = path_.rfind(u'/');
    return slash == std::u16string::npos ? std::u16string{} : path_.substr(0, slash + 1);
}

std::u16string URL::fullPathName() const
{
    if (isFile()) return path_;
    if (!isResource()) refuse(toString(), u"not a local file");
    if (!valid_resource_component(host_)) refuse(toString(), u"a resource URL names no component");
    // With the resource folder "/opt/res", the host "lib" and the path "/img/./a.png" the result
    // is "/opt/res/lib/img/a.png".
    std::u16string resolved = utf8_to_utf16(settings().resourceDir());
    if (resolved.empty() || resolved.back() != u'/') resolved += u'/';
    resolved += host_;
    for (std::u16string_view part : split_path(path_)) {
        if (part == u".") continue;
        // Refused even where the path would stay inside, as in "/a/../b"; normalize resolves such
        // parts beforehand.
        if (part == u"..") refuse(toString(), u"a resource path must not climb out of the resource folder");
        resolved += u'/';
        resolved += part;
    }
    return resolved;
}

URL URL::normalize() const
{
    URL result = *this;
    std::vector<std::u16string_view> kept;
    for (std::u16string_view part : split_path(path_)) {
        if (part == u".") continue;
        if (part == u"..") {
            // A ".." at the root is dropped, so the path cannot rise above "/": "/a/../../b" gives
            // "/b".
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    std::u16string path;
    for (std::u16string_view part : kept) {
        path += u'/';
        path += part;
    }
    // The split loses a trailing slash, so it is put back here. A path with no parts left needs
    // one too: "/a/.." gives "/".
    bool folder = !path_.empty() && path_.back() == u'/';
    if (path.empty() || folder) path += u'/';
    result.path_ = empty() ? std::u16string{} : path;
    return result;
}

URL URL::combinePath(std::u16string_view relative) const
{
    std::u16string tail(relative);
    std::replace(tail.begin(), tail.end(), u'\\', u'/');
    // Leading slashes are dropped, so the tail is appended even when it looks absolute: "/a" with
    // "/b/c" gives "/a/b/c". A ".." in the tail stays until normalize is called.
    size_t start = tail.find_first_not_of(u'/');
    tail = start == std::u16string::npos ? std::u16string{} : tail.substr(start);
    URL result = *this;
    if (result.scheme_.empty()) result.scheme_ = kFileScheme;
    std::u16string path = path_;
    if (path.empty() || path.back() != u'/') path += u'/';
    result.path_ = path + tail;
    return result;
}

std::u16string URL::getRelativeURL(const URL& base) const
{
    if (scheme_ != base.scheme_ || host_ != base.host_) return toString();
    // The base counts as a folder with or without a trailing slash: from "/a/b" to "/a/c/d" the
    // result is "../c/d", and equal paths give an empty text. The parts below are views into these
    // two copies, which must live until the end.
    URL self = normalize();
    URL folder = base.normalize();
    std::vector<std::u16string_view> mine = split_path(self.path_);
    std::vector<std::u16string_view> theirs = split_path(folder.path_);
    size_t common = 0;
    while (common < mine.size() && common < theirs.size() && mine[common] == theirs[common]) ++common;
    std::u16string relative;
    for (size_t i = common; i < theirs.size(); ++i) relative += u"../";
    for (size_t i = common; i < mine.size(); ++i) {
        if (i > common) relative += u'/';
        relative += mine[i];
    }
    return relative;
}

void set_url_alias(std::u16string_view name, const URL& target)
{
    // url_from_alias does not look up a single letter before a colon, so a shorter name could be
    // stored but never found.
    if (name.size() < 2) throw IllegalArgumentException(u"name", u"core", u"URL", u"an alias name needs two characters at least");
    AliasTable& table = aliases();
    std::lock_guard lock(table.mutex);
    if (target.empty()) table.targets.erase(to_lower(name));
    else table.targets[to_lower(name)] = target;
}

URL url_from_alias(std::u16string_view text, bool resolveAlias, bool encoded)
{
    size_t colon = text.find(u':');
    // A text with "://" is an ordinary URL and is not looked up, even when its scheme is also the
    // name of an alias.
    if (resolveAlias && colon != std::u16string_view::npos && colon >= 2 && text.substr(colon, 3) != u"://") {
        AliasTable& table = aliases();
        std::lock_guard lock(table.mutex);
        auto found = table.targets.find(to_lower(text.substr(0, colon)));
        if (found != table.targets.end()) {
            std::u16string rest = encoded ? percent_decode(text.substr(colon + 1)) : std::u16string(text.substr(colon + 1));
            return found->second.combinePath(rest);
        }
    }
    // An unknown alias is no error: the whole text, name and colon included, goes through the
    // ordinary parse.
    return URL::prepareURL(text, encoded);
}

}  // namespace core

#pragma once
// URLs of the platform: local files ("file:///tmp/a.xlsx"), the component resources
// ("y4res://tabra/presetTableStyles.xml", resolved inside the resource folder of the settings),
// and any other scheme kept as text. Aliases name base URLs ("docs:reports/a.xlsx").
//
// A URL holds a scheme (lower case), a host (the component of a resource URL; empty for files)
// and a path that starts with "/" and uses "/" between its parts: backslashes of the text become
// "/". A relative local path is made absolute against the current folder when the URL is made;
// nothing else here touches the file system.
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

inline constexpr char16_t kFileScheme[] = u"file";
inline constexpr char16_t kY4ResScheme[] = u"y4res";
// The scheme is taken from the text: a text with "scheme://" (or "file:") is a URL, anything else a
// local path.
inline constexpr char16_t kAutoFileScheme[] = u"";

// Longest URL text accepted; longer texts raise IllegalArgumentException.
inline constexpr size_t kMaxUrlLength = 32 * 1024;

class URL {
public:
    URL() = default;
    // scheme: kFileScheme (text: a local path or a "file:" URL), kY4ResScheme (text: "tabra/x.png"
    // or "y4res://tabra/x.png"), kAutoFileScheme, or another scheme (text: what follows "scheme://").
    // encoded: "%XX" escapes (UTF-8) in the text are decoded.
    URL(std::u16string_view scheme, std::u16string_view text, bool encoded = false);
    // The URL of a name a user gave: a URL text or a local path.
    static URL prepareURL(std::u16string_view text, bool encoded);

    bool empty() const noexcept { return scheme_.empty() && path_.empty(); }
    bool isFile() const noexcept { return scheme_ == kFileScheme; }
    bool isResource() const noexcept { return scheme_ == kY4ResScheme; }
    const std::u16string& scheme() const noexcept { return scheme_; }
    const std::u16string& host() const noexcept { return host_; }
    const std::u16string& path() const noexcept { return path_; }

    // "scheme://host/path"; empty for the empty URL.
    std::u16string toString() const;
    // The last part of the path without its extension ("report" of "/out/report.html").
    std::u16string file() const;
    // The extension of the last part, without the point ("html"); empty when it has none.
    std::u16string ext() const;
    // The folder part of the path, ending with "/" ("/out/"), so that filePath() + file() + "." + ext()
    // is the path.
    std::u16string filePath() const;
    // The local file-system path: the path of a file URL; for a resource URL the file inside the
    // resource folder. A resource path with ".." parts, without a component, or a URL of another
    // scheme raises IllegalArgumentException.
    std::u16string fullPathName() const;

    // The same URL with "." and ".." parts and repeated "/" removed; ".." never climbs above "/".
    URL normalize() const;
    // This URL as a folder with the relative path appended ("\" counts as "/").
    URL combinePath(std::u16string_view relative) const;
    // The path of this URL relative to base taken as a folder ("word/document.xml"), with "../"
    // parts where this URL lies outside base. Both are normalised first.
    std::u16string getRelativeURL(const URL& base) const;

    friend bool operator==(const URL&, const URL&) = default;

private:
    std::u16string scheme_;
    std::u16string host_;
    std::u16string path_;
};

// Names an alias: url_from_alias("name:rest", true) answers target.combinePath("rest"). Names are
// compared without regard to case and are at least two characters long (so that "C:" stays a
// path). An empty target removes the alias.
void set_url_alias(std::u16string_view name, const URL& target);
// The URL of a text that may start with an alias (when resolveAlias is set); otherwise as
// URL::prepareURL(text, encoded).
URL url_from_alias(std::u16string_view text, bool resolveAlias, bool encoded = false);

}  // namespace core

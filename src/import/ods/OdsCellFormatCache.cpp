#include "import/ods/OdsCellFormatCache.h"

namespace tabra::ods {

namespace {

// Sets of style names kept: a package gives each cell few styles, and a hostile one that names a
// style of its own in every cell fills the cache no further.
constexpr size_t kMaxKeptFormats = 4096;

// A name may hold any character but NUL, which cannot be written in XML.
void appendName(std::u16string& key, std::u16string_view name)
{
    key += name;
    key += u'\0';
}

}  // namespace

OdsStyledFormat* OdsCellFormatCache::find(const OdsCellStyleNames& names)
{
    // Which names follow, then the names.
    key_.assign(
        1, char16_t(u'a' + (names.cellStyle.empty() ? 1 : 0) + (names.paragraphs ? 2 : 0) + (names.spans ? 4 : 0)));
    appendName(key_, names.valueType);
    appendName(key_, names.cellStyle);
    if (names.cellStyle.empty()) {
        appendName(key_, names.rowStyle);
        appendName(key_, names.columnStyle);
    }
    if (names.paragraphs) appendName(key_, names.paragraphStyle);
    if (names.spans) appendName(key_, names.spanStyle);
    const auto found = formats_.find(key_);
    return found == formats_.end() ? nullptr : &found->second;
}

OdsStyledFormat* OdsCellFormatCache::keep(const CellFormat& format)
{
    if (formats_.size() >= kMaxKeptFormats) return nullptr;
    return &formats_.emplace(key_, OdsStyledFormat{format, -1}).first->second;
}

void OdsCellFormatCache::clear() { formats_.clear(); }

}  // namespace tabra::ods

/*
 * Reads the shared string table, and the single string items that cells may hold inline, into
 * decoded text with the font of the first run. The table's content is offered for reading in
 * pieces on worker threads, with a plain sequential read when that is declined; both ways use the
 * same item reader, so they give the same entries. Order is essential, because cells refer to an
 * entry by its position. The finished table is then made into text records, with the run fonts
 * kept beside them in a list sorted by entry.
 */
#include "import/xlsx/SharedStrings.h"

#include <algorithm>
#include <memory>

#include "core/LocalWString.h"
#include "model/content/TextSlabs.h"
#include "model/excel/ExcelStyleReading.h"
#include "model/excel/XmlPartReader.h"
#include "model/interface/IDocumentText.h"

namespace tabra::xlsx {

namespace {

int hexDigit(char16_t c) noexcept
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

}  // namespace

std::u16string decodeEscapes(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape is seven characters long, so the last one must still lie within the text.
        // Decoded output is not looked at again: "_x005F_x000D_" gives the literal text "_x000D_",
        // because the scan goes on after the first escape.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            int value = 0;
            bool hex = true;
            for (size_t k = 2; k < 6 && hex; ++k) {
                const int digit = hexDigit(text[i + k]);
                hex = digit >= 0;
                value = value * 16 + digit;
            }
            if (hex) {
                out += static_cast<char16_t>(value);
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

StringItem readStringItem(excel::XmlPartReader& part)
{
    StringItem item;
    std::u16string text;
    // Counts the open elements inside the item, such as "r". Texts, fonts and skipped elements are
    // consumed whole and do not count, so an end met at depth 0 is the end of the item itself.
    int depth = 0;
    int runs = 0;
    bool ownText = false;
    while (part.next()) {
        if (part.isStart()) {
            if (part.isStart(u"rPh")) {
                part.skip();
            } else if (part.isStart(u"t")) {
                const std::u16string piece = part.readText();
                if (depth == 0 && !piece.empty()) ownText = true;
                text += piece;
            } else if (part.isStart(u"rPr")) {
                // Only the first run's properties count. When the first run has none, those of a
                // later run are skipped and do not take their place.
                if (runs == 1 && !item.firstRunFont)
                    item.firstRunFont = excel::readFont(part.reader());
                else
                    part.skip();
            } else {
                if (part.isStart(u"r")) ++runs;
                ++depth;
            }
        } else if (depth-- == 0) {
            break;
        }
    }
    // Decoding waits until the pieces are joined, so an escape split between two runs is still
    // recognised.
    item.text = decodeEscapes(text);
    // Text outside the runs does not have the first run's format, so that font must not become the
    // format of the whole cell.
    if (ownText) item.firstRunFont.reset();
    return item;
}

SharedStringCells::SharedStringCells(const SharedStringTable& strings, IDocumentText* texts) : runFonts_(strings.runFonts())
{
    // The records are sized even without a text service, so an index valid for the table is valid
    // here too.
    records_.resize(strings.size());
    if (!texts) return;
    TextSlabSource slabs;
    const TextSlabScope carving(slabs);
    for (size_t i = 0; i < strings.size(); ++i) {
        core::LocalWString local;
        texts->setLocalText(local, strings[i]);
        records_[i].setText(local);
    }
}

std::optional<uint32_t> SharedStringCells::runFontOf(size_t index) const noexcept
{
    // A binary search, which needs the fonts in ascending order of entry. With fonts for entries
    // 2, 5 and 9, index 5 gives number 1, while index 6 lands on entry 9 and gives none.
    const auto found = std::lower_bound(runFonts_.begin(), runFonts_.end(), index,
                                        [](const RunFonts::value_type& entry, size_t wanted) { return entry.first < wanted; });
    if (found == runFonts_.end() || found->first != index) return std::nullopt;
    return static_cast<uint32_t>(found - runFonts_.begin());
}

namespace {

void addItem(SharedStringTable& into, StringItem item)
{
    if (item.firstRunFont)
        into.add(item.text, std::move(*item.firstRunFont));
    else
        into.add(item.text);
}

// The items of the table's content from the reader on to its end (or the end of a piece).
void readItems(excel::XmlPartReader& part, SharedStringTable& into)
{
    // Each child is consumed whole, so an end seen here closes the table; a piece may simply run
    // out of nodes.
    while (part.next() && !part.isEnd()) {
        if (part.isStart(u"si"))
            addItem(into, readStringItem(part));
        else if (part.isStart())
            part.skip();
    }
}

// Reads the items of pieces of the table on worker threads and adds them in order.
class ItemPieces final : public xml2::XmlPieceReader {
public:
    explicit ItemPieces(SharedStringTable& strings) : strings_(strings) {}

    // Fills a table of its own and leaves strings_ alone, so pieces can be read at the same time
    // without a lock.
    std::unique_ptr<xml2::XmlPieceResult> read(xml2::IXmlReader& piece) override
    {
        auto items = std::make_unique<Items>();
        excel::XmlPartReader part(piece);
        readItems(part, items->strings);
        return items;
    }
    void take(std::unique_ptr<xml2::XmlPieceResult> result) override
    {
        const SharedStringTable& items = static_cast<Items&>(*result).strings;
        const RunFonts& fonts = items.runFonts();
        // Font positions in a piece count from the piece's start. One pass walks items and fonts
        // together and adds each font with its item, so a font at item 3 of a piece that follows
        // 1000 entries ends up at entry 1003.
        size_t font = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (font < fonts.size() && fonts[font].first == i)
                strings_.add(items[i], fonts[font++].second);
            else
                strings_.add(items[i]);
        }
    }

private:
    struct Items final : xml2::XmlPieceResult {
        SharedStringTable strings;
    };
    SharedStringTable& strings_;
};

}  // namespace

SharedStringTable readSharedStrings(excel::XmlPartReader& part)
{
    SharedStringTable strings;
    if (!part.next() || !part.isStart(u"sst")) return strings;
    ItemPieces pieces(strings);
    xml2::XmlPieceOptions options;
    // Cutting only after a complete item keeps each string within one piece.
    options.cutAfter = "si";
    if (!part.readContentInPieces(pieces, options)) readItems(part, strings);
    strings.shrinkToFit();
    return strings;
}

}  // namespace tabra::xlsx

#pragma once
// The data styles of one OpenDocument import by name, read from the elements of office:styles and
// office:automatic-styles; a later data style of a name replaces an earlier one. A data style's
// map leads to another data style when its condition holds for a cell's content; following maps
// stops at a style already visited, so a cycle of maps ends.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "import/ods/numbers/OdsDataStyleReader.h"

namespace tabra::ods {

class OdsDataStyleTable {
public:
    // The reader of the text properties that the data styles keep; without one they keep none.
    explicit OdsDataStyleTable(OdsTextPropertiesReader textProperties = {});

    // Each reads the element of its kind that the reader stands on into the table, returning with
    // the reader on the element's end tag.
    void readNumberStyle(xml2::IXmlReader& reader) { read(reader, OdsDataStyleKind::Number); }
    void readCurrencyStyle(xml2::IXmlReader& reader) { read(reader, OdsDataStyleKind::Currency); }
    void readPercentageStyle(xml2::IXmlReader& reader) { read(reader, OdsDataStyleKind::Percentage); }
    void readDateStyle(xml2::IXmlReader& reader) { read(reader, OdsDataStyleKind::Date); }
    void readTimeStyle(xml2::IXmlReader& reader) { read(reader, OdsDataStyleKind::Time); }
    void readBooleanStyle(xml2::IXmlReader& reader) { read(reader, OdsDataStyleKind::Boolean); }
    void readTextStyle(xml2::IXmlReader& reader) { read(reader, OdsDataStyleKind::Text); }
    // Reads the element the reader stands on when it is a data style (by its local name); false,
    // with the reader where it was, for another element.
    bool readDataStyle(xml2::IXmlReader& reader);
    // Keeps a data style read elsewhere.
    void add(OdsDataStyleRecord style);

    const OdsDataStyleRecord* find(std::u16string_view name) const;
    size_t size() const noexcept { return styles_.size(); }

    // The data style whose own parts and text properties show the content: the named one, or,
    // while a style's map condition holds for the content, the style its map names. A text style's
    // map is not followed. Null when a style on the way is missing or, with required, of another
    // kind. A map back to a style already on the way is not followed.
    const OdsDataStyleRecord* resolve(std::u16string_view name, std::u16string_view content,
                                      std::optional<OdsDataStyleKind> required = std::nullopt) const;

private:
    void read(xml2::IXmlReader& reader, OdsDataStyleKind kind);

    OdsTextPropertiesReader textProperties_;
    std::map<std::u16string, OdsDataStyleRecord, std::less<>> styles_;
};

}  // namespace tabra::ods

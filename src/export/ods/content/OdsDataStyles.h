#pragma once
// The data styles of a package: number, date and boolean styles that show a cell's value as the
// document showed it, each written once however many cells use it. Numbers keep their digit
// groups, fraction digits, leading zeros, trailing word, red negatives and the language and
// country of their format's locale; dates their fields in
// the order and form the text showed them, with the text between them.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tabra::ods {

struct XmlWriterSlot;

struct NumberStyleFacts {
    bool grouped = false;
    uint32_t minIntegerDigits = 1;
    uint32_t decimalPlaces = 0;
    std::u16string suffix;
    bool redNegatives = false;
    // The locale of the cell's format ("ru_RU"), whose language and country the style names.
    std::u16string locale;
};

struct DateStylePart {
    enum class Field { Text, Day, Month, Year, Hours, Minutes, Seconds };
    Field field = Field::Text;
    bool longForm = false;  // two digits (four for a year)
    std::u16string text;    // for Text
};

// The data style a cell asks for: none, or a number, date or boolean style.
struct OdsDataStyleRequest {
    enum class Kind { None, Number, Date, Boolean };
    Kind kind = Kind::None;
    NumberStyleFacts number;
    std::vector<DateStylePart> date;
};

class OdsDataStyles {
public:
    // The style's name, "N" and a number; empty for none.
    std::u16string nameOf(const OdsDataStyleRequest& request);
    // What tells requests apart: equal for requests of one style.
    static std::u16string keyOf(const OdsDataStyleRequest& request);

    // Every style named so far, in the order named; inside office:automatic-styles.
    void write(XmlWriterSlot& slot) const;

private:
    struct Style {
        std::u16string name;
        OdsDataStyleRequest request;
    };

    std::unordered_map<std::u16string, size_t> byKey_;
    std::vector<Style> styles_;
};

}  // namespace tabra::ods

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

class OdsDataStyles {
public:
    // The style names: "N" and a number.
    std::u16string numberStyle(const NumberStyleFacts& facts);
    std::u16string dateStyle(const std::vector<DateStylePart>& parts);
    std::u16string booleanStyle();

    // Every style named so far, in the order named; inside office:automatic-styles.
    void write(XmlWriterSlot& slot) const;

private:
    struct Style {
        std::u16string name;
        enum class Kind { Number, Date, Boolean } kind;
        NumberStyleFacts number;
        std::vector<DateStylePart> date;
    };
    std::u16string add(std::u16string key, Style style);

    std::unordered_map<std::u16string, size_t> byKey_;
    std::vector<Style> styles_;
};

}  // namespace tabra::ods

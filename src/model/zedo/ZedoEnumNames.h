#pragma once
// The enumerations of the ZEDO form: each a table of (code, name) pairs. Enumeration values are
// written as their names; a name the table does not hold raises the ZEDO error code 5 on reading,
// a code without a name code 6 on writing.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace xml2 {
struct IXmlReader;
struct IXmlWriter;
}  // namespace xml2

namespace tabra::zedo {

class EnumNameTable {
public:
    struct Entry {
        int32_t code;
        std::u16string_view name;
    };
    // What codeByName answers for a name the table does not hold.
    static constexpr uint32_t kUnknownName = 0x0BADFEED;

    EnumNameTable(std::u16string_view typeName, std::initializer_list<Entry> entries);

    std::u16string_view typeName() const noexcept { return typeName_; }
    // Names compare exactly.
    uint32_t codeByName(std::u16string_view name) const noexcept;
    std::optional<std::u16string_view> nameByCode(int32_t code) const noexcept;

private:
    std::u16string_view typeName_;
    std::vector<Entry> byCode_;
    std::vector<Entry> byName_;
};

// The enumerations the form writes.
const EnumNameTable& stepDirections();
const EnumNameTable& outputModes();
const EnumNameTable& textDirections();
const EnumNameTable& extensionMethods();  // 0 "Replace", 1 "Merge"
const EnumNameTable& horizontalAlignments();
const EnumNameTable& verticalAlignments();
const EnumNameTable& patterns();
const EnumNameTable& textPlacements();
const EnumNameTable& fillTypes();
const EnumNameTable& detailUses();
const EnumNameTable& columnSizeChanges();
const EnumNameTable& pictureSizes();
const EnumNameTable& textPositions();
const EnumNameTable& cellAreaTypes();
const EnumNameTable& groupHeaderPlacements();

// Writes the element with the name of the code; a code without a name raises code 6.
void writeEnumElement(xml2::IXmlWriter& writer, std::u16string_view localName, const EnumNameTable& table,
                      int32_t code);
// The code of the name in the element; an unknown name raises code 5.
int32_t readEnumElement(xml2::IXmlReader& reader, const EnumNameTable& table);

}  // namespace tabra::zedo

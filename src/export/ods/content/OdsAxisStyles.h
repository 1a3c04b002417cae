#pragma once
// The column, row and table styles of a package, each written once: a column style per width and
// page break before it ("co" + number), a row style per height and page break ("ro" + number),
// a table style per master page ("ta" + number).
#include <map>
#include <string>
#include <tuple>

namespace tabra::ods {

struct XmlWriterSlot;

class OdsAxisStyles {
public:
    // Lengths as millimetre texts.
    const std::u16string& columnStyle(const std::u16string& width, bool breakBefore);
    const std::u16string& rowStyle(const std::u16string& height, bool breakBefore);
    const std::u16string& tableStyle(const std::u16string& masterPage);

    // Inside office:automatic-styles.
    void write(XmlWriterSlot& slot) const;

private:
    // (family, length or master page, break before) -> name.
    using Key = std::tuple<int, std::u16string, bool>;
    const std::u16string& add(int family, const std::u16string& value, bool breakBefore);

    std::map<Key, std::u16string> styles_;
    int counts_[3] = {0, 0, 0};
};

}  // namespace tabra::ods

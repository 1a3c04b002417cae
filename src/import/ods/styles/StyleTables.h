#pragma once
// The importer's tables of styles for one import: named styles by name, with the data styles
// beside them; default styles by family; and the hatch, gradient and stroke-dash definitions by
// name. A later definition of a name replaces the earlier one, a data style a style of its name
// and the other way round; names are compared exactly.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "import/ods/numbers/OdsDataStyleTable.h"
#include "import/ods/styles/FillDefinitions.h"
#include "import/ods/styles/StyleRecords.h"

namespace tabra::ods {

class OdsStyleTables {
public:
    void addStyle(std::shared_ptr<const OdsStyleRecord> style);
    void addDefaultStyle(std::shared_ptr<const OdsDefaultStyleRecord> style);
    // On the start of a data-style element: reads it into the data styles, its text properties
    // through textProperties; false, the reader unmoved, for another element.
    bool readDataStyle(xml2::IXmlReader& reader, const OdsTextPropertiesReader& textProperties);
    void addHatch(OdsHatchRecord hatch);
    void addStrokeDash(OdsStrokeDashRecord dash);
    void addGradient(OdsGradientRecord gradient);

    // The style:style of the name, for a cell, a column or a drawing; null when there is none.
    // A name whose latest definition is a data style is the wrong-format error.
    const OdsStyleRecord* findStyle(std::u16string_view name) const;
    // The same for the readers that pass over a data style of the name (rows, tables): null.
    const OdsStyleRecord* findStyleIfAny(std::u16string_view name) const;
    // The default style of the family; null when there is none.
    const OdsDefaultStyleRecord* findDefaultStyle(std::u16string_view family) const;
    const OdsHatchRecord* findHatch(std::u16string_view name) const;
    const OdsStrokeDashRecord* findStrokeDash(std::u16string_view name) const;
    const OdsGradientRecord* findGradient(std::u16string_view name) const;
    const OdsDataStyleTable& dataStyles() const noexcept { return dataStyles_; }

private:
    template <class Record>
    using Table = std::map<std::u16string, Record, std::less<>>;

    Table<std::shared_ptr<const OdsStyleRecord>> styles_;
    OdsDataStyleTable dataStyles_;
    Table<std::shared_ptr<const OdsDefaultStyleRecord>> defaultStyles_;
    Table<OdsHatchRecord> hatches_;
    Table<OdsStrokeDashRecord> strokeDashes_;
    Table<OdsGradientRecord> gradients_;
};

}  // namespace tabra::ods

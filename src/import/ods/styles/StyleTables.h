#pragma once
// The importer's tables of styles for one import: named styles and data styles by name, default
// styles by family, and the hatch, gradient and stroke-dash definitions by name. A later
// definition of a name replaces the earlier one; names are compared exactly.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "import/ods/styles/FillDefinitions.h"
#include "import/ods/styles/StyleRecords.h"

namespace tabra::ods {

class OdsStyleTables {
public:
    void addStyle(std::u16string name, std::shared_ptr<const OdsStyleEntry> entry);
    void addDefaultStyle(std::u16string family, std::shared_ptr<const OdsDefaultStyleRecord> entry);
    void addHatch(OdsHatchRecord hatch);
    void addStrokeDash(OdsStrokeDashRecord dash);
    void addGradient(OdsGradientRecord gradient);

    // The style or data style of the name; null when there is none.
    const OdsStyleEntry* findEntry(std::u16string_view name) const;
    // The style:style of the name, for a cell, a column or a drawing; null when there is none.
    // A data style or a default style of the name is the wrong-format error.
    const OdsStyleRecord* findStyle(std::u16string_view name) const;
    // The same for the readers that pass over a record of another kind (rows, tables): null.
    const OdsStyleRecord* findStyleIfAny(std::u16string_view name) const;
    // The default style of the family; null when there is none.
    const OdsDefaultStyleRecord* findDefaultStyle(std::u16string_view family) const;
    const OdsHatchRecord* findHatch(std::u16string_view name) const;
    const OdsStrokeDashRecord* findStrokeDash(std::u16string_view name) const;
    const OdsGradientRecord* findGradient(std::u16string_view name) const;

private:
    template <class Record>
    using Table = std::map<std::u16string, Record, std::less<>>;

    Table<std::shared_ptr<const OdsStyleEntry>> styles_;
    Table<std::shared_ptr<const OdsDefaultStyleRecord>> defaultStyles_;
    Table<OdsHatchRecord> hatches_;
    Table<OdsStrokeDashRecord> strokeDashes_;
    Table<OdsGradientRecord> gradients_;
};

}  // namespace tabra::ods

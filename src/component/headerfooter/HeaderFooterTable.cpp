// The seven property rows of SpreadsheetDocumentHeaderFooter, all readable and writable.
#include "component/headerfooter/SpreadsheetDocumentHeaderFooter.h"
#include "core/PlatformEnumerations.h"
#include "core/TypeIds.h"

namespace tabra {

namespace {

using H = SpreadsheetDocumentHeaderFooter;

// The three text rows take a plain string as well as a formatted one.
const core::TypeDomainPattern kText{core::kStringTypeId, core::kFormattedStringTypeId};
const core::TypeDomainPattern kVerticalAlign(core::kVerticalAlignTypeId);

// Rows 0 to 2 share one reader and one writer, which tell the part from the property index;
// partOfTextProperty depends on this numbering, so reordering the text rows means changing it too.
// The other rows have accessors that ignore the index.
const PropertyDescriptor kProperties[] = {
    {0, {u"LeftText", u"ТекстСлева"}, &H::readText, &H::writeText, kText},
    {1, {u"RightText", u"ТекстСправа"}, &H::readText, &H::writeText, kText},
    {2, {u"CenterText", u"ТекстВЦентре"}, &H::readText, &H::writeText, kText},
    {3, {u"Font", u"Шрифт"}, &H::readFont, &H::writeFont, core::TypeDomainPattern(core::kFontTypeId)},
    {4, {u"VerticalAlign", u"ВертикальноеПоложение"}, &H::readVerticalAlign, &H::writeVerticalAlign, kVerticalAlign},
    {5, {u"StartPage", u"НачальнаяСтраница"}, &H::readStartPage, &H::writeStartPage,
     core::TypeDomainPattern(core::kNumberTypeId)},
    {6, {u"Enabled", u"Выводить"}, &H::readEnabled, &H::writeEnabled, core::TypeDomainPattern(core::kBooleanTypeId)},
};

}  // namespace

// The second list stays empty because the type has no methods.
TypeTables headerFooterTables() noexcept { return {kProperties, {}}; }

}  // namespace tabra

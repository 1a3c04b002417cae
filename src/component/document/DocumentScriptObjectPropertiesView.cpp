// The property rows of the view settings: ShowGrid, ShowHeaders, FixedTop, FixedLeft,
// BlackAndWhiteView and ShowGroups. They are taken in compact mode too; the frozen rows and
// columns are counts.
#include "component/document/DocumentPropertyIndex.h"
#include "component/document/DocumentPropertyValues.h"
#include "component/document/DocumentScriptObject.h"

namespace tabra {

namespace property = document_property;

bool DocumentScriptObject::getViewProperty(int propIndex, core::GenericValue& out)
{
    switch (propIndex) {
    case property::ShowGrid: out.setBoolean(getShowGrid()); break;
    case property::ShowHeaders: out.setBoolean(getShowHeaders()); break;
    case property::BlackAndWhiteView: out.setBoolean(getBlackAndWhiteView()); break;
    case property::ShowGroups: out.setBoolean(getShowGroups()); break;
    case property::FixedTop: out.setNumeric(core::Numeric(getFixedTop())); break;
    case property::FixedLeft: out.setNumeric(core::Numeric(getFixedLeft())); break;
    default: break;
    }
    return true;
}

// FixedLeft keeps the row that goes with the frozen columns.
bool DocumentScriptObject::setViewProperty(int propIndex, const core::GenericValue& value)
{
    switch (propIndex) {
    case property::ShowGrid: setShowGrid(requireBoolean(value)); break;
    case property::ShowHeaders: setShowHeaders(requireBoolean(value)); break;
    case property::BlackAndWhiteView: setBlackAndWhiteView(requireBoolean(value)); break;
    case property::ShowGroups: setShowGroups(requireBoolean(value)); break;
    case property::FixedTop: setFixedTop(requireCount(value)); break;
    case property::FixedLeft: setFixedLines(false, requireCount(value), nullptr); break;
    default: break;
    }
    return true;
}

}  // namespace tabra

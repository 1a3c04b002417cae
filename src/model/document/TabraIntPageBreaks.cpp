// The document's manual page breaks, replaced as lists.
#include "model/document/TabraInt.h"

namespace tabra {

void TabraInt::setVerticalPageBreaks(const PageBreakList& breaks)
{
    printSetup_.verticalPageBreaks() = breaks;
    markChanged(kMarkChanged);
}

void TabraInt::setHorizontalPageBreaks(const PageBreakList& breaks)
{
    printSetup_.horizontalPageBreaks() = breaks;
    markChanged(kMarkChanged);
}

}  // namespace tabra

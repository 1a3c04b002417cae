// The structure a distributed document takes from its base document (model/edit/BaseStructureTakeover.h).
#include "model/document/SheetDocument.h"
#include "model/edit/BaseStructureTakeover.h"

namespace tabra {

void SheetDocument::takeOverBaseStructure(ITabraDocument& base)
{
    tabra::takeOverBaseStructure(*this, base, {groups_.trees(), merges_.stores(), formatStore_.pools().pictures()});
}

}  // namespace tabra

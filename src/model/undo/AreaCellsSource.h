#pragma once
// What an undo step of an area's content needs of a document of the model's own class, beyond
// the document interface: the area's cells copied as they are, not as they show (a rectangle or
// columns area keeps the cells that exist, without the formats of their rows and columns or cells
// where there were none), and a new document of its class when none is registered.
#include "core/Com.h"

namespace tabra {

class AreaRef;
struct ITabraDocument;

class AreaCellsSource {
public:
    virtual void copyAreaCellsToDocument(ITabraDocument* target, const AreaRef& area) = 0;
    // Null when the document cannot be made.
    virtual core::ComPtr<ITabraDocument> newDocumentOfClass() = 0;

protected:
    ~AreaCellsSource() = default;
};

}  // namespace tabra

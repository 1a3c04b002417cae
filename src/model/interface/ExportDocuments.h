#pragma once
// What the save entries hand to every exporter: documents with the layouters that measure and
// paginate them, one layouter per document in the same order. Pointers are not counted: the
// caller holds every document and layouter until the export ends.
#include <string>
#include <vector>

namespace tabra {

struct ITabraDocument;
struct ITabraLayouter;

using ExportDocumentList = std::vector<ITabraDocument*>;
using ExportLayouterList = std::vector<ITabraLayouter*>;
// One sheet name per document, handed to the exporter as given (the exporters clean them).
using ExportSheetNames = std::vector<std::u16string>;

}  // namespace tabra

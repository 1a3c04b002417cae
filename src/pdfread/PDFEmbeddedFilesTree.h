#pragma once
// What an attachment update learns of the attachments a file already has: the catalog's names
// dictionary, the root of its embedded-files name tree, and the file dictionaries the tree lists,
// leaves below /Kids included, in the tree's order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pdf/PdfObjects.h"
#include "pdfread/PDFObject.h"

namespace tabra {

struct EmbeddedFileEntry {
    std::u16string name;  // the file dictionary's name, else the tree's key
    pdf::ObjectId fileSpec{0, 0};
    // A file dictionary written in place in the tree instead of referred to (fileSpec unused).
    std::optional<PDFDictionary> inlineFileSpec;
    std::optional<pdf::ObjectId> fileStream;  // /EF /F, when the file dictionary gives one
};

struct EmbeddedFilesTree {
    // The names dictionary as read; its identity when it is an object of its own.
    std::optional<PDFDictionary> namesDictionary;
    std::optional<pdf::ObjectId> namesObject;
    // The tree's root, when it is an object of its own.
    std::optional<pdf::ObjectId> treeNode;
    std::vector<EmbeddedFileEntry> entries;
};

}  // namespace tabra

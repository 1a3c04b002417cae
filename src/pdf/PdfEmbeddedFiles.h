#pragma once
// Attachments as embedded files associated with the document: the embedded-file streams, their
// /Filespec dictionaries, the EmbeddedFiles name tree, the names dictionary that holds it and the
// catalog's associated-files array.
//
// Writers that take an object number and generation use the next new number when either is
// kNewObject, and the given pair otherwise.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Stream.h"
#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterState.h"

namespace tabra::pdf {

struct EmbeddedFileRef {
    uint32_t generation = 0;
    uint32_t objectNumber = 0;
    int32_t relationship = 0;
    std::u16string fileName;
};

struct NameTreeEntry {
    uint32_t objectNumber = 0;
    uint32_t generation = 0;
    std::u16string name;
};

// "/Source" (1), "/Data" (2), "/Alternative" (3), "/Supplement" (4), else "/Unspecified".
std::string_view afRelationshipNameW(int32_t relationship) noexcept;

// The content from its start as a Flate embedded-file stream and its length object. False, with
// nothing written, for no content; a failure while compressing raises.
bool writeEmbeddedFile(PDFWriterState& state, core::IByteStream* stream, core::IByteStream* content,
                       std::u16string_view mimeType, uint32_t objectNumber = kNewObject, uint32_t generation = kNewObject);
// One /Filespec dictionary per embedded file, each recorded in nameEntries under its number.
void writeAttachments(PDFWriterState& state, core::IByteStream* stream, const std::vector<EmbeddedFileRef>& embeddedFiles,
                      std::vector<NameTreeEntry>& nameEntries);
void writeFileSpec(PDFWriterState& state, core::IByteStream* stream, std::u16string_view fileName, int32_t relationship,
                   uint32_t embeddedNumber, uint32_t embeddedGeneration, uint32_t objectNumber = kNewObject,
                   uint32_t generation = kNewObject);
// One leaf holding every name, sorted. Answers the tree's number.
uint32_t writeNameTree(PDFWriterState& state, core::IByteStream* stream, const std::vector<NameTreeEntry>& nameEntries,
                       uint32_t objectNumber = kNewObject, uint32_t generation = kNewObject);
// The names dictionary with the EmbeddedFiles tree. Answers its number.
uint32_t writeEmbeddedFilesEntry(PDFWriterState& state, core::IByteStream* stream, uint32_t treeNumber,
                                 uint32_t treeGeneration, uint32_t objectNumber = kNewObject,
                                 uint32_t generation = kNewObject);
// "/AF [ ... ]" with the /Filespec dictionaries; nothing for none.
void writeAfArray(core::IByteStream* stream, const std::vector<NameTreeEntry>& nameEntries);

}  // namespace tabra::pdf

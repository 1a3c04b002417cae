#pragma once
// The document's ZEDO form, written element by element in a fixed order, one writer per group of
// elements; an element that holds the document's initial value is left out. What has no form
// (controls, objects and values of types the ZEDO factory does not know, in drawings and cells) is
// refused with "not implemented" before anything is written, so that no write loses part of a
// document. Embedded tables are written after the view settings: those that the named items met,
// numbered in that order, which is the order the reader numbers them by. Bound ranges are written
// while they have their range; one whose range has gone is no longer bound to anything.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "model/zedo/ZedoElements.h"

namespace tabra {

class SheetDocument;

namespace zedo {

struct ZedoWriteOptions {
    bool writeKey = false;
    bool allRows = false;
    bool currentLanguageTexts = false;
    bool wholeDocument = false;
    bool compactPools = false;
};

class ZedoDocumentWriter {
public:
    // serializer is the platform's ZEDO serializer, context the write context handed on to the
    // value types.
    static void write(SheetDocument& document, IUnknown* serializer, xml2::IXmlWriter* writer, IUnknown* context,
                      const ZedoWriteOptions& options);

private:
    ZedoDocumentWriter(SheetDocument& document, IUnknown* serializerObject, ::zedo::IZedoSerializer& serializer,
                       xml2::IXmlWriter& writer, IUnknown* context, const ZedoWriteOptions& options);
    // The parts the form has no form for refuse the write (the cells of every row with allRows).
    static void refuseUnwrittenParts(SheetDocument& document, bool allRows);
    void write();
    void writeLanguages();
    void writeColumnSets();
    void writeDrawings();
    void writePageParts();
    void writeSheetFlags();
    void writeGroups();
    void writePageBreaks();
    void writeMerges();
    void writePrintSetup();
    void writeBoundRanges();
    void writeGroupAndHeaderColors();
    void writeViewSettingsAndTables();
    void writePools();
    std::vector<uint64_t> writtenEntries(size_t poolSize, const std::vector<uint64_t>& met) const;
    void writeDocumentFlags();
    void writeOriginalSheet();

    SheetDocument& document_;
    IUnknown* serializerObject_;
    ::zedo::IZedoSerializer& serializer_;
    xml2::IXmlWriter& writer_;
    IUnknown* context_;
    const ZedoWriteOptions options_;
    WriteNumbering pictures_;
    PoolNumbering pools_;
    WriteNumbering tables_;
    const WriteTarget target_;
    const int32_t compatibility_;
};

}  // namespace zedo
}  // namespace tabra

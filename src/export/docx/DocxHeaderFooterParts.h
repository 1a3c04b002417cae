#pragma once
// The page header and footer of each section as header and footer parts of the package: one
// paragraph in the part's own paragraph style with the left, centre and right texts placed by positional tabs,
// their field markers as PAGE, NUMPAGES, DATE and TIME fields. A header or footer that starts on a
// later page gives the section an empty first-page part too. Only enabled ones are written, each
// with its relationship from the main part, and an empty one where a section has none after one
// that has (a section shows the parts of the one before unless it names its own).
#include <cstdint>

namespace tabra {

class ZipPackage;
class DocxRelationships;
struct DocxSection;

class DocxHeaderFooterParts {
public:
    DocxHeaderFooterParts(ZipPackage& package, DocxRelationships& relationships) : package_(package), relationships_(relationships) {}

    // Writes the section's parts and their references into the open "w:sectPr"; true when a part
    // for the first page was written (the section then needs "w:titlePg").
    bool writeSectionParts(DocxSection& section);

private:
    bool writeKind(DocxSection& section, bool header);
    void addPart(DocxSection& section, bool header, bool empty, const char16_t* type);

    ZipPackage& package_;
    DocxRelationships& relationships_;
    int32_t headers_ = 0;
    int32_t footers_ = 0;
};

}  // namespace tabra

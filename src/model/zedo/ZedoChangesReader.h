#pragma once
// The Changes form read and applied to another copy of the document: the part of the document it
// holds (the whole document, the part outside the cells, or the whole document without its
// cells), the changed cells one by one and the collapsed states of row groups. The form is read
// whole before anything is applied, so that a damaged form leaves the document as it was.
//
// Cells of a row that holds no cells yet are applied unless the row lives at a row source; a
// changed cell that the form gives without any content is removed.
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "model/zedo/ChangesFormHost.h"
#include "model/zedo/ZedoChangedCells.h"
#include "model/zedo/ZedoElements.h"

namespace tabra {

class ColumnSet;
class DistributedRows;
class DocumentChanges;
class RowStorage;

namespace zedo {

// The parts of the document the changes go into.
struct ChangesParts {
    RowStorage& rows;
    DocumentChanges& changes;
    DistributedRows& distributedRows;
    ColumnSet& defaultSet;
};

class ZedoChangesReader {
public:
    // serializer is the platform's ZEDO serializer; the reader stands on the form's element.
    static void read(ChangesFormHost& host, const ChangesParts& parts, IUnknown* serializer, xml2::IXmlReader* reader);

private:
    ZedoChangesReader(ChangesFormHost& host, const ChangesParts& parts, ::zedo::IZedoSerializer& serializer,
                      xml2::IXmlReader& reader);
    // The form's children read; a scratch part read so far is let go when one fails.
    void readForm();
    bool readElement(std::u16string_view name);
    void readPart(std::u16string_view name);
    void readChangedRow();
    void readChangedCell(int32_t row);
    void abandonPart();

    // The changes read applied: the part read (if any), the changed cells, the collapsed states.
    void apply();
    void applyPart();
    void applyCells();
    void applyGroupStates();

    ChangesFormHost& host_;
    const ChangesParts parts_;
    ::zedo::IZedoSerializer& serializer_;
    xml2::IXmlReader& reader_;
    const ReadSource source_;
    // The default column set's fields as they were before a part was read into it.
    const core::ComPtr<ColumnSet> defaultBefore_;
    core::ComPtr<ITabraDocument> part_;
    std::u16string partName_;
    std::vector<ChangedCell> cells_;
    std::vector<GroupState> groups_;
};

}  // namespace zedo
}  // namespace tabra

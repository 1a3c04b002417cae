/*
 * Turns a changes element into edits of an open document in two phases. readForm first parses the
 * children into members: at most one part as a scratch document, the changed cells, and the states
 * of row groups. If that fails, abandonPart hands the scratch part back to the host together with
 * the copy of the default column set taken in the constructor. Only then does apply change the
 * document, in a fixed order: the part, the change marks, the cells, the groups. The later steps
 * work on the rows and groups the part has brought.
 */
#include "model/zedo/ZedoChangesReader.h"

#include <utility>

#include "core/ListStream.h"
#include "core/Narrow.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/DistributedRows.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"
#include "model/sheet/RowStorage.h"
#include "model/undo/ChangeState.h"
#include "model/undo/DocumentChanges.h"
#include "model/zedo/ZedoSerializerAccess.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlReader.h"
#include "xml2/ZedoSerializer.h"

namespace tabra::zedo {

namespace {

// applyCells takes such a content as a removal. A content with format index 3 and no properties is
// not empty, so a cell that has only a format stays.
bool isEmptyContent(const ContentRecord& content)
{
    return content.getPropertyBits() == 0 && content.getFormatIndex() == 0;
}

}  // namespace

// The local pointer keeps the serializer alive while the object below holds it by plain reference.
void ZedoChangesReader::read(ChangesFormHost& host, const ChangesParts& parts, IUnknown* serializer,
                             xml2::IXmlReader* reader)
{
    if (!reader) throw makeInvalidValueError(u"reader");
    const core::ComPtr<::zedo::IZedoSerializer> values = serializerOf(serializer);
    if (currentElement(*reader) != kChangesElement) throw makeInvalidValueError(reader->localName());
    ZedoChangesReader changes(host, parts, *values, *reader);
    changes.readForm();
    changes.apply();
}

ZedoChangesReader::ZedoChangesReader(ChangesFormHost& host, const ChangesParts& parts,
                                     ::zedo::IZedoSerializer& serializer, xml2::IXmlReader& reader)
    : host_(host), parts_(parts), serializer_(serializer),
      reader_(reader), source_{host.changesDocument(), serializer, reader}, defaultBefore_(ColumnSet::create())
{
    defaultBefore_->copyStateFrom(parts.defaultSet);
}

void ZedoChangesReader::readForm()
{
    // An XMLReaderException goes on unchanged and another XMLException is wrapped. The last
    // handler covers the rest, such as a row index out of range. Each path abandons the part
    // before it throws.
    try {
        readChildren(reader_, [&](std::u16string_view name) { return readElement(name); });
    } catch (const xml2::XMLReaderException&) {
        abandonPart();
        throw;
    } catch (const xml2::XMLException& error) {
        abandonPart();
        throw wrapReadError(error);
    } catch (...) {
        abandonPart();
        throw;
    }
}

bool ZedoChangesReader::readElement(std::u16string_view name)
{
    if (name == kFullDocument || name == kCommonPart || name == kFullDocumentWithoutContent) {
        readPart(name);
    } else if (name == u"row") {
        readChangedRow();
    } else if (name == u"vg") {
        // The group's column set id is read but dropped, since applyGroupStates finds a group by
        // its bounds alone.
        GroupNode node;
        GUID setId = core::kUUIDNull;
        readGroup(source_, node, setId);
        groups_.push_back({node.begin, node.end, node.collapsed});
    } else {
        return false;
    }
    return true;
}

void ZedoChangesReader::readPart(std::u16string_view name)
{
    // A form carries one part at most: a commonPart after a fullDocument is refused with the
    // second name.
    if (part_) throw makeInvalidValueError(name);
    partName_ = name;
    nextContent(reader_);
    // The first flag is set for the two parts without cells, the second for the whole document
    // alone.
    part_ = host_.readChangesPart(serializer_, reader_, name == kCommonPart || name == kFullDocumentWithoutContent,
                                  name == kFullDocument, *defaultBefore_);
    reader_.next();
}

void ZedoChangesReader::readChangedRow()
{
    int32_t row = -1;
    readChildren(reader_, [&](std::u16string_view child) {
        if (child == u"index") {
            row = readInt32(reader_);
            if (row < 0 || row > kMaxCellRow) throw makeInvalidValueError(child, core::Numeric(row).toString());
            return true;
        }
        // The index must come before the inner row, because the cells are stored with it as they
        // are read; -1 means it has not been read yet.
        if (child != u"row" || row < 0) return false;
        readChildren(reader_, [&](std::u16string_view cell) {
            if (cell != u"c") return false;
            readChangedCell(row);
            return true;
        });
        return true;
    });
}

void ZedoChangesReader::readChangedCell(int32_t row)
{
    // The record is filled in place. The reference holds because nothing else is added to cells_
    // before this method returns.
    ChangedCell& changed = cells_.emplace_back();
    changed.row = row;
    changed.column = -1;
    readChildren(reader_, [&](std::u16string_view field) {
        if (field == u"i") {
            changed.column = readInt32(reader_);
            if (changed.column < 0 || changed.column > kMaxCellColumn)
                throw makeInvalidValueError(field, core::Numeric(changed.column).toString());
            return true;
        }
        if (field != u"c" || changed.column < 0) return false;
        readCell(source_, changed.content);
        return true;
    });
    if (changed.column < 0) throw makeMissingElementError(u"i");
}

void ZedoChangesReader::abandonPart()
{
    // If readChangesPart itself threw, part_ is still empty and this does nothing.
    if (part_) host_.abandonChangesPart(*part_, *defaultBefore_);
}

void ZedoChangesReader::apply()
{
    ITabraDocument& document = host_.changesDocument();
    // The tracking is copied before the part is taken over and restored after it, so the marks
    // below are added to the state from before the takeover.
    const ChangeTracking tracking = parts_.changes;
    if (part_) applyPart();
    parts_.changes.restoreTracking(tracking);
    // A whole document without its cells matches neither branch and gets no mark here.
    if (partName_ == kFullDocument) {
        document.setDistributedKey({});
        parts_.changes.markAllChanged();
    } else if (partName_ == kCommonPart) {
        parts_.changes.markChanged(kMarkChanged);
    }
    applyCells();
    applyGroupStates();
    document.invalidatePageExtent();
}

void ZedoChangesReader::applyPart()
{
    // The common part leaves the cells in memory as they are: the part's cells give way. The
    // cells are kept aside while the part is taken over, and go back should that fail.
    std::vector<std::pair<int32_t, OptionalCellVector>> keptCells;
    if (partName_ == kCommonPart)
        for (auto& [row, entry] : parts_.rows.rowMap())
            if (entry.cells) keptCells.emplace_back(row, std::move(entry.cells));
    try {
        host_.takeOverChangesPart(*part_);
    } catch (...) {
        RowMap& rows = parts_.rows.rowMap();
        // A row that the failed takeover has removed is skipped here, not created again.
        for (auto& [row, kept] : keptCells)
            if (const auto entry = rows.find(row); entry != rows.end()) entry->second.cells = std::move(kept);
        throw;
    }
    if (partName_ == kCommonPart) {
        RowMap& rows = parts_.rows.rowMap();
        // With kept cells in rows 2 and 5 and a part holding rows 2 and 3, row 3 keeps its entry
        // but loses its cells, row 2 gets its old cells back, and row 5 is created anew to hold
        // its own.
        for (auto& [row, entry] : rows) entry.cells.reset();
        for (auto& [row, kept] : keptCells) rows[row].cells = std::move(kept);
    }
}

void ZedoChangesReader::applyCells()
{
    for (ChangedCell& changed : cells_) {
        CellVector* vector = parts_.rows.findCells(changed.row);
        if (!vector) {
            // The skipped cell is not marked as changed either.
            if (parts_.distributedRows.comesFromSource(changed.row)) continue;
            vector = &parts_.rows.addCells(changed.row);
        }
        if (isEmptyContent(changed.content)) vector->erase(changed.column);
        else vector->getOrAdd(changed.column).properties = std::move(changed.content);
        parts_.changes.markCell(changed.row, changed.column);
        parts_.changes.markChanged(kMarkCellsChanged);
    }
}

void ZedoChangesReader::applyGroupStates()
{
    ITabraDocument& document = host_.changesDocument();
    for (const GroupState& state : groups_) {
        const GroupTree::Nodes& nodes = document.getRowGroups().nodes();
        for (size_t index = 0; index < nodes.size(); ++index) {
            // Both bounds must match, and a state without a matching group is ignored. The loop
            // ends at the match, so the node list is not used again after collapsing or expanding.
            if (nodes[index]->begin != state.begin || nodes[index]->end != state.end) continue;
            if (nodes[index]->collapsed != state.collapsed) {
                if (state.collapsed) document.collapseGroup(false, core::narrow<int32_t>(index), false);
                else document.expandGroup(false, core::narrow<int32_t>(index), false);
            }
            break;
        }
    }
}

}  // namespace tabra::zedo

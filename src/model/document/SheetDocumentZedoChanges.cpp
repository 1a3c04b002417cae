// The Changes form: what changed since change tracking was last reset, written as the element
// "changes" (the whole document, the part outside the cells, the changed cells one by one), and
// applied to another copy of the document. The form is read whole before anything is applied,
// so that a damaged form leaves the document as it was.
//
// Cells of a row that holds no cells yet are applied unless the row lives at a row source; a
// changed cell that the form gives without any content is removed.
#include <utility>
#include <vector>

#include "core/ListStream.h"
#include "core/Narrow.h"
#include "model/document/SheetDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/LanguageCodeVersion.h"
#include "model/sheet/GroupNode.h"
#include "model/zedo/ZedoChangedCells.h"
#include "model/zedo/ZedoDocumentReader.h"
#include "model/zedo/ZedoElements.h"
#include "model/zedo/ZedoSerializerAccess.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoSerializer.h"

namespace tabra {

namespace {

constexpr std::u16string_view kChangesElement = u"changes";
constexpr std::u16string_view kFullDocument = u"fullDocument";
constexpr std::u16string_view kCommonPart = u"commonPart";
constexpr std::u16string_view kFullDocumentWithoutContent = u"fullDocumentWithoutContent";

using zedo::ChangedCell;
using zedo::GroupState;

void declarePartPrefixes(xml2::IXmlWriter& writer)
{
    writer.writeNamespace(u"style", ::zedo::kUiStyleNamespace);
    writer.writeNamespace(u"y4", ::zedo::kCoreNamespace);
    writer.writeNamespace(u"y4ui", ::zedo::kUiNamespace);
}

bool isEmptyContent(const ContentRecord& content)
{
    return content.getPropertyBits() == 0 && content.getFormatIndex() == 0;
}

}  // namespace

void SheetDocument::writeChangesZEDO(IUnknown* serializer, xml2::IXmlWriter* writer, IUnknown* /*context*/,
                                IUnknown* /*property*/)
{
    if (!writer) throw zedo::makeInvalidValueError(u"writer");
    const core::ComPtr<::zedo::IZedoSerializer> values = zedo::serializerOf(serializer);
    const bool isTemplate = getCompatibilityVersion() > kLanguageCodeVersion && settings_.templateMode;
    const bool currentLanguageTexts = !isTemplate;
    const uint32_t state = changes_.state();
    const auto writePart = [&](std::u16string_view part, bool allRows) {
        zedo::startElement(*writer, part);
        declarePartPrefixes(*writer);
        writeZEDO(values.get(), writer, nullptr, false, allRows, currentLanguageTexts, false, false);
        writer->endElement();
    };
    zedo::startElement(*writer, kChangesElement);
    if (state == kChangedEverything) {
        writePart(kFullDocument, true);
    } else {
        changes_.clearWorkingPosition();
        if (state == kChangedBeyondCells || state == kChangedCellsAndMore) writePart(kCommonPart, false);
        if (state == kChangedCellsOnly || state == kChangedCellsAndMore) {
            zedo::WriteNumbering pictures;
            zedo::PoolNumbering pools(true);
            zedo::WriteNumbering tables;
            const zedo::WriteTarget target{*this, *values, *writer, pictures, pools, tables};
            for (const auto& [row, columns] : changes_.changedCells()) {
                zedo::startElement(*writer, u"row");
                zedo::writeNumberElement(*writer, u"index", core::Numeric(row));
                zedo::startElement(*writer, u"row");
                CellVector* cells = rows_.findCells(row);
                for (const int32_t column : columns) {
                    zedo::startElement(*writer, u"c");
                    zedo::writeNumberElement(*writer, u"i", core::Numeric(column));
                    zedo::startElement(*writer, u"c");
                    const CellRecord* cell = cells ? cells->find(column) : nullptr;
                    zedo::writeCell(target, cell ? cell->properties : ContentRecord(), currentLanguageTexts);
                    writer->endElement();
                    writer->endElement();
                }
                writer->endElement();
                writer->endElement();
            }
        }
    }
    writer->endElement();
}

void SheetDocument::readChangesZEDO(IUnknown* serializer, xml2::IXmlReader* reader, IUnknown* /*context*/)
{
    if (!reader) throw zedo::makeInvalidValueError(u"reader");
    const core::ComPtr<::zedo::IZedoSerializer> values = zedo::serializerOf(serializer);
    if (zedo::currentElement(*reader) != kChangesElement) throw zedo::makeInvalidValueError(reader->localName());

    const core::ComPtr<ColumnSet> defaultBefore = ColumnSet::create();
    defaultBefore->copyStateFrom(*sheetSets_.defaultSet());
    core::ComPtr<ITabraDocument> part;
    std::u16string partName;
    std::vector<ChangedCell> cells;
    std::vector<GroupState> groups;
    const zedo::ReadSource source{*this, *values, *reader};
    try {
        zedo::readChildren(*reader, [&](std::u16string_view name) {
            if (name == kFullDocument || name == kCommonPart || name == kFullDocumentWithoutContent) {
                if (part) throw zedo::makeInvalidValueError(name);
                partName = name;
                zedo::nextContent(*reader);
                part = zedo::ZedoDocumentReader::readScratch(*this, *values, *reader,
                                                             name == kCommonPart || name == kFullDocumentWithoutContent,
                                                             name == kFullDocument, *defaultBefore);
                reader->next();
            } else if (name == u"row") {
                int32_t row = -1;
                zedo::readChildren(*reader, [&](std::u16string_view child) {
                    if (child == u"index") {
                        row = zedo::readInt32(*reader);
                        if (row < 0 || row > kMaxRowIndex) throw zedo::makeInvalidValueError(child, core::Numeric(row).toString());
                        return true;
                    }
                    if (child != u"row" || row < 0) return false;
                    zedo::readChildren(*reader, [&](std::u16string_view cell) {
                        if (cell != u"c") return false;
                        ChangedCell& changed = cells.emplace_back();
                        changed.row = row;
                        changed.column = -1;
                        zedo::readChildren(*reader, [&](std::u16string_view field) {
                            if (field == u"i") {
                                changed.column = zedo::readInt32(*reader);
                                if (changed.column < 0 || changed.column > kMaxColumnIndex)
                                    throw zedo::makeInvalidValueError(field, core::Numeric(changed.column).toString());
                                return true;
                            }
                            if (field != u"c" || changed.column < 0) return false;
                            zedo::readCell(source, changed.content);
                            return true;
                        });
                        if (changed.column < 0) throw zedo::makeMissingElementError(u"i");
                        return true;
                    });
                    return true;
                });
            } else if (name == u"vg") {
                GroupNode node;
                GUID setId = core::kUUIDNull;
                zedo::readGroup(source, node, setId);
                groups.push_back({node.begin, node.end, node.collapsed});
            } else {
                return false;
            }
            return true;
        });
    } catch (const xml2::XMLReaderException&) {
        if (part) abandonStreamedRead(dynamic_cast<SheetDocument&>(*part), *defaultBefore);
        throw;
    } catch (const xml2::XMLException& error) {
        if (part) abandonStreamedRead(dynamic_cast<SheetDocument&>(*part), *defaultBefore);
        throw zedo::wrapReadError(error);
    } catch (...) {
        if (part) abandonStreamedRead(dynamic_cast<SheetDocument&>(*part), *defaultBefore);
        throw;
    }
    applyChanges(part.get(), partName, cells, groups);
}

void SheetDocument::applyChanges(ITabraDocument* part, std::u16string_view partName, std::vector<ChangedCell>& cells,
                            const std::vector<GroupState>& groups)
{
    const ChangeTracking tracking = changes_;
    if (part) {
        // The common part leaves the cells in memory as they are: the part's cells give way. The
        // cells are kept aside while the part is taken over, and go back should that fail.
        std::vector<std::pair<int32_t, OptionalCellVector>> keptCells;
        if (partName == kCommonPart)
            for (auto& [row, entry] : rows_.rowMap())
                if (entry.cells) keptCells.emplace_back(row, std::move(entry.cells));
        try {
            zedo::ZedoDocumentReader::takeOver(*this, dynamic_cast<SheetDocument&>(*part));
        } catch (...) {
            for (auto& [row, kept] : keptCells)
                if (const auto entry = rows_.rowMap().find(row); entry != rows_.rowMap().end()) entry->second.cells = std::move(kept);
            throw;
        }
        if (partName == kCommonPart) {
            RowMap& rows = rows_.rowMap();
            for (auto& [row, entry] : rows) entry.cells.reset();
            for (auto& [row, kept] : keptCells) rows[row].cells = std::move(kept);
        }
    }
    changes_.restoreTracking(tracking);
    if (partName == kFullDocument) {
        setDistributedKey({});
        markAllChanged();
    } else if (partName == kCommonPart) {
        markChanged(kMarkChanged);
    }
    for (ChangedCell& changed : cells) {
        CellVector* vector = rows_.findCells(changed.row);
        if (!vector) {
            if (distributedRows_.comesFromSource(changed.row)) continue;
            vector = &rows_.addCells(changed.row);
        }
        if (isEmptyContent(changed.content))
            vector->erase(changed.column);
        else
            vector->getOrAdd(changed.column).properties = std::move(changed.content);
        changes_.markCell(changed.row, changed.column);
        markChanged(kMarkCellsChanged);
    }
    for (const GroupState& state : groups) {
        const GroupTree::Nodes& nodes = groups_.trees().rows().nodes();
        for (size_t index = 0; index < nodes.size(); ++index) {
            if (nodes[index]->begin != state.begin || nodes[index]->end != state.end) continue;
            if (nodes[index]->collapsed != state.collapsed) {
                if (state.collapsed) collapseGroup(false, core::narrow<int32_t>(index), false);
                else expandGroup(false, core::narrow<int32_t>(index), false);
            }
            break;
        }
    }
    invalidatePageExtent();
}

}  // namespace tabra

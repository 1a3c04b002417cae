#pragma once
// The rows of a distributed document that live at its row source (model/sheet/RowSource.h): the
// link to the source, and the fetch that brings rows into the row storage in batches the first
// time they are asked for. A row lives at the source while the document is distributed (a
// provider and a key), not everything counts as changed, and the row exists below the used row
// count without cells in memory. It reaches the document through RowSourceHost.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/sheet/RowSource.h"
#include "model/sheet/RowSourceHost.h"
#include "model/sheet/RowSourceLink.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

class DistributedRows {
public:
    DistributedRows(RowSourceHost& host, RowStorage& rows) noexcept : host_(host), rows_(rows) {}
    DistributedRows(const DistributedRows&) = delete;
    DistributedRows& operator=(const DistributedRows&) = delete;

    // Takes what the source object offers (RowSourceLink::attach). The first link factory given
    // to a document with a key hands it the structure of the key's base document, unless the base
    // is the document itself.
    void attach(IUnknown* source);
    // Registers the document with the link factory, when there is one.
    void registerWithLinkFactory();
    const core::ComPtr<ILinkFactory>& linkFactory() const noexcept { return link_.linkFactory(); }
    // The document's key at the row source.
    const ByteString& key() const noexcept { return link_.key(); }
    void setKey(const ByteString& key) { link_.setKey(key); }
    // Drops the key and the provider, unless a link factory keeps the document linked.
    void releaseUnlessLinked() noexcept { link_.releaseUnlessLinked(); }

    // Whether the rows without cells in memory live at the source.
    bool rowsAtSource();
    // Whether the row, below the used row count, would come from the source.
    bool comesFromSource(int32_t row);
    // A row made while the rows live at the source gets an empty cell vector, so that it is never
    // fetched.
    void keepNewRow(int32_t row);
    // The row's cells in memory, fetched first when the row lives at the source; null when the
    // row does not exist or has no cells. While a fetch runs (a source that reads the document
    // while it serves it) only the rows in memory are answered: fetching again would not end.
    // A source that answers badly raises TabraException "row source: ...".
    CellVector* cells(int32_t row);
    // Fetches every row that exists without cells in memory below the used row count, walking from
    // one such row to the next (the count is read again after every fetch); the used row count.
    int32_t loadAll();
    // The rows one fetch takes at most: the row count of the view's window (30 when it shows
    // none); every row when loading all.
    size_t batchSize(bool loadAll);

private:
    CellVector* fetchCells(int32_t row, bool loadAll);
    void fetch(int32_t requestedRow, bool loadAll);
    // The row's cell vector made from the fetched entries; notes receives the cells with a note.
    CellVector cellsOf(int32_t row, const FetchedRow& entries, std::vector<CellPosition>& notes);

    RowSourceHost& host_;
    RowStorage& rows_;
    RowSourceLink link_;
    // True while rows are fetched from the source.
    bool fetching_ = false;
};

}  // namespace tabra

#pragma once
// The row source of a distributed document: the host's peer that holds the document's rows. A
// document attached to one keeps only the rows it was asked for and fetches the others in
// batches the first time they are read. The interfaces are the host's.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/LocalWString.h"
#include "core/Value.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

// One cell of a fetched row.
struct RowCellEntry {
    int32_t column = 0;
    int64_t formatIndex = 0;
    // The multilingual text wins over the plain text when it is not empty.
    core::LocalWString localText;
    std::u16string text;
    // A value of the undefined type is none.
    core::Value value;
    // The note of the cell, when it has one.
    bool hasNote = false;
    core::LocalWString note;
};

// The cells of one fetched row, sorted by column.
using FetchedRow = std::vector<RowCellEntry>;

// The provider that fetches rows (the document's change source).
struct IRowProvider : IUnknown {
    static constexpr GUID iid = core::guid("{A7CA4AEE-AB8C-4885-8855-9C01504A6079}");

    // The cells of each requested row of the document with the key, in the order of rows.
    virtual std::vector<FetchedRow> fetchRows(const ByteString& key, const std::vector<int32_t>& rows) = 0;

protected:
    ~IRowProvider() = default;
};

// What a row source object answers besides the provider's own interface.
struct IRowSource : IUnknown {
    static constexpr GUID iid = core::guid("{14597403-631A-43C4-8149-BD41409B73F5}");

    // A provider of the source's rows; null when it has none.
    virtual core::ComPtr<IRowProvider> getRowProvider() = 0;
    // Whether the source takes part in tracking changes.
    virtual bool isActive() = 0;

protected:
    ~IRowSource() = default;
};

// What the host says of a chart's details: that it has some, and that they are withheld.
struct ChartDetails {
    bool available = false;
    bool withheld = false;
};

// The link factory of a row source: documents by key.
struct ILinkFactory : IUnknown {
    static constexpr GUID iid = core::guid("{2A3081C8-3241-44F1-8E5E-D9943BE9ED9E}");

    // The base document of the key, or null.
    virtual core::ComPtr<ITabraDocument> getBaseDocument(const ByteString& key) = 0;
    virtual void registerDocument(ITabraDocument* document) = 0;
    // The text that links to a value (the picture of a drawing) for the host's pages; option is
    // the caller's, handed on unchanged.
    virtual std::u16string linkOf(core::IValue& value, uint64_t option) = 0;
    // Whether the chart with the index, shown by the drawing, has details the web client may open.
    virtual ChartDetails chartDetails(uint32_t drawingId, int32_t chartIndex) = 0;

protected:
    ~ILinkFactory() = default;
};

// What a row source object answers when it links documents.
struct ILinkSource : IUnknown {
    static constexpr GUID iid = core::guid("{13FA92B7-24B6-4679-AF8B-55D35000EC0B}");

    virtual core::ComPtr<ILinkFactory> getLinkFactory() = 0;

protected:
    ~ILinkSource() = default;
};

}  // namespace tabra

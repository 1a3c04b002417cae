#pragma once
// The document's formats and the values they index: the value pools (fonts, lines, colours,
// strings, value types, control types, pictures), the format pool with the translation maps of
// its records to other documents, the type entries, the style source with the style remap of the
// pools, the legacy tables of the native file form, and the host's resource passes over the pools.
// Add-or-find marks the document changed when it appends; the bulk setters replace a pool or its
// lookup index wholesale. The document is reached through its FormatStoreHost.
#include <cstdint>
#include <vector>

#include "core/Color.h"
#include "core/Font.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/TypeDomain.h"
#include "model/interface/IResourceVisitors.h"
#include "model/interface/PoolContents.h"
#include "model/pool/DocumentPools.h"
#include "model/pool/FormatRecordPool.h"
#include "model/pool/FormatStoreHost.h"
#include "model/pool/FormatTranslation.h"
#include "model/pool/LegacyFormatTables.h"
#include "model/pool/StyleSource.h"
#include "model/pool/TypeEntries.h"

namespace core {
class ListOutStream;
}  // namespace core

namespace tabra {

class CellFormatRef;
class StreamContext;
struct IStreamContext;

class DocumentFormatStore {
public:
    explicit DocumentFormatStore(FormatStoreHost& host) : host_(host) {}
    DocumentFormatStore(const DocumentFormatStore&) = delete;
    DocumentFormatStore& operator=(const DocumentFormatStore&) = delete;

    DocumentPools& pools() noexcept { return pools_; }
    const DocumentPools& pools() const noexcept { return pools_; }
    FormatRecordPool& formats() noexcept { return formats_; }
    const FormatRecordPool& formats() const noexcept { return formats_; }
    StyleSource& styleSource() noexcept { return styleSource_; }
    LegacyFormatTables& legacy() noexcept { return legacy_; }

    // ---- Value pools (DocumentFormatStore.cpp) ---------------------------------------------------
    int32_t addFont(const core::Font& font);
    int32_t addLine(const core::Y4Line& line);
    int32_t addColor(const core::Color& color);
    // Adds the colour and stores its index in slot (change marking first).
    int32_t storeColor(int32_t& slot, const core::Color& color);
    int32_t addFormatString(const core::LocalWString& text);
    int32_t addMaskString(const core::LocalWString& text);
    int32_t addTypePattern(const core::TypeDomainPattern& pattern);
    int32_t addControlTypeId(const GUID& id);
    // The list-stream loader: appends the lines of the stream's line-pool list unchanged.
    void readLinePool(IStreamContext& context);
    void setColors(const ColorList& colors);
    void setColorIndex(const ColorIndex& index);
    void setLines(const LineList& lines);
    void setControlTypeIds(const GuidList& ids);
    void setTypePatterns(const TypePatternList& patterns);
    void setFormatStringIndex(const StringIndex& index);
    void setFormatStrings(const StringList& strings);
    void setMaskStringIndex(const StringIndex& index);
    void setMaskStrings(const StringList& strings);
    void setFonts(const FontList& fonts);

    // ---- Format pool (DocumentFormatStore.cpp) ---------------------------------------------------
    int32_t addFormat(const CellFormat& format);
    void setFormats(const FormatList& formats);
    void setFormatIndex(const FormatSet& set);
    // The handle's format pooled and its owner's format index set; a handle without an owner is
    // refused (core::IllegalArgumentException). A drawing's format also marks the document changed.
    int32_t applyRecordFormat(CellFormatRef& handle);
    void applyDrawingFormat(CellFormatRef& handle);
    // A new drawing's format: the pooled back style colour and the top alignment.
    void applyNewDrawingDefaults(CellFormatRef& handle);
    // The target's index for every format index of this document (FormatMapCache::mapTo).
    std::vector<int32_t>& mapFormatsTo(ITabraDocument* target, ITabraDocument& self, uint32_t rekey);
    // Drops the formats that no index of the document uses and numbers the rest anew.
    void compactFormats() { formats_.compact(host_); }
    // The pools and formats of a scratch document that a read filled become these; the maps built
    // for the old ones are dropped.
    void takePoolsOf(DocumentFormatStore& read);

    // ---- Styles (DocumentFormatStoreStyles.cpp) --------------------------------------------------
    // A platform style colour, or a pool colour as RGB, resolved against the style design.
    void resolveStyleColor(core::Color& out, int32_t styleItem);
    uint32_t resolveColorRgb(int32_t colorIndex);
    // table gets one legacy record per distinct face of the font pool (fonts resolved against the
    // style design, in remap mode their substitutes), refs one reference per pool font.
    void buildLegacyFontTable(LegacyFontTable& table, LegacyFontRefs& refs);
    // The type entries, refreshed by the attached view first or as they are; and their used
    // subset, computed on its first request and kept.
    TypeEntryList& typeEntries();
    TypeEntryList& typeEntriesNoRefresh() noexcept { return typeEntries_.entries(); }
    TypeEntryList& usedTypeEntries();
    // Takes the substitutes the attached view gives for the pools, serializes the style source,
    // empties the service registry and has the host begin remap mode.
    void rebuildStyleRemap();
    // Hands the style source's data to an object with list-stream persistence.
    static void readStyleSourceData(IUnknown* object, const ByteString& styleSourceData);
    // The style substitutes of the values the stream refers to (DocumentFormatStoreDictionaries.cpp).
    void writeRemapDictionaries(StreamContext& context, core::ListOutStream& out);

    // ---- Resource passes (DocumentFormatStoreResources.cpp) --------------------------------------
    // A host visitor sees or converts the pools' fonts and colours, value-type patterns, and
    // pictures with the background picture, after the objects nested in the document; each
    // element once, in pool order. A conversion changes nothing when the visitor raises. A pass
    // that begins while one runs (a nested object leading back to the document) does nothing.
    void visitResources(IUnknown* visitor, const ResourceKinds& kinds);
    void convertResources(IUnknown* visitor, const ResourceKinds& kinds);

private:
    // The view's substitutes for the pool values, added to the remap maps.
    void addViewSubstitutes();
    // The sum of the revisions of the pools the format records index, and of what their getters
    // answer.
    uint64_t valuePoolsRevision();
    void convertStyleItems(IStyleItemVisitor& visitor);
    void convertTypePatterns(ITypeVisitor& visitor);
    void convertPictures(IPictureVisitor& visitor);

    FormatStoreHost& host_;
    StyleSource styleSource_;
    LegacyFormatTables legacy_;
    TypeEntries typeEntries_;
    DocumentPools pools_;
    FormatRecordPool formats_;
    FormatMapCache formatMapCache_;
    // Set while a resource pass runs.
    bool resourcePassRunning_ = false;
};

}  // namespace tabra

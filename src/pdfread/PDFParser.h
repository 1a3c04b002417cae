#pragma once
// The reader of one PDF file: it checks the header, finds the newest cross-reference section,
// follows the /Prev chain to older sections (each read once and cached by offset) and fetches
// indirect objects by number and generation, from the file or out of object streams, with their
// stream data decoded. The file is never repaired: what the cross-reference data does not give
// is not found. On that it reads the document's structure (pages, form fields), its attachments
// and its signatures (IPDFParser).
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Stream.h"
#include "pdfread/IPDFParser.h"
#include "pdfread/PDFEmbeddedFilesTree.h"
#include "pdfread/PDFIncrementalUpdate.h"
#include "pdfread/PDFObject.h"
#include "pdfread/PDFSignatureWriting.h"
#include "pdfread/PDFStreamData.h"
#include "pdfread/PDFXref.h"

namespace tabra {

struct ITabraLayouter;

// An object stream as read: its own number and generation, its dictionary and its objects in the
// order of its index.
struct PDFObjectStreamContents {
    uint32_t number = 0;
    uint32_t generation = 0;
    PDFDictionary dictionary;
    std::vector<PDFStreamObject> objects;
};

// A terminal field of the interactive form with its field type (inherited from its parents), its
// fully qualified name, and the widget annotation that shows it: the field itself when field and
// widget are one dictionary, else its first widget kid.
struct PDFTerminalField {
    PDFStreamObject field;
    PDFStreamObject widget;
    std::string type;      // /FT as a name ("/Sig"); empty when no ancestor gives one
    std::string fullName;  // the /T bytes of the field and its ancestors joined by "."
    bool hasName = false;  // some /T along the way was a literal string
    bool hasWidget = false;
};

class PDFParser : public core::ObjectRoot, public IPDFParser {
public:
    static constexpr uint64_t kNoStartxref = std::numeric_limits<uint32_t>::max();
    // How far from the end "startxref" is looked for.
    static constexpr uint64_t kMaxStartxrefSearch = uint64_t{4} << 20;
    // Object streams opened inside one another (an object stream whose /Length lies in another).
    static constexpr size_t kMaxObjectStreamNesting = 16;
    // Object streams kept decoded, the most recently used first: a walk over objects that lie in a
    // few streams decodes each once, and memory stays bounded by the streams, not the file.
    static constexpr size_t kCachedObjectStreams = 8;
    // Levels of the page tree, the field tree and the name tree that are entered.
    static constexpr size_t kMaxTreeDepth = 64;

    // A new parser without file, for direct use.
    static core::ComPtr<PDFParser> create();

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IPDFParser>(this, iid); }

    // Keeps the file's stream and reads its header: "%PDF-1.0" to "%PDF-1.7" at offset 0, else
    // PDFParserException code 1 INVALID_HEADER.
    bool checkHeader(core::IByteStream* stream) override;
    // Finds the last "startxref" and reads the section it names; PDFParserException code 1
    // TRAILER_NOT_FOUND or INVALID_TRAILER.
    void readTrailer() override;

    // ---- IPDFParser: the document ----
    bool readEmbeddedFiles(std::vector<PDFEmbeddedFile>& attachments) override;
    void getSignatures(std::vector<PDFSignatureRecord>& signatures) override;
    core::Value verifySignatures(IUnknown* cryptoManager) override;
    core::Value verifySignature(IUnknown* cryptoManager, const std::u16string& name) override;
    bool getSignatureDescriptions(std::vector<PDFSignatureDescriptionRecord>& descriptions) override;
    // /Count of the page tree's root, 0 without /Pages; code 6 without /Root or when the catalog
    // or the tree's root cannot be read.
    uint32_t getPageCount() override;

    // ---- The document's structure ----
    // The catalog that the trailer's /Root names; code 6 when there is none or the file is
    // encrypted.
    PDFStreamObject getCatalog();
    // Appends the pages below a page-tree node in page order; false when the node is no /Pages
    // node or has no /Kids array. A node met again (a tree that refers back) is passed over.
    bool collectPages(const PDFStreamObject& node, std::vector<PDFStreamObject>& pages);
    // The terminal fields of the catalog's interactive form, in the order of /Fields, the fields
    // below /Kids included.
    std::vector<PDFTerminalField> getAcroFormFields(const PDFStreamObject& catalog);
    // The fields of the type ("/Sig") that are shown by a widget annotation.
    static std::vector<PDFTerminalField> filterWidgetFields(std::string_view type, const std::vector<PDFTerminalField>& fields);
    // The references of an array given directly (number and generation then all bits set) or
    // through a reference (then the array object's own).
    bool collectReferences(const PDFObject& value, std::vector<PDFReference>& references, uint32_t& number,
                           uint32_t& generation);
    // /Size of a trailer, or -1.
    static int32_t getTrailerSize(const PDFDictionary& trailer);
    // The value of an object that is not a dictionary, parsed again from the file or from its
    // text in an object stream.
    PDFObject valueOf(const PDFStreamObject& object);
    // The object a value refers to: false for a value that is no reference or an object that
    // cannot be read.
    bool resolve(const PDFObject* value, PDFStreamObject& out);
    // The same, or a dictionary written in place (out then has no number).
    bool resolveDictionary(const PDFObject* value, PDFStreamObject& out);

    // The PDF/A part the catalog's XMP metadata claims (1, 2 or 3 at level A or B); 0 for none.
    int32_t readMetadata(const PDFStreamObject& catalog);

    // The page of the number (1-based, -1 for the last) in the order collectPages gives, read into
    // page; false when there is none. Only the nodes on the way down to it are read: a /Pages node
    // passed on the way counts as its /Count pages. Where a count is missing or leads to no page,
    // the whole tree is collected instead.
    bool findPage(const PDFStreamObject& catalog, int32_t pageNumber, PDFStreamObject& page);
    // The page's visible box: /TrimBox, else /CropBox, else /MediaBox, each taken from the page or
    // the nearest page-tree node above it that has it; false when the box present cannot be read.
    bool getPageBox(const PDFStreamObject& page, PDFPageBox& box);
    // Four numbers of an array given directly or through a reference; false for anything else,
    // fewer than four elements included.
    bool readRect(const PDFObject& value, PDFPageBox& box);

    // ---- What an update that adds a field to a page needs (PDFWidgetPlacement.cpp) ----
    // The widget's /Rect [llx lly urx ury] in whole points on the page box. left, top, width and
    // height are millimetres from the box's top-left corner, -1 each where the caller gives none:
    // a missing size is the presentation's natural size (returned in naturalSize, device units),
    // a missing position the free place after the fields already on the page (findFreePosition).
    static core::Rect placeWidget(IUnknown* presentation, ITabraLayouter* layouter, int32_t left, int32_t top,
                                  int32_t width, int32_t height, const PDFPageBox& box,
                                  const std::vector<PDFStreamObject>& fieldsOnPage, core::Size& naturalSize);
    // The natural size of a picture value, or of a spreadsheet document (its widest column set and
    // its used rows as the layouter bound to it measures them), in device units of 600 dots per
    // inch; (0, 0) for anything else and for a picture that cannot be read.
    static core::Size getPresentationSize(IUnknown* presentation, ITabraLayouter* layouter);
    // The point (x, y) in points where a new widget goes when left or top is -1: right of the
    // rightmost /Rect of the fields, or at the box's left edge once they reach its right edge; its
    // top edge at their highest lower edge, or naturalHeight points above the box's bottom when
    // none lies above it (no fields included). A coordinate the caller gives stays 0.
    static core::Point findFreePosition(const std::vector<PDFStreamObject>& fieldsOnPage, const PDFPageBox& box,
                                        int32_t left, int32_t top, int32_t naturalHeight);

    // ---- The interactive form (PDFFormResources.cpp) ----
    // The first of "Signature1", "Signature2", ... (the word in the interface language) that no
    // field of the list carries as its /T, in the system code page.
    static std::string makeSignatureName(const std::vector<PDFStreamObject>& fields);
    // The form dictionary the catalog's /AcroForm refers to and the resources of its /DR; -1
    // references for what is absent (an /AcroForm written in place included). A /PDFDocEncoding,
    // /Helv or /ZaDb entry that is no reference is code 6.
    PDFAcroFormResources readAcroFormResources(const PDFStreamObject& catalog);
    // Whether a cross-reference section read so far is a cross-reference stream (the newest one
    // always is read): an update then continues the file's form.
    bool hasXrefStream() const;

    // ---- Attachment updates (PDFAttachmentUpdate.cpp) ----
    // Appends one update that adds the attachments, replacing those of the same names: a name
    // given twice is written once, with its last record. Code 6 for a file of PDF 1.0 to 1.3, for
    // PDF/A-1 and PDF/A-2, and for a record without content or name, before anything is written.
    // The names dictionary keeps its other trees; the tree, /Kids included, is written as one
    // leaf of every file. /AF is rewritten where the catalog has it, and made for PDF/A-3 and for
    // a catalog without /Names. False, nothing written, when the update cannot begin.
    bool writeAttachments(const std::vector<PDFAttachmentRecord>& attachments);
    // Appends one update that removes the first attachment of each name; names without one are
    // passed over. Without attachments left, the tree (and the names dictionary when it holds
    // nothing else) goes, and /AF keeps only what is still attached.
    bool writeAttachmentsDeletion(const std::vector<std::u16string>& names);
    // What the catalog's /Names gives of the attachments.
    EmbeddedFilesTree collectEmbeddedFiles(const PDFStreamObject& catalog);

    // ---- Visible objects (PDFVisibleObject.cpp) ----
    // Appends one update that shows the object (a picture value or a spreadsheet document, or
    // none) in a new read-only text field on the page (1-based, -1 the last), at left and top and
    // of width and height in millimetres from the page box's top-left corner (-1: the free place,
    // the natural size). Code 13 for no such page, code 10 for a text field of the name, code 9
    // for a document that cannot be paginated, all before the file changes. False, the file
    // unchanged, when the update cannot begin or the object gives no content.
    bool writeRepresentationObject(const std::u16string& name, IUnknown* object, int32_t pageNumber, int32_t left,
                                   int32_t top, int32_t width, int32_t height);

    // ---- Signatures (PDFSignatureWriting.cpp) ----
    // The signature handler a signature names when the settings name none for its provider.
    static constexpr const char* kDefaultSignatureFilter = "Adobe.NoHandler";
    // Appends one update that adds a signature field on the page with the signature the crypto
    // manager's provider makes over the whole file but the signature itself. The update is
    // built and signed in memory and joins the file only when the signature fits its room: every
    // failure leaves the file as it was. Code 13 (no such page), 10 (a signature field of the
    // name), 12 (a certification of a document that has a signature field) and 14 (a signature
    // longer than 8192 bytes); the provider's errors pass through. False, the file unchanged, for
    // a manager without signature provider, an update that cannot begin or a presentation that
    // gives no content.
    bool writeSignature(IUnknown* cryptoManager, const PDFSignatureRequest& request);
    // The same update with its room for the signature left empty (zeros), appended as it is;
    // placeholders receives where the room is.
    bool writeSignatureUpdate(const PDFSignatureRequest& request, const std::string& filterName,
                              PDFSignaturePlaceholders& placeholders);
    // The handler the settings name for the provider of the crypto manager, else the default.
    static std::string signatureFilterName(IUnknown* cryptoManager);

    // The object under the number and generation. The newest section that lists the number
    // decides: free there, of another generation, or unreadable where it points, it is not found.
    bool getObject(uint32_t number, uint32_t generation, PDFStreamObject& out);
    // The object whose "N G obj" header begins at the offset.
    bool readInUseObject(uint64_t offset, PDFStreamObject& out);
    // The section at the offset, read once and kept while the parser lives (until readTrailer);
    // PDFParserException code 1 INVALID_TRAILER when it cannot be read.
    const PDFXrefSection& getXrefSection(uint64_t offset);
    // The trailer of the newest section; empty before readTrailer.
    const PDFDictionary& trailer();

    // The decoded data of a stream object, positioned at its start; none without data.
    std::optional<PDFStreamData> readStreamData(const PDFStreamObject& object);
    // The data of an object stream that begins at the position of the file.
    std::optional<PDFStreamData> readObjectStreamData(const PDFDictionary& dictionary, uint64_t position);
    // /Length: an integer, or a reference to an object that holds one; 0 otherwise.
    uint32_t getStreamLength(const PDFDictionary& dictionary);

    bool readCompressedObject(uint32_t streamNumber, uint32_t index, PDFStreamObject& out);
    bool readObjectFromObjectStream(uint32_t streamNumber, uint32_t generation, PDFObjectStreamContents& out);

    uint32_t version() const noexcept { return version_; }
    uint64_t startxrefOffset() const noexcept { return startxref_; }
    core::IByteStream* stream() const noexcept { return stream_.get(); }

    // The bounds of stream decoding.
    PDFDecodeLimits& decodeLimits() noexcept { return limits_; }

private:
    // A signature update closed in memory, and where its room is.
    struct SignatureUpdate {
        PDFIncrementalUpdate update;
        PDFSignaturePlaceholders placeholders;
    };
    std::optional<SignatureUpdate> prepareSignatureUpdate(const PDFSignatureRequest& request,
                                                          const std::string& filterName);

    bool readStartXref(uint64_t position, PDFXrefSection& out);
    bool readXrefAt(uint64_t offset, PDFXrefSection& out);
    bool readXrefStreamAt(const std::string& line, uint64_t lineStart, PDFXrefSection& out);
    bool readXrefStream(const PDFDictionary& dictionary, const PDFStreamData& data, std::vector<PDFXrefSubsection>& out);
    // The entry of the newest section that lists the number, or none.
    std::optional<PDFXrefEntry> findEntry(uint32_t number);
    std::optional<PDFStreamData> decode(const PDFDictionary& dictionary, uint64_t position);
    bool readObjectStreamIndex(const PDFDictionary& dictionary, PDFStreamData& data, PDFObjectStreamContents& out);
    void collectFields(const PDFStreamObject& node, PDFTerminalField inherited, size_t depth,
                       std::set<uint32_t>& visited, std::vector<PDFTerminalField>& out);
    bool collectPagesBelow(const PDFStreamObject& node, std::vector<PDFStreamObject>& pages, std::set<uint32_t>& visited,
                           size_t depth);
    // How a walk down towards one page ended in a subtree.
    enum class PageSearch { Found, Passed, Unknown };
    // Looks for the page that has remaining pages before it (after it, fromEnd) below the node,
    // taking off remaining the pages of the subtrees passed; Unknown where a count cannot be used.
    PageSearch descendToPage(const PDFStreamObject& node, bool fromEnd, int64_t& remaining, std::set<uint32_t>& visited,
                             size_t depth, PDFStreamObject& page);
    bool collectNameTreeFiles(const PDFStreamObject& node, size_t depth, std::set<uint32_t>& visited,
                              std::vector<PDFEmbeddedFile>& out);
    bool readEmbeddedFile(const PDFReference& fileSpec, PDFEmbeddedFile& out);
    void collectTreeEntries(const PDFStreamObject& node, size_t depth, std::set<uint32_t>& visited,
                            std::vector<EmbeddedFileEntry>& out);
    // The catalog's /AF references, read through a reference to the array too.
    std::vector<pdf::ObjectId> readAssociatedFiles(const PDFStreamObject& catalog);
public:
    // The display name of a file dictionary: /UF, else /F, as a text string; empty for none.
    static std::u16string getFileSpecName(const PDFDictionary& fileSpec);
private:
    std::vector<PDFTerminalField> signatureFields();
    // Code 6 for an encrypted file: its strings and streams would be read as garbage.
    void refuseEncrypted();
    bool coversRevision(const std::array<int64_t, 4>& range, const std::string& contentsDigits);
    int32_t pageIndexOf(const PDFStreamObject& widget, const std::vector<PDFStreamObject>& pages);
    void placeRectangle(const PDFStreamObject& widget, const std::vector<PDFStreamObject>& pages,
                        PDFSignatureDescriptionRecord& record);

    core::ComPtr<core::IByteStream> stream_;
    uint32_t version_ = 0;
    uint64_t startxref_ = kNoStartxref;
    std::unordered_map<uint64_t, PDFXrefSection> sections_;
    std::set<uint64_t> sectionsInProgress_;
    std::set<uint32_t> objectStreamsInProgress_;
    std::vector<PDFObjectStreamContents> objectStreams_;
    PDFDecodeLimits limits_;
};

}  // namespace tabra

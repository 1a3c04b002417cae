// Attachments added, replaced and deleted by incremental update: the embedded file streams and
// file dictionaries written, the embedded-files name tree rebuilt as one leaf, the names
// dictionary (with its other trees) and the catalog (with /Names and /AF) written anew.
#include <algorithm>
#include <set>
#include <unordered_set>

#include "core/String.h"
#include "pdf/PdfEmbeddedFiles.h"
#include "pdfread/PDFIncrementalUpdate.h"
#include "pdfread/PDFObjectWriter.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PDFValueConversions.h"

namespace tabra {

namespace {

// The header version codes of PDF 1.0 to 1.3, which know no embedded files.
constexpr uint32_t kLastVersionWithoutAttachments = 4;

[[noreturn]] void refuse(const std::u16string& detail)
{
    throw PDFParserException(PDFParserException::kInvalidFormat, "IDS_PDFPARSEREXCEPTION_INVALID_FORMAT", detail);
}

std::optional<pdf::ObjectId> identityOf(const PDFObject* value)
{
    // No identity covers both a missing value and one that stands in place inside its parent;
    // there is then no object to replace or free.
    if (!value || !value->is(kPDFReference))
        return std::nullopt;
    return pdf::ObjectId{value->reference().number, value->reference().generation};
}

// The identity a replaced object takes, or a new number for one that was no object of its own.
pdf::ObjectId replacementOrNew(const std::optional<pdf::ObjectId>& object)
{
    // The new-object pair is a request, not an identity: the number is settled when the object is
    // written, so the pair must not get into a reference.
    return object ? PDFIncrementalUpdate::replacement(object->number, object->generation)
                  : pdf::ObjectId{pdf::kNewObject, pdf::kNewObject};
}

// A free entry's generation: one above the deleted object's, as far as generations go.
uint32_t freedGeneration(uint32_t generation) { return std::min<uint32_t>(generation + 1, 65535); }

// The records with every name once: a later record of a name takes the place of the earlier one.
std::vector<const PDFAttachmentRecord*> distinctRecords(const std::vector<PDFAttachmentRecord>& attachments)
{
    // The pointers lead into the caller's vector, which must outlive them. Each record is checked,
    // even one that a later record of its name displaces, so writeAttachments refuses a bad list
    // before it writes the first file.
    std::vector<const PDFAttachmentRecord*> out;
    for (const PDFAttachmentRecord& record : attachments) {
        if (!record.content)
            refuse(u"the attachment \"" + record.fileName + u"\" has no binary data");
        if (record.fileName.empty())
            refuse(u"an attachment has no file name");
        const auto same = std::find_if(out.begin(), out.end(),
                                       [&](const PDFAttachmentRecord* r) { return r->fileName == record.fileName; });
        if (same != out.end())
            *same = &record;
        else
            out.push_back(&record);
    }
    return out;
}

// /AF after an update: what it listed besides the tree's file dictionaries, then the tree's
// entries as written.
std::vector<pdf::ObjectId> associatedFilesAfter(const std::vector<pdf::ObjectId>& before, const EmbeddedFilesTree& tree,
                                                const std::vector<pdf::NameTreeEntry>& nameEntries)
{
    // Files are matched by object number alone. With /AF listing 5 and 9, a tree that held 5, and
    // nameEntries of 5 and 12, the first pass keeps 9 and the last appends 5 and 12, so 5 is
    // listed once. A file the tree held but nameEntries lacks drops out, which is how a deletion
    // clears it from /AF.
    std::unordered_set<uint32_t> treeFiles;
    for (const EmbeddedFileEntry& entry : tree.entries) {
        if (!entry.inlineFileSpec)
            treeFiles.insert(entry.fileSpec.number);
    }
    std::vector<pdf::ObjectId> out;
    for (const pdf::ObjectId& file : before) {
        if (!treeFiles.count(file.number))
            out.push_back(file);
    }
    for (const pdf::NameTreeEntry& entry : nameEntries)
        out.push_back({entry.objectNumber, entry.generation});
    return out;
}

// The tree's entries that go on unchanged: those whose name is not among the names handled. A
// file dictionary the tree held in place becomes an object of its own, which the new leaf lists.
std::vector<pdf::NameTreeEntry> keptEntries(PDFIncrementalUpdate& update, const EmbeddedFilesTree& tree,
                                            const std::set<std::u16string>& handled)
{
    std::vector<pdf::NameTreeEntry> out;
    for (const EmbeddedFileEntry& entry : tree.entries) {
        if (handled.count(entry.name))
            continue;
        const pdf::ObjectId spec =
            entry.inlineFileSpec
                ? update.writeDictionaryObject({pdf::kNewObject, pdf::kNewObject}, {}, *entry.inlineFileSpec)
                : entry.fileSpec;
        out.push_back({spec.number, spec.generation, entry.name});
    }
    return out;
}

// Writes the tree leaf of the entries and the names dictionary that holds it (with the other
// trees of the old one); answers the names dictionary's identity.
pdf::ObjectId writeNamesWithTree(PDFIncrementalUpdate& update, const EmbeddedFilesTree& tree,
                                 const std::vector<pdf::NameTreeEntry>& nameEntries)
{
    // The new leaf takes over the old root's identity when the root had one, and the old nodes
    // below it drop out of the tree.
    const pdf::ObjectId node = replacementOrNew(tree.treeNode);
    const uint32_t nodeNumber = pdf::writeNameTree(update.state(), update.stream(), nameEntries, node.number, node.generation);
    // A new object has generation 0; node.generation is then still kNewObject and would spoil the
    // reference below.
    const uint32_t nodeGeneration = node.number == pdf::kNewObject ? 0 : node.generation;
    // Starting from the old dictionary keeps its other trees, since just /EmbeddedFiles is set; a
    // document without /Names starts from an empty one.
    PDFDictionary names = tree.namesDictionary.value_or(PDFDictionary());
    names.set("/EmbeddedFiles", pdf::referenceTo({nodeNumber, nodeGeneration}));
    return update.writeDictionaryObject(replacementOrNew(tree.namesObject), {}, names);
}

}  // namespace

// Fills the tree as far as the document goes, and the updates choose by what is missing. Without
// namesDictionary there is nothing to carry over; without namesObject or treeNode, that dictionary
// is absent or stands in place and gets a new object when written.
EmbeddedFilesTree PDFParser::collectEmbeddedFiles(const PDFStreamObject& catalog)
{
    EmbeddedFilesTree tree;
    const PDFObject* namesValue = catalog.dictionary.find("/Names");
    PDFStreamObject names;
    if (!resolveDictionary(namesValue, names))
        return tree;
    tree.namesDictionary = names.dictionary;
    tree.namesObject = identityOf(namesValue);
    const PDFObject* rootValue = names.dictionary.find("/EmbeddedFiles");
    PDFStreamObject root;
    if (!resolveDictionary(rootValue, root))
        return tree;
    tree.treeNode = identityOf(rootValue);
    std::set<uint32_t> visited;
    if (tree.treeNode)
        visited.insert(tree.treeNode->number);
    collectTreeEntries(root, 0, visited, tree.entries);
    return tree;
}

// Walks the tree depth first, adding a node's own pairs before those of its kids. That order
// decides which of several entries with one name is the first, the one writeAttachments and
// writeAttachmentsDeletion act on.
void PDFParser::collectTreeEntries(const PDFStreamObject& node, size_t depth, std::set<uint32_t>& visited,
                                   std::vector<EmbeddedFileEntry>& out)
{
    const PDFObject* names = node.dictionary.find("/Names");
    if (names && names->is(kPDFArray)) {
        const PDFArray& items = names->array();
        // The array alternates key and file dictionary; a last key without a partner is passed
        // over, so five items give at most two entries.
        for (size_t i = 0; i + 1 < items.size(); i += 2) {
            EmbeddedFileEntry entry;
            PDFStreamObject file;
            if (const std::optional<pdf::ObjectId> spec = identityOf(&items[i + 1])) {
                if (!getObject(spec->number, spec->generation, file))
                    continue;
                entry.fileSpec = *spec;
            } else if (items[i + 1].is(kPDFDictionary)) {
                // A dictionary in place has no number, so inlineFileSpec keeps a copy; its
                // presence tells the updates that fileSpec holds no identity.
                file.dictionary = PDFDictionary::from(items[i + 1].dictionary());
                entry.inlineFileSpec = file.dictionary;
            } else {
                continue;
            }
            // The name in the file dictionary comes before the tree's key, so records and
            // deletions are matched against it; the key serves when that name is empty.
            entry.name = getFileSpecName(file.dictionary);
            if (entry.name.empty())
                entry.name = pdf::textOf(items[i]);
            // fileStream stays empty unless /EF is a dictionary here and its /F a reference. A
            // replacement then writes a new stream object, and a deletion frees no stream.
            if (const PDFObject* files = file.dictionary.find("/EF"); files && files->is(kPDFDictionary))
                entry.fileStream = identityOf(files->dictionary().find("/F"));
            out.push_back(std::move(entry));
        }
    }
    const PDFObject* kids = node.dictionary.find("/Kids");
    // The root has depth 0, so a node at depth kMaxTreeDepth still gives its own pairs but its
    // kids are not followed, which bounds the recursion.
    if (!kids || !kids->is(kPDFArray) || depth >= kMaxTreeDepth)
        return;
    for (size_t i = 0; i < kids->array().size(); ++i) {
        const PDFObject& kid = kids->array()[i];
        PDFStreamObject child;
        // The number is marked before the kid is read, so each node is read once even when kids
        // form a loop or share a node.
        if (kid.is(kPDFReference) && visited.insert(kid.reference().number).second && resolve(&kid, child))
            collectTreeEntries(child, depth + 1, visited, out);
    }
}

std::vector<pdf::ObjectId> PDFParser::readAssociatedFiles(const PDFStreamObject& catalog)
{
    const PDFObject* value = catalog.dictionary.find("/AF");
    PDFObject array;
    PDFStreamObject object;
    if (value && value->is(kPDFArray))
        array = *value;
    else if (resolve(value, object))
        array = valueOf(object);
    std::vector<pdf::ObjectId> out;
    if (!array.is(kPDFArray))
        return out;
    for (size_t i = 0; i < array.array().size(); ++i) {
        if (const std::optional<pdf::ObjectId> file = identityOf(&array.array()[i]))
            out.push_back(*file);
    }
    return out;
}

// Works in a fixed order: checks, embedded file streams, file dictionaries, name tree, names
// dictionary, catalog, commit. Each object comes after those it refers to, because their numbers
// must be known by then. The answer is false when no update can begin.
bool PDFParser::writeAttachments(const std::vector<PDFAttachmentRecord>& attachments)
{
    if (version_ <= kLastVersionWithoutAttachments)
        refuse(u"files of PDF 1.0 to 1.3 hold no attachments");
    std::optional<PDFIncrementalUpdate> update = PDFIncrementalUpdate::begin(*this);
    if (!update)
        return false;
    const PDFStreamObject& catalog = update->catalog();
    const bool hadNames = catalog.dictionary.find("/Names") != nullptr;
    const EmbeddedFilesTree tree = collectEmbeddedFiles(catalog);
    const int32_t pdfaPart = readMetadata(catalog);
    if (pdfaPart == 1 || pdfaPart == 2)
        refuse(u"PDF/A-1 and PDF/A-2 files take no attachments");

    // New records and records that replace the first entry of their name.
    std::vector<const PDFAttachmentRecord*> added;
    std::vector<std::pair<const PDFAttachmentRecord*, const EmbeddedFileEntry*>> replaced;
    std::set<std::u16string> replacedNames;
    for (const PDFAttachmentRecord* record : distinctRecords(attachments)) {
        const auto entry = std::find_if(tree.entries.begin(), tree.entries.end(),
                                        [&](const EmbeddedFileEntry& e) { return e.name == record->fileName; });
        if (entry == tree.entries.end()) {
            added.push_back(record);
        } else {
            replaced.emplace_back(record, &*entry);
            replacedNames.insert(record->fileName);
        }
    }

    pdf::PDFWriterState& state = update->state();
    core::IByteStream* out = update->stream();
    std::vector<pdf::EmbeddedFileRef> addedStreams;
    for (const PDFAttachmentRecord* record : added) {
        // Taken before the call, which uses up this number for the stream; read afterwards it
        // would name the next object.
        const uint32_t number = state.nextObjectNumber;
        pdf::writeEmbeddedFile(state, out, record->content.get(), record->mimeType);
        addedStreams.push_back({0, number, record->relationship, record->fileName});
    }
    std::vector<pdf::ObjectId> replacedStreams;
    for (const auto& [record, entry] : replaced) {
        // The list runs parallel to replaced, so the loop below finds each stream by index. A
        // stream that had no object gets its real number here, for the file dictionary to refer
        // to, while the writer still receives kNewObject as generation to mark it as new.
        pdf::ObjectId id = replacementOrNew(entry->fileStream);
        if (id.number == pdf::kNewObject)
            id = {state.nextObjectNumber, 0};
        pdf::writeEmbeddedFile(state, out, record->content.get(), record->mimeType, id.number,
                               entry->fileStream ? id.generation : pdf::kNewObject);
        replacedStreams.push_back(id);
    }
    std::vector<pdf::NameTreeEntry> nameEntries = keptEntries(*update, tree, replacedNames);
    // nameEntries goes in with the kept entries and has to come out with the added files as well,
    // since the leaf and /AF are built from it alone.
    pdf::writeAttachments(state, out, addedStreams, nameEntries);
    for (size_t i = 0; i < replaced.size(); ++i) {
        const auto& [record, entry] = replaced[i];
        // A file dictionary held in place gets the next object number, which must be read before
        // writeFileSpec uses it.
        const pdf::ObjectId spec = entry->inlineFileSpec ? pdf::ObjectId{state.nextObjectNumber, 0}
                                                         : PDFIncrementalUpdate::replacement(entry->fileSpec.number,
                                                                                             entry->fileSpec.generation);
        pdf::writeFileSpec(state, out, record->fileName, record->relationship, replacedStreams[i].number,
                           replacedStreams[i].generation, entry->inlineFileSpec ? pdf::kNewObject : spec.number,
                           spec.generation);
        nameEntries.push_back({spec.number, spec.generation, record->fileName});
    }

    PDFDictionary entries = catalog.dictionary;
    entries.set("/Names", pdf::referenceTo(writeNamesWithTree(*update, tree, nameEntries)));
    // /AF is written when the catalog had one, when the file claims PDF/A-3, which requires
    // embedded files to be associated, or when it had no /Names before. A file with /Names but no
    // /AF and no such claim stays without.
    if (catalog.dictionary.find("/AF") || pdfaPart == 3 || !hadNames)
        entries.set("/AF", pdf::referenceArray(associatedFilesAfter(readAssociatedFiles(catalog), tree, nameEntries)));
    const pdf::ObjectId root = update->writeDictionaryObject(PDFIncrementalUpdate::replacement(catalog), "Catalog", entries);
    update->commit(root, PDFIncrementalUpdate::XrefForm::Table);
    return true;
}

// Frees the objects of the first entry of each given name, then rebuilds the tree, the names
// dictionary and /AF from what is kept. Names that match nothing are passed over, and the update
// is still committed.
bool PDFParser::writeAttachmentsDeletion(const std::vector<std::u16string>& names)
{
    std::optional<PDFIncrementalUpdate> update = PDFIncrementalUpdate::begin(*this);
    if (!update)
        return false;
    const PDFStreamObject& catalog = update->catalog();
    const EmbeddedFilesTree tree = collectEmbeddedFiles(catalog);

    // The first entry of each name given, each once.
    const std::set<std::u16string> deletedNames(names.begin(), names.end());
    std::vector<const EmbeddedFileEntry*> deleted;
    for (const std::u16string& name : deletedNames) {
        const auto entry = std::find_if(tree.entries.begin(), tree.entries.end(),
                                        [&](const EmbeddedFileEntry& e) { return e.name == name; });
        if (entry != tree.entries.end())
            deleted.push_back(&*entry);
    }
    for (size_t i = 0; i < deleted.size(); ++i) {
        const EmbeddedFileEntry& entry = *deleted[i];
        const EmbeddedFileEntry* next = i + 1 < deleted.size() ? deleted[i + 1] : nullptr;
        // Each freed object names the next one to be freed. Two entries with streams 10 and 20 and
        // file dictionaries 11 and 21 give 10 to 11, 11 to 20, 20 to 21 and 21 to 0. The next
        // entry's stream is preferred because it is freed before its file dictionary.
        const uint32_t nextFree = !next                ? 0
                                  : next->fileStream    ? next->fileStream->number
                                  : next->inlineFileSpec ? 0
                                                         : next->fileSpec.number;
        if (entry.fileStream)
            update->freeObject(entry.fileStream->number, freedGeneration(entry.fileStream->generation),
                               entry.inlineFileSpec ? nextFree : entry.fileSpec.number);
        if (!entry.inlineFileSpec)
            update->freeObject(entry.fileSpec.number, freedGeneration(entry.fileSpec.generation), nextFree);
    }

    const std::vector<pdf::NameTreeEntry> kept = keptEntries(*update, tree, deletedNames);
    PDFDictionary entries = catalog.dictionary;
    if (!kept.empty()) {
        entries.set("/Names", pdf::referenceTo(writeNamesWithTree(*update, tree, kept)));
    } else if (tree.namesDictionary) {
        // Without attachments the tree goes, and the names dictionary with it unless it holds
        // other trees.
        if (tree.treeNode)
            update->freeObject(tree.treeNode->number, freedGeneration(tree.treeNode->generation), 0);
        PDFDictionary others = *tree.namesDictionary;
        others.erase("/EmbeddedFiles");
        if (!others.empty()) {
            entries.set("/Names", pdf::referenceTo(update->writeDictionaryObject(replacementOrNew(tree.namesObject), {}, others)));
        } else {
            if (tree.namesObject)
                update->freeObject(tree.namesObject->number, freedGeneration(tree.namesObject->generation), 0);
            entries.erase("/Names");
        }
    }
    if (catalog.dictionary.find("/AF")) {
        // The tree's files leave the old list and just the kept ones come back. An empty result
        // means that nothing else was associated, and /AF goes rather than staying as an empty
        // array.
        const std::vector<pdf::ObjectId> files = associatedFilesAfter(readAssociatedFiles(catalog), tree, kept);
        if (files.empty())
            entries.erase("/AF");
        else
            entries.set("/AF", pdf::referenceArray(files));
    }
    const pdf::ObjectId root = update->writeDictionaryObject(PDFIncrementalUpdate::replacement(catalog), "Catalog", entries);
    update->commit(root, PDFIncrementalUpdate::XrefForm::Table);
    return true;
}

}  // namespace tabra

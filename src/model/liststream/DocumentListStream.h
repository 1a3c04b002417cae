#pragma once
// The whole document as a list stream: written through a stream context, read into a scratch
// document first so that a stream that fails part-way leaves the document as it was; a read that
// succeeds moves the scratch document's content in.
namespace core {
class ListInStream;
class ListOutStream;
}

namespace tabra {

class SheetDocument;

class DocumentListStream {
public:
    // With forView, presentation-ready values for a document that was given its picture context;
    // the style substitutes of the values go into dictionary when given.
    static void save(SheetDocument& document, core::ListOutStream& out, bool forView, core::ListOutStream* dictionary);
    // A stream that fails to read raises core::ListStreamException (core::FileException 8 for a
    // newer version).
    static void load(SheetDocument& document, core::ListInStream& in);

private:
    // The scratch document a stream is read into, with what streams of earlier versions do not
    // carry as the document has it.
    static void prepareScratch(SheetDocument& document, SheetDocument& read);
};

}  // namespace tabra

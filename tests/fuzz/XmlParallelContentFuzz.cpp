// The content of the root's first child read in pieces, in tiny pieces on a few workers, against the
// same bytes read by one reader: the same nodes and, where the input is refused, the same error after
// the same nodes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/XmlParallelReading.h"
#include "xml2/XmlParallelContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const uint8_t options = data[0];
    const uint8_t pattern = data[1];
    const std::string_view xml(reinterpret_cast<const char*>(data + 2), size - 2);

    xml2::XmlReaderSettings settings;
    settings.ignoreComments = options & 1;
    settings.ignoreProcessingInstructions = options & 2;
    static constexpr const char* kChildNames[] = {"row", "a", "b", "c"};
    xml2::XmlPieceOptions pieces;
    pieces.cutAfter = kChildNames[(options >> 2) & 3];
    pieces.threads = 2 + ((options >> 4) & 3);
    pieces.pieceSize = (options >> 6) * 7;
    // The counts of the reads follow the pattern's bits.
    tabra::test::XmlInputShape shape{[pattern](size_t read) { return size_t(1 + ((pattern >> (read % 4)) & 15)); }};

    const tabra::test::XmlReading alone = tabra::test::readXmlAlone(xml, settings, shape);
    const tabra::test::XmlReading inPieces = tabra::test::readXmlInPieces(xml, settings, {}, pieces, shape);
    if (inPieces.error != alone.error) std::abort();
    // Where the input is refused, the nodes of the piece the error ends are not taken: those before are one
    // reader's.
    if (alone.error.empty() ? inPieces.nodes != alone.nodes : alone.nodes.compare(0, inPieces.nodes.size(), inPieces.nodes) != 0)
        std::abort();
    return 0;
}

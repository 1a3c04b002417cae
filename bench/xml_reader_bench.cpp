// XML reader throughput: walks an XML file node by node as an importer does (element names,
// attributes, text) and prints MB/s, the best of several walks over the bytes held in memory.
//   xml_reader_bench FILE [WALKS=5]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Exception.h"
#include "xml2/XmlReader.h"

namespace {

// One walk; answers the number of nodes and a checksum that keeps the reads from being dropped.
size_t walk(const std::string& bytes, size_t& checksum)
{
    auto reader = xml2::create_xml_reader();
    reader->openBuffer(bytes.data(), bytes.size(), {});
    size_t nodes = 0;
    while (reader->next()) {
        ++nodes;
        switch (reader->nodeType()) {
        case xml2::XmlNodeType::StartElement:
            checksum += reader->localName().size();
            for (uint32_t i = 0; i < reader->attributeCount(); ++i) checksum += reader->attributeValue(i).size();
            break;
        case xml2::XmlNodeType::Text: checksum += reader->value().size(); break;
        default: break;
        }
    }
    return nodes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: xml_reader_bench FILE [WALKS]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "xml_reader_bench: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int walks = argc > 2 ? std::atoi(argv[2]) : 5;
    try {
        double best = 0;
        size_t nodes = 0;
        size_t checksum = 0;
        for (int i = 0; i < walks; ++i) {
            auto start = std::chrono::steady_clock::now();
            nodes = walk(bytes, checksum);
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (i == 0 || seconds < best) best = seconds;
        }
        std::printf("velkor XmlReader: %.1f MB/s (%.1f MB, %zu nodes, best of %d walks, checksum %zu)\n",
                    bytes.size() / best / 1e6, bytes.size() / 1e6, nodes, walks, checksum);
    } catch (const core::Exception& e) {
        std::fprintf(stderr, "xml_reader_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}

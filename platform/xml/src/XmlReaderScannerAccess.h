#pragma once
// What reading the content of an element in pieces needs of the readers of create_xml_reader:
// their scanner, where they stand, and readers of their kind over other node sources.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Com.h"
#include "XmlNodeSource.h"
#include "XmlScanner.h"
#include "xml2/XmlReader.h"

namespace xml2 {

// The settings a reader reads with, for the readers of the pieces of its input.
struct XmlReadingOptions {
    std::u16string documentName;
    uint64_t valueLimit = kMaxXmlValueSize;
    bool ignoreComments = true;
    bool ignoreProcessingInstructions = true;
    bool allowDocumentType = false;
    bool whitespaceDelivered = true;
};

struct IXmlReaderScannerAccess : IUnknown {
    static constexpr GUID iid = core::guid("{3B7E21C4-58A9-4D06-9F1E-7C2A4B8D90E5}");
    // The scanner, when the reader reads a stream with it, stands on a start element and its input can still be
    // handed out; null otherwise.
    virtual XmlScanner* scannerOnStartElement() = 0;
    // The elements open at the current node: the current start element counts.
    virtual size_t depth() = 0;
    // Every node the scanner gave has been handed on, and the scanner stands at a cut.
    virtual bool atCut() = 0;
    virtual XmlReadingOptions readingOptions() = 0;

protected:
    ~IXmlReaderScannerAccess() = default;
};

// A reader of the nodes of that source.
core::ComPtr<IXmlReader> create_xml_reader(std::unique_ptr<XmlNodeSource> source, const XmlReadingOptions& options);

}  // namespace xml2

#pragma once
// What the reader of a Changes form asks of the document beyond its main interface and the parts
// it changes: the part of the document the form holds read into a scratch document of the
// document's class, dropped when the form does not read, or taken over.
#include "core/Com.h"
#include "model/zedo/ZedoElements.h"

namespace tabra {

class ColumnSet;
struct ITabraDocument;

namespace zedo {

class ChangesFormHost {
public:
    virtual ITabraDocument& changesDocument() = 0;
    // A scratch document read from the part at the reader, as ZedoDocumentReader::readScratch
    // reads one: it shares the document's default column set, whose fields defaultBefore holds
    // as they were before.
    virtual core::ComPtr<ITabraDocument> readChangesPart(::zedo::IZedoSerializer& serializer, xml2::IXmlReader& reader,
                                                         bool applyKey, bool allRows,
                                                         const ColumnSet& defaultBefore) = 0;
    // The scratch document let go, the default column set's fields put back.
    virtual void abandonChangesPart(ITabraDocument& part, const ColumnSet& defaultBefore) = 0;
    // The scratch document becomes the document's content.
    virtual void takeOverChangesPart(ITabraDocument& part) = 0;

protected:
    ~ChangesFormHost() = default;
};

}  // namespace zedo
}  // namespace tabra

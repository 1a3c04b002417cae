#pragma once
// What the host links ask of the document: the document the host's extension is aggregated into
// and attached to, the key its view is told of when the document closes, and the document's own
// release of what it holds, which closing runs while the view is still attached.
#include <string>

namespace tabra {

struct ITabraDocument;

class HostLinksHost {
public:
    // The document's main interface: the extension's outer object and the document its view shows.
    virtual ITabraDocument& hostLinksDocument() = 0;
    // The key of the document's print settings.
    virtual const std::u16string& closingPrintSettingsName() = 0;
    // The document closes its live ranges and empties its content.
    virtual void releaseContentOnClose() = 0;

protected:
    ~HostLinksHost() = default;
};

}  // namespace tabra

#pragma once
// The style source of a document: the class and the data of the object that carries the
// document's own style, the services registered to be handed on to it (IDocumentCopyTarget), and
// the file it was last written into when the style remap was rebuilt. The document owns one.
#include "core/Com.h"
#include "core/Guid.h"
#include "core/Stream.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

struct IDocumentText;

class StyleSource {
public:
    GUID& classId() noexcept { return classId_; }
    ByteString& data() noexcept { return data_; }
    ServiceRegistry& services() noexcept { return services_; }
    core::ComPtr<core::IByteStream> serializedFile() const { return serializedFile_; }

    // A new object of the style source class, handed the registered services and, when there is
    // data, reading it through the document's text interface, then written into a new serialized
    // file. Nothing happens for the null class or when the process cannot make the object.
    void serialize(IDocumentText& document);

private:
    GUID classId_{};
    ByteString data_;
    ServiceRegistry services_;
    core::ComPtr<core::IByteStream> serializedFile_;
};

}  // namespace tabra

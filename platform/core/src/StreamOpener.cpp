// The stream opener: the input of the platform XML reader is the byte stream itself.
#include "FileCreators.h"
#include "core/Exception.h"
#include "core/FileSystem.h"

namespace core {
namespace {

// Gives a reader its byte stream from either an object that already is one or a URL.
class StreamOpener : public ObjectRoot, public IStreamOpener {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IStreamOpener>(this, iid); }

    // The result is the stream of the object passed in, not a copy, and it is not rewound here:
    // reading goes on from its current position. An object without IByteStream raises
    // IllegalArgumentException.
    ComPtr<IByteStream> makeInput(IUnknown* streamOrFile) override
    {
        ComPtr<IByteStream> stream = query<IByteStream>(streamOrFile);
        if (!stream)
            throw IllegalArgumentException(u"streamOrFile", u"core", u"StreamOpener", u"the object is no byte stream");
        return stream;
    }

    // Each call makes its own file system object and opens the URL with read access and read
    // sharing.
    ComPtr<IByteStream> openInput(const URL& url) override
    {
        return create_file_system()->open(url, kOpenRead | kOpenShareRead);
    }
};

}  // namespace

HRESULT create_stream_opener_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return creator_plain_only<StreamOpener>(outer, iid, out);
}

}  // namespace core

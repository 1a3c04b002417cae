// The package reader: one part of a ZIP package as a memory stream.
#include "ZipCreators.h"
#include "core/String.h"
#include "ext/Zip.h"

namespace ext {
namespace {

class PackageReader : public core::ObjectRoot, public IPackageReader {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IPackageReader>(this, iid); }

    void open(core::IByteStream* stream) override
    {
        reader_ = create_zip_reader();
        reader_->open(stream, {});
    }

    core::ComPtr<core::IByteStream> openPart(std::u16string_view partName) override
    {
        if (!reader_) throw ZIP64Exception(u"ZIP: no package is open");
        // One leading slash is dropped because package part names start with one and ZIP entry
        // names do not: "/word/document.xml" is looked up as "word/document.xml".
        if (!partName.empty() && partName.front() == u'/') partName.remove_prefix(1);
        for (size_t i = 0, n = reader_->entryCount(); i < n; ++i) {
            ZipEntryInfo info = reader_->entry(i);
            // Case is ignored, so "Word/Document.xml" finds the same part. The first match in
            // index order wins, and folder entries never match.
            if (!info.folder && core::equals_nocase(info.name, partName))
                return core::create_memory_stream(reader_->readEntry(i));
        }
        // A missing part is answered with null, not an exception, so the caller must test the
        // result.
        return nullptr;
    }

private:
    core::ComPtr<IZipReader> reader_;
};

}  // namespace

HRESULT create_package_reader_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_only<PackageReader>(outer, iid, out);
}

core::ComPtr<IPackageReader> create_package_reader()
{
    core::ComPtr<IPackageReader> reader;
    // The creator is noexcept and reports by HRESULT; callers of this function get an exception
    // instead.
    if (failed(create_package_reader_object(nullptr, IPackageReader::iid, reader.putVoid())))
        throw ZIP64Exception(u"ZIP: cannot create a package reader");
    return reader;
}

}  // namespace ext

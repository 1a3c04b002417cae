#include "model/pool/StyleSource.h"

#include <utility>
#include <vector>

#include "core/ListStream.h"
#include "model/interface/IDocumentCopyTarget.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IListStreamPersist.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void StyleSource::serialize(IDocumentText& document)
{
    if (classId_ == core::kUUIDNull) return;
    const core::ComPtr<IUnknown> source = createByIds(classId_, IUnknown::iid);
    if (!source) return;
    if (const core::ComPtr<IDocumentCopyTarget> target = core::query<IDocumentCopyTarget>(source))
        for (const auto& [key, service] : services_) target->registerService(service.get(), key);
    core::ComPtr<core::IByteStream> file = core::create_memory_stream();
    core::ListOutStream writer;
    // The source reads its data through the document's text interface; without data it keeps
    // the state it was created with.
    if (!data_.empty()) document.readFileVariant2(source.get(), data_);
    if (const core::ComPtr<IListStreamPersist> persist = core::query<IListStreamPersist>(source))
        persist->persistSave(writer, false);
    const std::vector<uint8_t>& bytes = writer.data();
    if (!bytes.empty()) file->write(bytes.data(), bytes.size());
    // Readers of the file start at its beginning.
    file->seek(0, core::SeekOrigin::Begin);
    serializedFile_ = std::move(file);
}

}  // namespace tabra

/*
 * Declares the COM class behind IDocumentWriter. A caller gets an instance through creator under
 * the interface it asks for, and further interface queries end in findInterface. The operations
 * share no fields, so they can be called in any order, and what one call prepares is gone when it
 * returns.
 */
#pragma once
// The document writer class: nothing but its reference count; made plain or aggregated.
#include "core/Com.h"
#include "persistence/save/IDocumentWriter.h"

namespace tabra {

class DocumentWriter : public core::ObjectRoot, public IDocumentWriter {
public:
    static constexpr GUID kClassId = core::guid("{56CD8BA5-270A-4E48-A80C-252659AD16CF}");
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    // Only the interfaces listed here are looked up, so a further base interface has to be added
    // to this list as well.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDocumentWriter>(this, iid); }

    std::u16string& getHtmlText(std::u16string& out, ITabraDocument* document, const GUID* pictureProviderId,
                                IPictureUrlProvider* pictureUrlProvider) override;
    core::ComPtr<core::IFile>& getPdfStream(core::ComPtr<core::IFile>& out, ITabraDocument* document, int64_t reserved1,
                                            int64_t reserved2, bool printWithDialog) override;
    void getDrawingPictures(std::vector<DrawingPictureEntry>& out, ITabraDocument* document, uint64_t linkOption,
                            const std::vector<PictureSize>& sizes) override;
    void saveAs(ITabraDocument* document, core::IFile* output, int32_t fileType, IUnknown* attachments) override;
    void showGroupLevel(ITabraDocument* document, int32_t level, bool rows) override;
};

}  // namespace tabra

#pragma once
// The PDF export's painter of appearances: a picture, or a spreadsheet document painted as one
// page of its own size, as the content of a form object in a PDF file being updated, with the
// objects that content names written after the file's last object (IPdfAppearancePainter).
#include "model/interface/IPdfAppearancePainter.h"

namespace tabra {

class PdfAppearancePainter : public core::ObjectRoot, public IPdfAppearancePainter {
public:
    static constexpr GUID kClassId = kPdfAppearancePainterClassId;

    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IPdfAppearancePainter>(this, iid); }

    bool paintPicture(core::IByteStream* stream, PdfAppearanceObjects& numbering, IUnknown* picture, core::Size naturalSize,
                      bool transparencyAllowed, PdfAppearanceContent& out) override;
    bool paintDocument(core::IByteStream* stream, PdfAppearanceObjects& numbering, ITabraDocument* document,
                       ITabraLayouter* layouter, core::Size naturalSize, int32_t pdfaPart, const std::u16string& prefix,
                       PdfAppearanceContent& out) override;
};

}  // namespace tabra

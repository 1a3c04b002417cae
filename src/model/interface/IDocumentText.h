#pragma once
// The document's text interface: texts of records and multilingual strings in the document's
// current language, the file entries, final construction and closing, and the views made for
// measuring. The document answers it first of all its interfaces.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "model/interface/IResourceVisitors.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

struct IDocumentText : IUnknown {
    static constexpr GUID iid = core::guid("{56682FF7-0970-49BA-8D0B-B4129F7E98F5}");

    // Texts in the document's language.
    virtual std::u16string& getText(std::u16string& out, const ContentRecord& record) = 0;
    virtual std::u16string& getLocalText(std::u16string& out, const core::LocalWString& text) = 0;
    virtual std::u16string& getFormattedText(std::u16string& out, const core::FormattedString& text) = 0;
    virtual std::u16string& getTextThroughFormatted(std::u16string& out, const ContentRecord& record) = 0;
    virtual void setCurrentLanguage(std::u16string_view language) = 0;
    virtual std::u16string& getSettingsCurrentLanguage(std::u16string& out) = 0;
    virtual void setRecordText(ContentRecord& record, std::u16string_view text) = 0;
    virtual void setLocalText(core::LocalWString& target, std::u16string_view text) = 0;
    virtual void setFormattedText(core::FormattedString& target, std::u16string_view text) = 0;
    virtual void replaceFormattedText(ContentRecord& record, std::u16string_view markup) = 0;
    virtual void normalizeFormattedText(core::FormattedString& text) = 0;
    virtual void encodeFormattedText(std::u16string& text) = 0;

    // The pooled resources of the kinds, nested documents first (IResourceVisitable.h): converted
    // in place, or visited without a change. An empty list of kinds does nothing.
    virtual void convertResources(IUnknown* visitor, const ResourceKinds& kinds) = 0;
    virtual void visitResources(IUnknown* visitor, const ResourceKinds& kinds) = 0;

    // File entries.
    virtual void readFileVariant(core::IByteStream* stream) = 0;
    virtual void readFileVariant2(IUnknown* object, const ByteString& styleSourceData) = 0;
    virtual void readFile(core::IByteStream* stream, uint32_t mode, uint32_t type) = 0;
    virtual void writeFile(core::IByteStream* stream, uint32_t type, IUnknown* attachments) = 0;

    // Final construction, once after construction and before the first query; 0 on success.
    virtual HRESULT connectProcessService() = 0;
    // Closing, once before the document is destroyed: releases the content and the extension.
    virtual void notifyListenersClosing() = 0;

    // The column set with the identifier, else the default column set.
    virtual core::ComPtr<ColumnSet> getColumnSetByIdOrDefault(const GUID& id) = 0;
    virtual std::u16string& getCellText(std::u16string& out, const ContentRecord& record) = 0;
    virtual void importDrawingFromDocument(ITabraDocument* source, DrawingItem* drawing, bool rekey, uint64_t mask) = 0;
    virtual bool updatePageExtentImpl(IPaginator* paginator) = 0;

    // A measuring view of a document, made once and kept until released.
    virtual core::ComPtr<IPaginator> createView(ITabraDocument* document) = 0;
    virtual void releaseView() = 0;

protected:
    ~IDocumentText() = default;
};

}  // namespace tabra

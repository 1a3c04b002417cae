#pragma once
// The CSS (HTML 4) exporter, made by class identifier, and the HTML 5 exporter, whose operations
// of the same names behave alike. A stream output gets UTF-8 with a three-byte signature; a URL
// output a UTF-8 file with Windows line separators. Pictures go beside the output as
// "image%03i.<ext>", numbered from the image counter.
#include <array>
#include <cstdint>
#include <string>

#include "core/Com.h"
#include "core/Stream.h"
#include "core/Url.h"
#include "model/interface/ExportDocuments.h"

namespace tabra {

// The 16 bytes of options that the callers of the CSS exporter pass through unchanged.
using HtmlOptionBlock = std::array<uint8_t, 16>;

inline constexpr GUID kHtmlCssExporterClassId = core::guid("{4E2EBF17-0252-4D66-B1E1-96B45B2FA93C}");
inline constexpr GUID kHtml5ExporterClassId = core::guid("{D72571B8-50B6-4103-B4ED-BCFA3E01589B}");

struct IHtmlExporter : IUnknown {
    static constexpr GUID iid = core::guid("{0CBCEE57-4F99-4740-81D3-4D0F82E21B7E}");

    // Writes the document given to the output; the savers pass 0.
    virtual void writeDocument(int32_t flags) = 0;
    virtual void setOutputStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream, bool flag1,
                                 bool flag2) = 0;
    virtual void setOutputPath(ITabraDocument* document, ITabraLayouter* layouter, const std::u16string& path, bool flag1,
                               bool flag2) = 0;
    virtual void setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url, bool flag1,
                              bool flag2) = 0;
    virtual void setMode(int32_t mode) = 0;
    virtual void setOptionBlock(const HtmlOptionBlock* block) = 0;
    virtual void setOptionValue(uint64_t value) = 0;
    // No line feed between tags: the whole document comes as one line.
    virtual void setSingleLine(bool singleLine) = 0;
    virtual void setAuxiliaryFlag(bool flag) = 0;
    // The output's file name and folder, for the pictures written beside it.
    virtual void setFileName(const std::u16string& name) = 0;
    virtual void setFolderPath(const std::u16string& path) = 0;
    virtual void setImageCounter(int32_t next) = 0;
    virtual int32_t getImageCounter() = 0;
    virtual void setBlackAndWhite(bool blackAndWhite) = 0;

protected:
    ~IHtmlExporter() = default;
};

struct IHtml5Exporter : IUnknown {
    static constexpr GUID iid = core::guid("{53C03249-3F51-4678-AAB0-18B4D3360E71}");

    virtual void writeDocument(int32_t flags) = 0;
    virtual void setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url, bool flag1,
                              bool flag2) = 0;
    virtual void setSingleLine(bool singleLine) = 0;
    virtual void setFileName(const std::u16string& name) = 0;
    virtual void setFolderPath(const std::u16string& path) = 0;
    virtual void setImageCounter(int32_t next) = 0;
    virtual int32_t getImageCounter() = 0;

protected:
    ~IHtml5Exporter() = default;
};

}  // namespace tabra

#pragma once
// How the model reaches the platform: singleton services and new objects, all through the process
// object the host handed over (core::current_process()). Without a process every getter and
// creator answers null; a class that is not registered or refuses the interface gives null too.
//
// Service getters add no reference: the process keeps its services alive. Creators give one
// reference to the caller. A creator that answers IUnknown holds the interface named beside it;
// callers query the type they need.
#include <cstdint>

#include "core/Com.h"
#include "core/DesignSettings.h"
#include "core/Environment.h"
#include "core/FileSystem.h"
#include "core/Graphics.h"
#include "core/Process.h"
#include "core/Stream.h"
#include "core/TempFiles.h"
#include "core/TraceLog.h"
#include "image/PictureService.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraLayouter.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"

namespace tabra {

// Services without an interface declaration of the platform yet.
inline constexpr GUID kWebResourceServiceId = core::guid("{F54716C7-0299-4030-ACE3-CBD479388EF4}");
inline constexpr GUID kEmbeddedObjectServiceId = core::guid("{04780AE5-5CAA-469F-B80C-097156A7E6EA}");

// Classes and interfaces reached by identifier that no interface header declares: the
// component's own and the platform's. The others are declared beside their interfaces
// (model/interface, model/sheet/ColumnSet.h, the platform's headers).
inline constexpr GUID kDrawingRendererClassId = core::guid("{35E7A3DF-AAD9-4CA7-A6C9-D92837599A78}");
inline constexpr GUID kDrawingRendererIid = core::guid("{EDE2FC94-6CDE-4FFD-850F-DE649999719B}");
inline constexpr GUID kPictureValueClassId = core::guid("{85D76168-7B84-4321-89CC-E04A68E81047}");
inline constexpr GUID kPictureHolderClassId = core::guid("{DF7BC997-9FC9-46E9-8E36-BE239E81A525}");
inline constexpr GUID kPictureHolderIid = core::guid("{EE456F5D-06C3-402F-8A31-E4C39812F47F}");
inline constexpr GUID kExtensionObjectIid = core::guid("{DD361B53-8801-4D9C-B4D0-F5DEA6835400}");
inline constexpr GUID kTabraDocumentClassId = core::guid("{CBAF4B14-094D-4EAD-9527-3B6DE93E98EA}");
inline constexpr GUID kMeasureSourceClassId = core::guid("{9AF9F81E-7D2C-4224-971D-71A20D4E0D29}");
inline constexpr GUID kMeasureSourceIid = core::guid("{31657E84-1363-4B5A-ADD2-0A76772D4FE8}");

// ---- Through the current process ----------------------------------------------------------

// The process's service of the identifier as T, or null.
template <class T = IUnknown>
T* serviceById(const GUID& serviceId)
{
    core::ZOKA_Process* process = core::current_process();
    return process ? process->getService<T>(serviceId) : nullptr;
}

// A new object of the class holding the interface, as T, or null.
template <class T = IUnknown>
core::ComPtr<T> createByIds(const GUID& classId, const GUID& interfaceId)
{
    core::ComPtr<T> result;
    if (core::ZOKA_Process* process = core::current_process())
        process->createObject(classId, interfaceId, result.putVoid());  // leaves null on failure
    return result;
}

// ---- Services ------------------------------------------------------------------------------

// The platform environment: compatibility version, client side, interface variant.
core::IPlatformEnvironment* getPlatformEnvironment();
// The platform environment's compatibility version; 0 without a platform environment.
int32_t getCompatibilityVersion();
core::IFileSystem* getFileSystemService();
core::IPictureService* getPictureService();
// The base URL of web-client resources.
IUnknown* getWebResourceService();
// Answers IEmbeddedObjectService (layout/render/IEmbeddedObjectService.h).
IUnknown* getEmbeddedObjectService();
core::ITempFileService* getTempFileService();
// The current design (style) alias and the host's design settings.
core::IDesignSettings* getDesignService();
core::ITraceLog* getTraceLog();

// ---- New objects ---------------------------------------------------------------------------

core::ComPtr<core::IGraphicsFactory> createGraphicsFactory();
// Answers IStaticFunctions.
core::ComPtr<IUnknown> createStaticFunctionsService();
// Answers kDrawingRendererIid.
core::ComPtr<IUnknown> createDrawingRenderer();
// Answers IDrawingItem.
core::ComPtr<IUnknown> createEmbeddedTableItem();
// A byte stream of the given class, such as core::kMemoryFileClassId.
core::ComPtr<core::IByteStream> createPlatformStream(const GUID& classId);
// Answers core::IPictureValue.
core::ComPtr<IUnknown> createPictureValueObject();
// Answers kPictureHolderIid.
core::ComPtr<IUnknown> createPictureHolder();
// An object of a class registered under the document-extension category; answers
// kExtensionObjectIid.
core::ComPtr<IUnknown> createExtensionObject(const GUID& classId);
core::ComPtr<xml2::IXmlWriterObject> createXmlWriterObject();
core::ComPtr<xml2::IXmlWriter> createXmlWriter();
core::ComPtr<xml2::IXmlWriterFactory> getXmlWriterFactory();
// Answers ext::IZipPacker.
core::ComPtr<IUnknown> createZipPacker();
// Answers ext::IZipReader.
core::ComPtr<IUnknown> createZipReader();
core::ComPtr<xml2::IXmlReader> createXmlReader();
core::ComPtr<core::IStreamOpener> createStreamOpener();
// A new empty document; answers ITabraDocument.
core::ComPtr<IUnknown> createTabraDocument();
// Null when the layout layer is not registered.
core::ComPtr<ITabraLayouter> createTabraLayouter();
core::ComPtr<IPaginator> createPaginator();
// Answers kMeasureSourceIid.
core::ComPtr<IUnknown> createMeasureSource();

// ---- Conveniences --------------------------------------------------------------------------

// A measuring graphics context (no surface) of a new graphics factory; null without one.
core::ComPtr<core::IGraphicsContext> createMeasureGraphics();

// The interface variants that select the enlarged presentation: exactly 8, 16 and 32.
constexpr bool isOneOf8_16_32(uint32_t value) noexcept { return value == 8 || value == 16 || value == 32; }

}  // namespace tabra

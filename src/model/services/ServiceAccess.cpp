/*
 * Binds the identifiers of platform services and classes to typed accessor functions. The getters
 * go through serviceById and return raw pointers that the caller must not release; the creators go
 * through createByIds and return an owning pointer to a new object. Nothing is cached here, so a
 * call made before the process exists gives null and a later one can still succeed. Every result
 * needs a null check before use.
 */
#include "model/services/ServiceAccess.h"

#include "core/PictureValue.h"
#include "ext/Zip.h"
#include "model/interface/IDrawingItem.h"
#include "model/interface/IStaticFunctions.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

// For interfaces that carry their own iid: the interface requested and the pointer type returned
// both come from T, so they cannot disagree.
template <class T>
core::ComPtr<T> createTyped(const GUID& classId)
{
    return createByIds<T>(classId, T::iid);
}

}  // namespace

core::IPlatformEnvironment* getPlatformEnvironment()
{
    return serviceById<core::IPlatformEnvironment>(core::kPlatformEnvironmentServiceId);
}
int32_t getCompatibilityVersion()
{
    core::IPlatformEnvironment* environment = getPlatformEnvironment();
    // A result of 0 can mean either that there is no environment or that the environment reports
    // 0.
    return environment ? environment->getCompatibilityVersion() : 0;
}
core::IFileSystem* getFileSystemService() { return serviceById<core::IFileSystem>(core::kFileSystemServiceId); }
core::IPictureService* getPictureService() { return serviceById<core::IPictureService>(core::kPictureServiceId); }
IUnknown* getWebResourceService() { return serviceById(kWebResourceServiceId); }
IUnknown* getEmbeddedObjectService() { return serviceById(kEmbeddedObjectServiceId); }
core::ITempFileService* getTempFileService() { return serviceById<core::ITempFileService>(core::kTempFileServiceId); }
core::IDesignSettings* getDesignService()
{
    return serviceById<core::IDesignSettings>(core::kDesignSettingsServiceId);
}
core::ITraceLog* getTraceLog() { return serviceById<core::ITraceLog>(core::kTraceLogServiceId); }

core::ComPtr<core::IGraphicsFactory> createGraphicsFactory()
{
    return createTyped<core::IGraphicsFactory>(core::kGraphicsFactoryClassId);
}
core::ComPtr<IUnknown> createStaticFunctionsService()
{
    // The object is requested as IStaticFunctions but returned as IUnknown, so callers query it
    // before use; the other creators returning IUnknown follow the same pattern.
    return createByIds(kStaticFunctionsServiceClassId, IStaticFunctions::iid);
}
core::ComPtr<IUnknown> createDrawingRenderer() { return createByIds(kDrawingRendererClassId, kDrawingRendererIid); }
core::ComPtr<IUnknown> createEmbeddedTableItem()
{
    return createByIds(kDrawingItemClassId, IDrawingItem::iid);
}
core::ComPtr<core::IByteStream> createPlatformStream(const GUID& classId)
{
    // The caller picks the class while the interface stays IByteStream; a class without that
    // interface gives null.
    return createTyped<core::IByteStream>(classId);
}
core::ComPtr<IUnknown> createPictureValueObject() { return createByIds(kPictureValueClassId, core::IPictureValue::iid); }
core::ComPtr<IUnknown> createPictureHolder() { return createByIds(kPictureHolderClassId, kPictureHolderIid); }
core::ComPtr<IUnknown> createExtensionObject(const GUID& classId) { return createByIds(classId, kExtensionObjectIid); }
core::ComPtr<xml2::IXmlWriterObject> createXmlWriterObject()
{
    return createTyped<xml2::IXmlWriterObject>(xml2::kXmlWriterClassId);
}
// Same class as createXmlWriterObject, requested by another interface. Each call makes its own
// object, so a writer from here is unrelated to one made there; to reach both interfaces of one
// writer, query it.
core::ComPtr<xml2::IXmlWriter> createXmlWriter() { return createTyped<xml2::IXmlWriter>(xml2::kXmlWriterClassId); }
core::ComPtr<xml2::IXmlWriterFactory> getXmlWriterFactory()
{
    // Despite the get in its name this creates a new factory at each call, and the caller owns the
    // reference.
    return createTyped<xml2::IXmlWriterFactory>(xml2::kXmlWriterFactoryClassId);
}
core::ComPtr<IUnknown> createZipPacker() { return createByIds(ext::kZipPackerClassId, ext::IZipPacker::iid); }
core::ComPtr<IUnknown> createZipReader() { return createByIds(ext::kZipReaderClassId, ext::IZipReader::iid); }
core::ComPtr<xml2::IXmlReader> createXmlReader() { return createTyped<xml2::IXmlReader>(xml2::kXmlReaderClassId); }
core::ComPtr<core::IStreamOpener> createStreamOpener()
{
    return createTyped<core::IStreamOpener>(core::kStreamOpenerClassId);
}
core::ComPtr<IUnknown> createTabraDocument() { return createByIds(kTabraDocumentClassId, ITabraDocument::iid); }
core::ComPtr<ITabraLayouter> createTabraLayouter() { return createTyped<ITabraLayouter>(kTabraLayouterClassId); }
core::ComPtr<IPaginator> createPaginator() { return createTyped<IPaginator>(kPaginatorClassId); }
core::ComPtr<IUnknown> createMeasureSource() { return createByIds(kMeasureSourceClassId, kMeasureSourceIid); }

core::ComPtr<core::IGraphicsContext> createMeasureGraphics()
{
    core::ComPtr<core::IGraphicsFactory> factory = createGraphicsFactory();
    // The factory is held just for this call; the caller receives the context alone.
    if (!factory) return nullptr;
    return factory->createMeasuringContext();
}

}  // namespace tabra

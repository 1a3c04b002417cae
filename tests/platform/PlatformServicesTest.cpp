// The registration of the whole platform reaches every layer.
#include "services/PlatformServices.h"

#include <gtest/gtest.h>

#include "core/DesignSettings.h"
#include "core/FileSystem.h"
#include "core/Graphics.h"
#include "core/PictureContext.h"
#include "core/Process.h"
#include "ext/Zip.h"
#include "services/EqualityComparer.h"
#include "services/PictureCollection.h"
#include "image/PictureService.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"

namespace {

TEST(PlatformServices, RegistersTheServicesAndClassesOfEveryLayer)
{
    // The registration has to run before the first lookup, because it is what makes the process
    // know any of the classes and services asked for below.
    core::ZOKA_Process process;
    services::register_platform_services(process);
    // A service comes back as a plain pointer, so it is compared with null. The created objects
    // are owning pointers that live only until the end of their own statement.
    EXPECT_NE(process.getService<core::IFileSystem>(), nullptr);
    EXPECT_TRUE(process.createObject<core::IGraphicsFactory>(core::kGraphicsFactoryClassId));
    EXPECT_TRUE(process.createObject<core::IPictureContext>(core::kPictureContextClassId));
    EXPECT_TRUE(process.createObject<xml2::IXmlReader>(xml2::kXmlReaderClassId));
    EXPECT_TRUE(process.createObject<xml2::IXmlWriter>(xml2::kXmlWriterClassId));
    EXPECT_TRUE(process.createObject<ext::IZipReader>(ext::kZipReaderClassId));
    EXPECT_TRUE(process.createObject<ext::IPackageReader>(ext::kPackageReaderClassId));
    EXPECT_TRUE(process.createObject<ext::IZipPacker>(ext::kZipPackerClassId));
    // This service is asked for by a separate identifier instead of by its interface type alone.
    EXPECT_NE(process.getService<core::IPictureService>(core::kPictureServiceId), nullptr);
    EXPECT_TRUE(process.createObject<services::IEqualityComparer>(services::kEqualityComparerClassId));
    EXPECT_TRUE(process.createObject<services::IPictureCollection>(services::kPictureCollectionClassId));
    EXPECT_NE(process.getService<core::IDesignSettings>(), nullptr);
    // No created object is still held at this point, so the shutdown meets only what the process
    // itself keeps.
    process.shutdown();
}

}  // namespace

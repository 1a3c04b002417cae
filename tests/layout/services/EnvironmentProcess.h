#pragma once
// A process for the component services tests, current for the fixture's lifetime: the platform's
// file, picture, XML and core services, its picture collections, a settings storage in a private folder, and the component
// services class registered as the process service it is in the component.
#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "core/FileServices.h"
#include "core/Process.h"
#include "core/SettingsStorage.h"
#include "core/TempFiles.h"
#include "image/ImageServices.h"
#include "services/PictureCollection.h"
#include "layout/services/TabraEnvironment.h"
#include "xml2/XmlServices.h"

namespace tabra::test {

class EnvironmentProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = core::current_process();
        core::set_current_process(&process);
        core::register_core_services(process);
        core::register_file_services(process);
        image::register_image_services(process);
        xml2::register_xml_services(process);
        services::register_picture_collection(process);
        process.registerService(core::kSettingsStorageServiceId, core::create_settings_storage(storeFolder.path()).get());
        process.registerClass({.clsid = TabraEnvironment::kClassId,
                               .creator = &TabraEnvironment::creator,
                               .sharingKind = static_cast<uint64_t>(core::SharingKind::Service),
                               .serviceId = IComponentServices::iid});
        environment = getTabraEnvironment();
        ASSERT_NE(environment, nullptr);
    }
    void TearDown() override
    {
        process.shutdown();
        core::set_current_process(previous_);
    }

    core::TempFolder storeFolder;
    core::ZOKA_Process process;
    IComponentServices* environment = nullptr;

private:
    core::ZOKA_Process* previous_ = nullptr;
};

}  // namespace tabra::test

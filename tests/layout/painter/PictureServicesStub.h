#pragma once
// Component services for painter tests whose pictures all become images of one size (or all
// fail), and the image they give.
#include <gtest/gtest.h>

#include <vector>

#include "core/Process.h"

#include "image/PictureImage.h"
#include "model/ComponentServicesStub.h"

namespace tabra::test {

class FakeImage : public core::ObjectRoot, public image::IPictureImage {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<image::IPictureImage>(this, iid); }
    image::PictureFormat format() override { return {}; }
    core::Size size() override { return natural; }
    const uint8_t* pixels() override { return nullptr; }
    bool hasAlpha() override { return false; }
    const std::vector<uint8_t>& bytes() override { return bytes_; }
    bool isErrorImage() override { return error; }

    core::Size natural{10, 10};
    bool error = false;

private:
    std::vector<uint8_t> bytes_;
};

inline core::ComPtr<FakeImage> fakeImage(core::Size size, bool error = false)
{
    image::IPictureImage* raw = nullptr;
    EXPECT_EQ(core::create_plain<FakeImage>(image::IPictureImage::iid, reinterpret_cast<void**>(&raw)), S_OK);
    core::ComPtr<image::IPictureImage> held = core::ComPtr<image::IPictureImage>::adopt(raw);
    auto* image = static_cast<FakeImage*>(raw);
    image->natural = size;
    image->error = error;
    return core::ComPtr<FakeImage>(image);
}

// Component services whose pictures all become images (or all fail).
class PictureServices : public ComponentServicesStub {
public:
    core::ComPtr<image::IPictureImage> getPictureImage(const core::Y4Picture&, core::IPictureContext*, bool) override
    {
        return fakeImage({10, 10}, failing);
    }
    bool failing = false;
};

// Registers new picture services as the process's component services; answers them, held.
inline core::ComPtr<IComponentServices> registerPictureServices(core::ZOKA_Process& process, PictureServices*& out)
{
    IComponentServices* raw = nullptr;
    EXPECT_EQ(core::create_plain<PictureServices>(IComponentServices::iid, reinterpret_cast<void**>(&raw)), S_OK);
    core::ComPtr<IComponentServices> services = core::ComPtr<IComponentServices>::adopt(raw);
    out = static_cast<PictureServices*>(raw);
    EXPECT_TRUE(process.registerService(IComponentServices::iid, services.get()));
    return services;
}

}  // namespace tabra::test

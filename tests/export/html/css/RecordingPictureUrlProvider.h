#pragma once
// A picture URL provider that answers one fixed text and keeps the pictures it was asked about,
// with the provider identifiers they came with.
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/PictureValue.h"
#include "model/interface/IPictureUrlProvider.h"

namespace tabra::test {

struct RecordingPictureUrlProvider final : IPictureUrlProvider {
    explicit RecordingPictureUrlProvider(std::u16string given) : answer(std::move(given)) {}

    HRESULT QueryInterface(const IID&, void** out) override
    {
        if (out) *out = nullptr;
        return E_NOINTERFACE;
    }
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
    std::u16string pictureUrl(core::IValue& value, const GUID& providerId) override
    {
        const core::ComPtr<core::IPictureValue> picture = core::query<core::IPictureValue>(&value);
        pictures.push_back(picture ? picture->getPicture() : core::Y4Picture());
        providerIds.push_back(providerId);
        return answer;
    }

    std::u16string answer;
    std::vector<core::Y4Picture> pictures;
    std::vector<GUID> providerIds;
};

}  // namespace tabra::test

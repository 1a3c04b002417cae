#pragma once
// The file as it will be once an update built in memory joins it: the file's bytes up to its
// size, then the update's. Read-only; what signs an update before it is appended reads it.
#include <cstdint>

#include "core/Com.h"
#include "core/Stream.h"

namespace tabra {

class PDFUpdatedFileView : public core::ObjectRoot, public core::IByteStream {
public:
    // update's positions begin at fileSize (PDFUpdateBuffer).
    static core::ComPtr<core::IByteStream> create(core::IByteStream* file, uint64_t fileSize, core::IByteStream* update);

    PDFUpdatedFileView(core::IByteStream* file, uint64_t fileSize, core::IByteStream* update) noexcept
        : file_(file), fileSize_(fileSize), update_(update)
    {
    }

    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }

    size_t read(void* buffer, size_t size) override;
    // Refused with IOException.
    size_t write(const void* data, size_t size) override;
    uint64_t seek(int64_t offset, core::SeekOrigin origin) override;
    uint64_t size() override { return update_->size(); }
    void flush() override {}
    void close() override {}

private:
    core::ComPtr<core::IByteStream> file_;
    uint64_t fileSize_;
    core::ComPtr<core::IByteStream> update_;
    uint64_t position_ = 0;
};

}  // namespace tabra

#pragma once
// An object sink that keeps what the font writer gives it: each object's number, type, entries
// and stream data (uncompressed), numbered as the file's writer numbers them.
#include <map>
#include <string>
#include <vector>

#include "pdf/PdfObjectSink.h"

namespace tabra::pdf::test {

struct RecordedObject {
    std::string type;  // empty for a stream
    std::string entries;
    std::vector<uint8_t> data;
    bool stream = false;
};

class RecordingObjectSink : public PdfObjectSink {
public:
    explicit RecordingObjectSink(int32_t firstNumber = 1) : next_(firstNumber) {}

    int32_t nextObjectNumber() const override { return next_; }
    std::string nextSubsetTag() override
    {
        std::string tag = "HPDFA" + std::string(1, static_cast<char>('A' + tags_++));
        return tag;
    }
    int32_t writeDictionary(std::string_view type, std::string_view entries) override
    {
        objects[next_] = {std::string(type), std::string(entries), {}, false};
        return next_++;
    }
    int32_t writeStream(std::string_view entries, std::span<const uint8_t> data) override
    {
        objects[next_] = {"", std::string(entries), {data.begin(), data.end()}, true};
        const int32_t number = next_;
        next_ += 2;  // the stream and its length
        return number;
    }

    std::map<int32_t, RecordedObject> objects;

private:
    int32_t next_;
    int tags_ = 0;
};

}  // namespace tabra::pdf::test

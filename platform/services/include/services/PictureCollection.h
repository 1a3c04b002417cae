#pragma once
// Picture collections: a ZIP archive (a picture of format image::kZipPicture) whose entry
// "<index>.png" is the picture of that index; every picture of a collection has the same size. The
// collection's image lays the pictures side by side in index order, picture n at x = n × width
// (positions of indexes the archive lacks stay transparent).
//
// A picture collection object stands for one picture of a collection: it answers
// image::IPictureImage with the collection's image and IPictureCollection with the picture's part
// of it.
#include <cstdint>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Process.h"
#include "image/PictureImage.h"

namespace services {

inline constexpr GUID kPictureCollectionClassId = core::guid("{36ABA6D1-DA61-11D4-84C5-008048DA06DF}");

// Indexes of a collection are below this; archive entries of other names are not pictures of it.
inline constexpr int32_t kMaxCollectionPictures = 1024;

struct IPictureCollection : IUnknown {
    static constexpr GUID iid = core::guid("{36ABA6D0-DA61-11D4-84C5-008048DA06DF}");

    // Makes the object stand for picture index of the collection that archive is the image of
    // (its bytes are the ZIP archive); pictures are counted from first (pass 0). False, the
    // object as it was, when the collection has no picture of that index. An archive that is no
    // picture collection, damaged or with pictures of different sizes raises
    // image::ImageException.
    virtual bool set(image::IPictureImage* archive, int32_t first, int32_t index) = 0;
    // The index of the picture the object stands for; -1 before a set.
    virtual int32_t index() = 0;
    // The positions of the collection's image: its highest index + 1.
    virtual int32_t count() = 0;
    // The picture's rectangle in the collection's image.
    virtual core::Rect part() = 0;

protected:
    ~IPictureCollection() = default;
};

// Registers the picture collection class in the process.
void register_picture_collection(core::ZOKA_Process& process);

}  // namespace services

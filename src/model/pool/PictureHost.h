#pragma once
// What the pictures of a document ask of the document beyond its main interface: change marking,
// the host's view that is told of pictures added and reset, and the text direction pictures are
// rendered in.
namespace tabra {

struct IAttachedView;
struct ITabraDocument;

class PictureHost {
public:
    // The document's main interface: remap mode, the background picture and the drawings, which
    // hand a new picture context on to their embedded objects.
    virtual ITabraDocument& pictureDocument() = 0;
    // The document changed (a plain change mark).
    virtual void markPicturesChanged() = 0;
    // The attached view as the host's full view, or null.
    virtual IAttachedView* pictureView() = 0;
    // The document's text runs from right to left.
    virtual bool isRightToLeft() = 0;

protected:
    ~PictureHost() = default;
};

}  // namespace tabra

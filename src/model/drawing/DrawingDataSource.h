#pragma once
// The data source of a drawing: the embedded object of an object drawing, held (counted) and
// linked to its change events, on which the drawing's document refreshes its views and marks
// itself changed. It is copied for another drawing, tells the scripting type and the chart it
// stands for by its class, and travels in the drawing's list-stream form with its class and state.
#include <cstdint>

#include "core/Com.h"
#include "core/ConnectionPoint.h"
#include "model/interface/FormatVersion.h"

namespace tabra {

class DrawingItem;
struct IStreamContext;

class DrawingDataSource {
public:
    // The owner's document is told of the object's changes.
    explicit DrawingDataSource(const DrawingItem& owner) noexcept;
    ~DrawingDataSource();
    DrawingDataSource(const DrawingDataSource&) = delete;
    DrawingDataSource& operator=(const DrawingDataSource&) = delete;

    // Stores the object (counted; none clears it) and links it to its change events when it has
    // a connection point for them, the link to the one before cut first.
    void set(IUnknown* object);
    const core::ComPtr<IUnknown>& object() const noexcept { return object_; }
    // Cuts the event link to the object.
    void unadviseEvents() noexcept;

    // A copy of the object for another drawing: a clone, or its list-stream state read back into a
    // new object of its class; an object that offers neither is shared.
    core::ComPtr<IUnknown> copy() const;
    // The scripting drawing type of the object's class (kChartScriptType to
    // kGeographicalSchemaScriptType); kObjectDrawing for any other class or none.
    uint32_t scriptType() const;
    // Whether the object offers the chart interface; the index its chart reports, -1 without one.
    bool offersChart() const;
    int32_t chartIndex() const;

    // The object's class (the null class without an object that saves a list-stream state) and,
    // after any other class, a list holding its state.
    void writeListStream(IStreamContext& context) const;
    // Reads that form: an object of a class the component creates from streams, which reads its
    // own state; none for the null class or a class the process does not make. Any other class
    // raises core::ListStreamException before an object is made.
    static core::ComPtr<IUnknown> readListStream(IStreamContext& context, const FormatVersion& version);

private:
    class Listener;

    const DrawingItem& owner_;
    core::ComPtr<IUnknown> object_;
    core::ComPtr<Listener> listener_;
    core::ComPtr<IConnectionPoint> point_;
    uint32_t cookie_ = 0;
};

}  // namespace tabra

/*
 * Keeps the exception classes in a linked list of tables, so that a class id read from a stream
 * can be turned into an object of its class. Constructing a link registers its table, and find()
 * searches the tables.
 */
#include "core/ExceptionClasses.h"

namespace core {

namespace {

// Constant-initialized, so links made at any point of static initialization find it ready.
const ExceptionClassLink* gFirstLink = nullptr;

constexpr ExceptionClass kCoreExceptionClasses[] = {
    exception_class<Exception>(),
    exception_class<ContextException>(),
    exception_class<FileException>(),
    exception_class<IOException>(),
    exception_class<IllegalArgumentException>(),
    exception_class<ListStreamException>(),
};
const ExceptionClassLink gCoreLink(kCoreExceptionClasses);

}  // namespace

ExceptionClassLink::ExceptionClassLink(std::span<const ExceptionClass> classes) noexcept
    : classes_(classes), next_(gFirstLink)
{
    // Links go in at the front, so for a class id listed twice find() returns the entry of the
    // link made last. The list holds the link's address, so the link and its table must outlive
    // every lookup.
    gFirstLink = this;
}

const ExceptionClass* ExceptionClassLink::find(const GUID& classId) noexcept
{
    for (const ExceptionClassLink* link = gFirstLink; link; link = link->next_)
        for (const ExceptionClass& entry : link->classes_)
            if (entry.classId == classId) return &entry;
    return nullptr;
}

}  // namespace core

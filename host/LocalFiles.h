#pragma once
// What the host finds wrong with a local path before it hands the path to the component, so that
// the message says which side failed and why, naming the path as it was given.
#include <string>

namespace host {

// Raises std::runtime_error "cannot read PATH: no such file" (or: it is a folder, it is not a
// regular file, the system's reason) unless path names a regular file that can be read.
void checkReadable(const std::string& path);

// Raises std::runtime_error "cannot write PATH: the folder DIR does not exist" (or: DIR is not a
// folder, it is a folder, it is not a regular file) when path cannot name a file to write.
void checkWritable(const std::string& path);

}  // namespace host

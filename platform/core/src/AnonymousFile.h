#pragma once
// An anonymous file of mode 0600 in the temporary folder ($TMPDIR, else /tmp), already unlinked:
// nothing of it remains once its descriptor is closed. Raises FileException when none can be made.
namespace core {

int anonymous_file();

}  // namespace core

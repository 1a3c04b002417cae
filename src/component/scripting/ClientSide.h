#pragma once
// Where the component runs. Every refusal of client-side use asks here, so that the source of the
// answer can change in one place.

namespace tabra {

// Whether the component runs on the client side; read anew on every call.
bool runsOnClient() noexcept;

}  // namespace tabra

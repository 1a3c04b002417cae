#pragma once
// Combining field hashes into one hash of a value.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace core {

inline void hash_combine(size_t& seed, size_t value) noexcept
{
    seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
}

template <class T>
inline void hash_field(size_t& seed, const T& field) noexcept
{
    hash_combine(seed, std::hash<T>{}(field));
}

}  // namespace core

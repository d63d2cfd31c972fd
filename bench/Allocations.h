#pragma once
// Heap allocations made through operator new since the benchmark binary started (the binary
// replaces the global operator new to count them), so a benchmark can report how many one
// steady frame makes.

#include <cstdint>

namespace bench {
std::uint64_t allocations();
}

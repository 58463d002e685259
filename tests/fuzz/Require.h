#pragma once
// A property every input must keep: a broken one stops the fuzzer with the input that broke it.
inline void Require(bool condition) {
    if (!condition) __builtin_trap();
}

#pragma once
// Measurements that need a process of their own (nothing made once per process is there
// yet): a benchmark registers a child run by name, and runs it as a fresh copy of this
// binary with runChild(); the child prints one number, which runChild() returns.

#include <functional>
#include <optional>
#include <string>

namespace bench {

// f returns the figure the child measured. Call before main runs (from a static).
bool registerChild(const std::string& name, std::function<double()> f);
// Runs the binary again as that child; nothing when it could not run or said nothing.
std::optional<double> runChild(const std::string& name);
// In main: when the arguments name a child, runs it, prints its figure and returns true.
bool runChildIfAsked(int argc, char** argv);

}  // namespace bench

// A counter raised for the life of a scope: a fatal error thrown through the scope (the way the
// tests end the process) still lowers it.
#pragma once

#include <atomic>
#include <cstdint>

class CountedScope {
 public:
  explicit CountedScope(std::atomic<int32_t>& counter) : counter_(counter), depth_(++counter) {}
  ~CountedScope() { --counter_; }
  CountedScope(const CountedScope&) = delete;
  CountedScope& operator=(const CountedScope&) = delete;

  // The counter's value just after this scope raised it.
  int32_t depth() const { return depth_; }

 private:
  std::atomic<int32_t>& counter_;
  int32_t depth_;
};

#pragma once
// KernelResult<T>: what every geometry-kernel operation returns, the value or why it refused.
// Bad input (an index out of range, a wrong array length, a size of zero or below, an output
// estimate past the budget of KernelLimits.h) comes back as a KernelError, never as a crash.
// KernelStatus is the form for operations that edit a mesh in place and return no value.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace morvane {

enum class KernelErrorCode {
  InvalidArgument,  // a size, count or tolerance out of its range, a missing input
  IndexOutOfRange,  // a triangle or vertex index that names no vertex
  LengthMismatch,   // arrays that should have one entry per vertex (or three per triangle) do not
  BudgetExceeded,   // the work or output would pass the limits of KernelLimits.h
  OperationFailed,  // the algorithm ran and could not complete (no boundary loop, no solution)
};

struct KernelError {
  KernelErrorCode code = KernelErrorCode::InvalidArgument;
  std::string message;
};

inline KernelError kernelError(KernelErrorCode code, std::string message) {
  return KernelError{code, std::move(message)};
}

template <class T>
class [[nodiscard]] KernelResult {
 public:
  KernelResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  KernelResult(KernelError error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & {
    assert(ok());
    return std::get<0>(state_);
  }
  const T& value() const& {
    assert(ok());
    return std::get<0>(state_);
  }
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(state_));
  }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const KernelError& error() const {
    assert(!ok());
    return std::get<1>(state_);
  }

 private:
  std::variant<T, KernelError> state_;
};

template <>
class [[nodiscard]] KernelResult<void> {
 public:
  KernelResult() = default;
  KernelResult(KernelError error) : error_(std::move(error)), ok_(false) {}

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const KernelError& error() const {
    assert(!ok_);
    return error_;
  }

 private:
  KernelError error_;
  bool ok_ = true;
};

using KernelStatus = KernelResult<void>;

}  // namespace morvane

// A variable changed for the length of a scope.
#pragma once

#include <type_traits>
#include <utility>

namespace toolkit {

template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), earlier_(std::exchange(variable, value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = earlier_; }

private:
    T& variable_;
    T earlier_;
};

}  // namespace toolkit

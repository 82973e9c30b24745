#pragma once
// A listener: a target object and one of its methods, compared by both, so that a listener can be
// removed by naming the same object and method again. Free functions compare by address.
#include <array>
#include <cstring>
#include <functional>
#include <typeinfo>

template <class... A>
class Callback {
public:
    Callback() = default;
    template <class C>
    Callback(C* target, void (C::*method)(A...))
        : target_(target), call_([target, method](A... a) { (target->*method)(a...); }) {
        static_assert(sizeof(method) <= sizeof(key_));
        std::memcpy(key_.data(), &method, sizeof(method));
    }
    Callback(void (*function)(A...)) : call_(function) {  // NOLINT
        std::memcpy(key_.data(), &function, sizeof(function));
    }

    void operator()(A... a) const {
        if (call_) call_(a...);
    }
    explicit operator bool() const { return static_cast<bool>(call_); }
    bool operator==(const Callback& o) const { return target_ == o.target_ && key_ == o.key_; }

private:
    const void* target_ = nullptr;
    std::array<unsigned char, 16> key_{};
    std::function<void(A...)> call_;
};

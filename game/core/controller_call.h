// Calling into another feature's controller through the registry, the one way every feature reaches another:
// With<T>(f) calls f with the scene's T, and With<T>(f, otherwise) answers what f returns. A controller missing
// from the scene is skipped rather than dereferenced (the answer is then `otherwise`).
#pragma once

#include <type_traits>

template <class T, class F>
void With(F&& f) {
    if (T* c = T::Instance()) f(*c);
}

template <class T, class F, class R = std::invoke_result_t<F&, T&>>
R With(F&& f, std::type_identity_t<R> otherwise) {
    if (T* c = T::Instance()) return f(*c);
    return otherwise;
}

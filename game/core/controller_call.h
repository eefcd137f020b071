// Calling into another feature's controller through the registry. A controller missing from the scene is
// skipped rather than dereferenced.
#pragma once

template <class T, class F>
void With(F&& f) {
    if (T* c = T::Instance()) f(*c);
}

#pragma once
// One callable from several lambdas, for std::visit over a variant.

namespace qv {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace qv

#pragma once

#include "engine/net/Schema.h"

#include <cstddef>
#include <utility>

namespace pkt {

// A compile-time list of schemas: each schema module ends with the list of everything it declares, so that
// the catalogue, the tests and the devserver can walk a module without naming its schemas again.
template <engine::net::Schema... S>
struct SchemaList {
    static constexpr std::size_t size = sizeof...(S);
};

namespace detail {

template <class... Lists>
struct Join;

template <>
struct Join<> {
    using Type = SchemaList<>;
};

template <class... A>
struct Join<SchemaList<A...>> {
    using Type = SchemaList<A...>;
};

template <class... A, class... B, class... Rest>
struct Join<SchemaList<A...>, SchemaList<B...>, Rest...> {
    using Type = typename Join<SchemaList<A..., B...>, Rest...>::Type;
};

template <class List>
struct ForEach;

template <class... S>
struct ForEach<SchemaList<S...>> {
    template <class F>
    static void run(F&& visit) {
        (visit.template operator()<S>(), ...);
    }
};

}  // namespace detail

template <class... Lists>
using JoinSchemaLists = typename detail::Join<Lists...>::Type;

// Calls `visit.template operator()<S>()` for every schema of the list, in order.
template <class List, class F>
void forEachSchema(F&& visit) {
    detail::ForEach<List>::run(std::forward<F>(visit));
}

}  // namespace pkt

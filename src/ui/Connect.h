#pragma once

#include "ui/Abort.h"

#include <QObject>

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace korva::ui {

namespace detail {

template <typename F, typename Tuple, std::size_t... I>
constexpr bool invocableWithPrefix(std::index_sequence<I...>)
{
    return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>;
}

// The largest number of leading signal arguments the handler takes.
template <typename F, typename Tuple, std::size_t N = std::tuple_size_v<Tuple>>
constexpr std::size_t handlerArity()
{
    if constexpr (invocableWithPrefix<F, Tuple>(std::make_index_sequence<N>{}))
        return N;
    else if constexpr (N == 0)
        static_assert(N != 0, "the handler takes none of the signal's arguments");
    else
        return handlerArity<F, Tuple, N - 1>();
}

template <typename F, typename Tuple, std::size_t... I>
void invokePrefix(F& f, Tuple& args, std::index_sequence<I...>)
{
    std::invoke(f, std::get<I>(args)...);
}

} // namespace detail

// Connects a signal to a handler that runs through the guard, so no exception
// of a screen's handler crosses Qt's event loop. The handler takes the
// signal's arguments or any leading part of them:
//   on(B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(B_OK); });
template <typename Sender, typename SignalClass, typename... SignalArgs, typename Handler>
QMetaObject::Connection on(Sender* sender, void (SignalClass::*signal)(SignalArgs...), const QObject* context,
                           Handler handler)
{
    static_assert(std::is_base_of_v<SignalClass, Sender>, "the signal is not the sender's");
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](SignalArgs... args) mutable {
        using Args = std::tuple<SignalArgs&...>;
        Args tuple(args...);
        constexpr std::size_t n = detail::handlerArity<Handler, Args>();
        guard([&] { detail::invokePrefix(handler, tuple, std::make_index_sequence<n>{}); });
    });
}

// The same, with the sender as the connection's context.
template <typename Sender, typename SignalClass, typename... SignalArgs, typename Handler>
QMetaObject::Connection on(Sender* sender, void (SignalClass::*signal)(SignalArgs...), Handler handler)
{
    return on(sender, signal, sender, std::move(handler));
}

} // namespace korva::ui

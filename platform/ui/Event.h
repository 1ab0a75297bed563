#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

namespace detail {
struct EventState;
}

// One handler's link to an event. Disconnect is safe at any time, also from inside the
// event and after the event's owner has gone.
class Connection {
public:
    Connection() = default;
    void Disconnect();
    bool Connected() const;

private:
    template <class...>
    friend class Event;
    Connection(std::weak_ptr<detail::EventState> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
    std::weak_ptr<detail::EventState> state_;
    std::uint64_t id_ = 0;
};

namespace detail {
struct EventState {
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<void>>> handlers;  // in connection order

    bool Has(std::uint64_t id) const
    {
        return std::any_of(handlers.begin(), handlers.end(), [id](const auto& h) { return h.first == id; });
    }
};
}  // namespace detail

inline void Connection::Disconnect()
{
    if (const auto state = state_.lock())
        std::erase_if(state->handlers, [this](const auto& h) { return h.first == id_; });
    state_.reset();
}

inline bool Connection::Connected() const
{
    const auto state = state_.lock();
    return state && state->Has(id_);
}

// An event of a control, as the program's handlers receive it: any number of handlers,
// called in the order they were connected. A handler disconnected while the event runs
// (by an earlier handler) is not called; one connected meanwhile waits for the next time.
// Arguments passed by reference (KeyAscii, KeyCode) are shared by all handlers, so one
// handler's change is what the next one and the raiser see.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    ~Event() { state_->handlers.clear(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Connect(Handler handler)
    {
        const std::uint64_t id = state_->nextId++;
        state_->handlers.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
        return Connection(state_, id);
    }

    bool HasHandlers() const { return !state_->handlers.empty(); }

    // Calls the handlers. The event may be destroyed by one of them (its control
    // removed); the ones still due are then not called.
    void operator()(Args... args) const
    {
        // The state outlives the event while it runs; an event destroyed meanwhile has
        // dropped its handlers, so none of them is found any more.
        const std::shared_ptr<detail::EventState> state = state_;
        const auto handlers = state->handlers;
        for (const auto& [id, handler] : handlers) {
            if (state->Has(id))
                (*std::static_pointer_cast<Handler>(handler))(args...);
        }
    }

private:
    std::shared_ptr<detail::EventState> state_ = std::make_shared<detail::EventState>();
};

}  // namespace ui

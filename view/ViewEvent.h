// An event of the view that any number of drawables subscribe to.
//
// A subscription lives as long as the ViewConnection it returns; dropping the
// connection (or the view) ends it, in either order. Handlers run in the
// order they subscribed. Arguments passed by reference (a Cancel or Success
// flag, a snap distance) are shared by all handlers of one raise, so that a
// later handler sees what an earlier one set.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarnel::view {

// Ends its subscription when destroyed. Move-only.
class ViewConnection {
public:
    ViewConnection() = default;
    explicit ViewConnection(std::function<void()> disconnect)
        : disconnect_(std::move(disconnect)) {}
    ViewConnection(ViewConnection&& other) noexcept
        : disconnect_(std::exchange(other.disconnect_, {})) {}
    ViewConnection& operator=(ViewConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    ViewConnection(const ViewConnection&) = delete;
    ViewConnection& operator=(const ViewConnection&) = delete;
    ~ViewConnection() { Disconnect(); }

    void Disconnect() {
        if (disconnect_) std::exchange(disconnect_, {})();
    }

private:
    std::function<void()> disconnect_;
};

template <typename... Args> class ViewEvent {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] ViewConnection Subscribe(Handler handler) {
        const int id = slots_->nextId++;
        slots_->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<Slots> weak = slots_;
        return ViewConnection([weak, id] {
            if (auto slots = weak.lock())
                std::erase_if(slots->handlers, [id](const Slot& s) { return s.id == id; });
        });
    }

    // Calls every handler subscribed when the raise begins; a handler may
    // subscribe or unsubscribe others meanwhile.
    void Raise(Args... args) const {
        RaiseEach([] {}, args...);
    }

    // The same, calling `next` after each handler has returned.
    template <class Next> void RaiseEach(Next&& next, Args... args) const {
        const std::vector<Slot> snapshot = slots_->handlers;
        for (const Slot& slot : snapshot) {
            (*slot.handler)(args...);
            next();
        }
    }

    [[nodiscard]] bool HasSubscribers() const { return !slots_->handlers.empty(); }

private:
    struct Slot {
        int id;
        std::shared_ptr<Handler> handler;
    };
    struct Slots {
        int nextId = 0;
        std::vector<Slot> handlers;
    };
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

} // namespace quarnel::view

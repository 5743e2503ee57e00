// An event of a model object: any number of subscribers, raised in the order
// they subscribed. The view and the document window subscribe.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <class... Args> class FrameEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns a token for Unsubscribe.
    int Subscribe(Handler handler) {
        handlers_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }

    void Unsubscribe(int token) {
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }

    void Raise(Args... args) const {
        // A copy, so that a handler may subscribe or unsubscribe.
        auto handlers = handlers_;
        for (const auto& h : handlers)
            h.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastToken_ = 0;
};

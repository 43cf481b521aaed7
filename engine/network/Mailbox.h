/// Passes things from one thread to another.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace detail {

template <class T>
class Mailbox {
public:
    void Put(T item) {
        const std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }

    bool IsEmpty() {
        const std::lock_guard lock(_mutex);
        return _items.empty();
    }

    /// Everything put in so far, oldest first.
    std::vector<T> TakeAll() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_items, {});
    }

private:
    std::mutex _mutex;
    std::vector<T> _items;
};

}  // namespace detail

#pragma once
// A control array: controls of one kind under one name, indexed as the program
// indexes them. Indices need not be contiguous (the results chart uses 5*i+c).
#include "platform/forms/Control.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

template <class T>
class ControlArray {
public:
    // New members are placed in this container unless add() names another.
    explicit ControlArray(Container& defaultContainer) : container_(&defaultContainer) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;
    ~ControlArray()
    {
        // Later members first, as controls declared later are destroyed first.
        while (!items_.empty())
            items_.erase(std::prev(items_.end()));
    }

    // Creates the member of an index; std::invalid_argument when it exists.
    template <class... Args>
    T& add(int index, Args&&... args)
    {
        return addIn(*container_, index, std::forward<Args>(args)...);
    }
    template <class... Args>
    T& addIn(Container& container, int index, Args&&... args)
    {
        if (items_.count(index))
            throw std::invalid_argument("control array member exists: " + std::to_string(index));
        auto item = std::make_unique<T>(container, std::forward<Args>(args)...);
        item->setIndex(index);
        T& ref = *item;
        items_.emplace(index, std::move(item));
        return ref;
    }
    void remove(int index) { items_.erase(index); }

    bool contains(int index) const { return items_.count(index) != 0; }
    // The member of an index; std::out_of_range when there is none.
    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }
    T& operator()(int index) { return at(index); }
    const T& operator()(int index) const { return at(index); }
    T& at(int index)
    {
        auto it = items_.find(index);
        if (it == items_.end())
            throw std::out_of_range("no control array member " + std::to_string(index));
        return *it->second;
    }
    const T& at(int index) const { return const_cast<ControlArray*>(this)->at(index); }

    int count() const { return static_cast<int>(items_.size()); }
    // Lowest and highest index; std::out_of_range for an empty array.
    int lBound() const
    {
        if (items_.empty())
            throw std::out_of_range("empty control array");
        return items_.begin()->first;
    }
    int uBound() const
    {
        if (items_.empty())
            throw std::out_of_range("empty control array");
        return items_.rbegin()->first;
    }
    std::vector<int> indices() const
    {
        std::vector<int> out;
        for (const auto& [index, item] : items_)
            out.push_back(index);
        return out;
    }
    // Calls f(index, member) for every member in index order.
    template <class F>
    void each(F&& f)
    {
        for (auto& [index, item] : items_)
            f(index, *item);
    }

private:
    Container* container_;
    std::map<int, std::unique_ptr<T>> items_;
};

}  // namespace plat

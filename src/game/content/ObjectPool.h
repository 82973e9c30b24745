#pragma once
// A pool of reusable items for the bundle package's temporary lists and sets: Get hands out a
// free item or makes a new one, Release takes it back.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Log.h"

namespace game::bundlekit {

template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    ObjectPool(Action actionOnGet, Action actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    int countAll = 0;  // items ever made
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll - countInactive(); }

    T* Get() {
        T* element;
        if (m_Stack.empty()) {
            items_.push_back(std::make_unique<T>());
            element = items_.back().get();
            ++countAll;
        } else {
            element = m_Stack.back();
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    void Release(T* element) {
        if (!m_Stack.empty() && m_Stack.back() == element) {
            // Pushing it again would hand one item to two users.
            engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(element);
    }

private:
    std::vector<T*> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace game::bundlekit

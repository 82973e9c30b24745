#pragma once
// The base of plain managers kept as one instance, made on first use.
#include <memory>

template <class T>
class BaseManager {
public:
    // The one T, made with its public parameterless constructor on the first call; not guarded, so
    // the first call comes before a second thread can make one.
    static T& GetInstance() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }

private:
    static inline std::unique_ptr<T> _instance;
};

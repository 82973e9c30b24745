#pragma once
// The base of plain objects kept as one instance, made on first use; scripts can patch its accessors.
#include <memory>

#include "engine/reflect/Describe.h"
#include "engine/script/Hotfix.h"

template <class T>
class Singleton {
    PATCHABLE(Singleton)
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The one T, made with its parameterless constructor on the first call. The first call must
    // come before a second thread can make one.
    static std::shared_ptr<T> Instance() {
        HOTFIX_STATIC(Singleton, Instance);
        if (!_instance) _instance = std::make_shared<T>();
        return _instance;
    }

    static std::shared_ptr<T> GetInstance() {
        HOTFIX_STATIC(Singleton, GetInstance);
        return Instance();
    }

protected:
    Singleton() { HOTFIX_CTOR(); }
    ~Singleton() = default;

private:
    static inline std::shared_ptr<T> _instance;
};

DESCRIBE_TEMPLATE(Singleton, _instance, Instance, GetInstance)

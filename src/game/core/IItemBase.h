#pragma once
// A row of a recycling list view: fills itself from its record.
template <class T>
class IItemBase {
public:
    virtual ~IItemBase() = default;
    virtual void InitInfo(T info) = 0;
};

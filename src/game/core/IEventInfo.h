#pragma once
// The marker base of the listener lists that ProjectBase::EventCenter keeps by event name.
namespace ProjectBase {

class IEventInfo {
public:
    virtual ~IEventInfo() = default;
};

}  // namespace ProjectBase

#pragma once
// The reply handler of the bank service: success and failure of a bank operation.
#include "engine/reflect/Describe.h"
#include "game/core/Singleton.h"
#include "game/socket/Packet.h"
#include "game/socket/ProtocolNamespaces.h"

namespace com::Drovik::Pardix::Services::Corvane {

class BankProtocol : public Singleton<BankProtocol> {
    DESCRIBED(BankProtocol, Singleton<BankProtocol>)
public:
    void ReceiveSubMoneyChange(const Packet& packet);

private:
    // Decode the reply and drop it; true in every case.
    bool AnalysisCheckSUC(const Packet& packet);
    bool AnalysisCheckFailure(const Packet& packet);
};

}  // namespace com::Drovik::Pardix::Services::Corvane

DESCRIBE_SHARED(Corvane::BankProtocol, ReceiveSubMoneyChange, AnalysisCheckSUC, AnalysisCheckFailure)

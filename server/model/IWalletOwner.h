/// The player's wallet, for the layers below the lobby. The lobby's user controller is bound under this interface.
#pragma once

#include "server/model/Names.h"

class IWalletOwner {
public:
    virtual ~IWalletOwner() = default;
    virtual const Schema::BalanceReactive& Wallet() const = 0;
};

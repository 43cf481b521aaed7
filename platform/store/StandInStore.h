/// A store on a desktop: it sells whatever it is told of, through a dialog, and no money moves.
#pragma once

#include <map>
#include <optional>

#include "engine/core/Json.h"
#include "platform/StandInDialog.h"
#include "platform/store/IStoreService.h"

class StandInStore : public IStoreService, public IStoreHandle, public Tracked {
public:
    /// The stored setting that keeps unconfirmed purchases from one start to the next.
    static constexpr auto UnconfirmedKey = "stand_in_store_unconfirmed";

    /// When set, the store does not open.
    std::optional<InitializationFailureReason> initializationFailure;
    /// The ids that cannot be bought.
    std::vector<std::string> withdrawn;

    static int UnconfirmedCount() { return static_cast<int>(Unconfirmed().size()); }

    void Initialize(Ref<IStoreListener> listener, const ProductDefinitions& products) override;
    std::string SandboxType() const override { return "NotSandboxed"; }

    void FetchAdditionalProducts(const ProductDefinitions& products, std::function<void()> onSuccess,
                                 std::function<void(InitializationFailureReason)> onFail) override;
    StoreProductPtr ProductWithId(const std::string& id) const override;
    void InitiatePurchase(const std::string& id, const std::string& developerPayload) override;
    void ConfirmPendingPurchase(const StoreProductPtr& product) override;

private:
    /// By transaction id.
    static Json Unconfirmed();

    void Stock(const ProductDefinitions& products);
    Task<> Open();
    Task<> Sell(std::string id, std::string developerPayload);
    void Report(const std::string& transactionId, const Json& order);

    Ref<IStoreListener> _listener;
    std::map<std::string, StoreProductPtr> _products;
};

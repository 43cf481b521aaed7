/// The platform's store, through which the player pays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "platform/PlatformService.h"

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// What the game's server says it costs. Only a store without a price list of its own reads it.
    double listPrice = 0;
};
using ProductDefinitions = std::vector<ProductDefinition>;

struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = true;
    std::string localizedTitle;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    // Both are empty until it has been bought.
    std::string transactionID;
    std::string receipt;
};
using StoreProductPtr = std::shared_ptr<const StoreProduct>;

/// A completed payment.
struct PurchaseEvent {
    StoreProductPtr purchasedProduct;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown };
BOOST_DESCRIBE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined,
                    Unknown)
enum class PurchaseProcessingResult { Complete, Pending };

/// An open store.
class IStoreHandle {
public:
    virtual ~IStoreHandle() = default;

    virtual void FetchAdditionalProducts(const ProductDefinitions& products, std::function<void()> onSuccess,
                                         std::function<void(InitializationFailureReason)> onFail) = 0;
    /// Null when the store has none.
    virtual StoreProductPtr ProductWithId(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id, const std::string& developerPayload) = 0;
    /// Until then the store reports the purchase again each time it opens.
    virtual void ConfirmPendingPurchase(const StoreProductPtr& product) = 0;
};

/// Called on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProductPtr& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(Ref<IStoreHandle> store) = 0;
};

class IStoreService : public PlatformService<IStoreService> {
public:
    static std::shared_ptr<IStoreService> MakeStandIn();

    virtual void Initialize(Ref<IStoreListener> listener, const ProductDefinitions& products) = 0;
    /// The kind of sandbox that the app runs in, as analytics report it.
    virtual std::string SandboxType() const = 0;
};

/*
 * Keeps a stock of products and sells them through a dialog. A sale is written to the stored
 * settings before the listener hears of it, and stays there until it is confirmed, either by the
 * listener's answer Complete or by a later ConfirmPendingPurchase. What is still stored when the
 * store opens is reported again, so a purchase survives a restart between payment and delivery.
 * Initialize has to come first, since it sets the listener and the first stock.
 */
#include "platform/store/StandInStore.h"

#include <fmt/format.h>

#include "engine/core/Uuid.h"
#include "engine/storage/StoredSettings.h"
#include "engine/time/Timers.h"

namespace {

/// A phone's receipt nests JSON texts in JSON texts.
std::string Receipt(const std::string& transactionId, const Json& order) {
    // The order becomes a text inside the payload, and the payload a text inside the receipt, so a
    // reader parses three times to reach the product id.
    const Json payload{{"json", ToJsonText(order)}, {"signature", "stand-in"}};
    return ToJsonText({{"Store", "StandIn"}, {"TransactionID", transactionId}, {"Payload", ToJsonText(payload)}});
}

}  // namespace

std::shared_ptr<IStoreService> IStoreService::MakeStandIn() { return std::make_shared<StandInStore>(); }

// A setting that is absent or damaged counts as no purchases, so callers can add, erase and count
// without a check.
Json StandInStore::Unconfirmed() {
    const std::optional<Json> stored = ParseJson(StoredSettings::GetText(UnconfirmedKey));
    return stored && stored->is_object() ? *stored : Json::object();
}

void StandInStore::Initialize(Ref<IStoreListener> listener, const ProductDefinitions& products) {
    _listener = std::move(listener);
    // Before Open, which reports stored purchases and can match them only to products in stock.
    Stock(products);
    Open();
}

Task<> StandInStore::Open() {
    co_await NextFrame();
    if (!_listener) co_return;
    if (initializationFailure) co_return _listener->OnInitializeFailed(*initializationFailure);

    _listener->OnInitialized(this);
    // A copy of its own, because a report may confirm its purchase and so rewrite the setting
    // while the loop runs.
    const Json unconfirmed = Unconfirmed();
    for (const auto& [transactionId, order] : unconfirmed.items()) Report(transactionId, order);
}

// Stocking an id again replaces its entry; pointers handed out before keep the old product. A
// price of 4.5 reads "$4.50". A withdrawn product is still listed, but marked as not for sale.
void StandInStore::Stock(const ProductDefinitions& products) {
    for (const ProductDefinition& definition : products) {
        _products[definition.id] = std::make_shared<StoreProduct>(StoreProduct{
            .definition = definition,
            .availableToPurchase = std::ranges::count(withdrawn, definition.id) == 0,
            .localizedTitle = definition.id,
            .localizedPriceString = fmt::format("${:.2f}", definition.listPrice),
            .localizedPrice = definition.listPrice,
            .isoCurrencyCode = "USD",
        });
    }
}

// The products are in stock at once, and `onSuccess` follows a frame later. This cannot fail, so
// the other callback goes unused.
void StandInStore::FetchAdditionalProducts(const ProductDefinitions& products, std::function<void()> onSuccess,
                                           std::function<void(InitializationFailureReason)>) {
    Stock(products);
    if (onSuccess) AfterFrames(1).Subscribe(std::move(onSuccess)).AddTo(*this);
}

StoreProductPtr StandInStore::ProductWithId(const std::string& id) const {
    const auto found = _products.find(id);
    return found == _products.end() ? nullptr : found->second;
}

void StandInStore::InitiatePurchase(const std::string& id, const std::string& developerPayload) {
    Sell(id, developerPayload);
}

// Takes its texts by value, because it goes on after InitiatePurchase has returned and the
// caller's references may be gone.
Task<> StandInStore::Sell(std::string id, std::string developerPayload) {
    const StoreProductPtr product = ProductWithId(id);
    const auto refuse = [&](PurchaseFailureReason reason) {
        if (_listener) _listener->OnPurchaseFailed(product, reason);
    };
    // For an unknown id the listener is handed a null product.
    if (!product || !product->availableToPurchase) co_return refuse(PurchaseFailureReason::ProductUnavailable);

    const StandInOutcome outcome =
        co_await IStandInDialog::Current().Ask(IStandInDialog::Kind::Purchase, product->localizedPriceString);
    if (outcome == StandInOutcome::Cancel) co_return refuse(PurchaseFailureReason::UserCancelled);
    if (outcome == StandInOutcome::Fail) co_return refuse(PurchaseFailureReason::PaymentDeclined);

    const std::string transactionId = NewUuid();
    const Json order{{"productId", id}, {"orderId", transactionId}, {"developerPayload", developerPayload}};
    // Read after the dialog has closed, so that changes made to the list in the meantime are kept.
    Json unconfirmed = Unconfirmed();
    unconfirmed[transactionId] = order;
    // Must precede Report: a listener that answers Complete has the entry erased at once, and a
    // later write would bring it back.
    StoredSettings::SetText(UnconfirmedKey, ToJsonText(unconfirmed));
    Report(transactionId, order);
}

// An order whose product is not in stock is passed over and stays stored, to be tried again at the
// next opening.
void StandInStore::Report(const std::string& transactionId, const Json& order) {
    const Json* id = FindMember(order, "productId");
    const StoreProductPtr product = id ? ProductWithId(ToPlainText(*id)) : nullptr;
    if (!product || !_listener) return;

    // A copy, so that the transaction id and receipt stay out of the stocked product, which later
    // sales share.
    const auto bought = std::make_shared<StoreProduct>(*product);
    bought->transactionID = transactionId;
    bought->receipt = Receipt(transactionId, order);
    if (_listener->ProcessPurchase({bought}) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(bought);
}

// Needs the product that ProcessPurchase was given: one from ProductWithId carries no transaction
// id, and would confirm nothing.
void StandInStore::ConfirmPendingPurchase(const StoreProductPtr& product) {
    Json unconfirmed = Unconfirmed();
    unconfirmed.erase(product->transactionID);
    StoredSettings::SetText(UnconfirmedKey, ToJsonText(unconfirmed));
}

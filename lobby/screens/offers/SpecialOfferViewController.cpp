/*
 * Follows the active offer, the store's entries and the purchases, and keeps at most one display
 * for the place. All changes go through the virtual Process into ShowOfferContent, which removes
 * the old display, checks the new offer and builds its display from a template. The display
 * reports back when it has shown or hidden. The popup variant uses those reports to release its
 * lock on the part swipes and to send analytics, and it hides each new display until it should
 * open.
 */
#include "lobby/screens/offers/SpecialOfferViewController.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/scene/Resources.h"
#include "lobby/controllers/SpecialOffersController.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"
#include "lobby/screens/offers/SpecialOfferView.h"
#include "minigames/framework/IMinigameManager.h"
#include "server/model/ShopItem.h"

using namespace Lobby::Controller;

namespace {

// An offer with this in its name needs no store entry and is shown without one.
constexpr auto AdsMark = "Ads";

}  // namespace

std::string SpecialOfferViewController::TemplatePath(const SpecialOffer& offer, const std::string& displayName) {
    if (displayName == "ShopVisual") return offer.ShopVisual;
    if (displayName == "PopupVisual") return offer.PopupVisual;
    if (displayName == "ButtonVisual") return offer.ButtonVisual;
    return {};
}

// The offer's own trigger place wins over the one set on this component.
std::string SpecialOfferViewController::PlaceOf(const ActiveSpecialOfferPtr& offer) const {
    return offer && !offer->TriggerPlace.empty() ? offer->TriggerPlace : _triggerPlace;
}

// The same offer again changes nothing. For another one the old display goes first, and the
// current offer stays null unless every check below passes, so a failed attempt can be repeated
// with the same offer.
void SpecialOfferViewController::ShowOfferContent(const ActiveSpecialOfferPtr& offer) {
    if (offer == *_specialOffer) return;
    RemoveDisplay();
    *_specialOffer = nullptr;
    if (!offer) return;

    StoreController::ItemPtr entry;
    if (offer->Offer.Name.find(AdsMark) == std::string::npos) {
        entry = _storeController ? _storeController->FindByName(offer->Offer.Name) : nullptr;
        // The current offer is still null here, so the next Process call, made when the store adds
        // items, gets past the comparison at the top and tries again.
        if (!entry) return;  // Until the store has it.
    }
    *specialItem = entry;
    // Remote data names the template: it is only ever a key of the resources, never a file.
    const std::string path = TemplatePath(offer->Offer, _displayName);
    if (path.empty()) return;
    const Ref<SceneObject> original = Resources::Load<SceneObject>(path);
    if (!original || !original->GetComponent<SpecialOfferView>() || !_container) return;

    // The banner gives way only now that the template is known to be usable.
    if (_banner) _banner->SetActive(false);
    *_specialOffer = offer;
    SceneObject& made = _container->Instantiate(*original, _displayRoot ? _displayRoot : Ref(Object()), false);
    made.SetLocalScale(1);
    _activeDisplay = made.GetComponent<SpecialOfferView>();
    const std::string place = PlaceOf(offer);
    // Subscribed before Init, since Init already shows the display and, without an animation,
    // tells of it during the call.
    _activeDisplayDisposable->push_back(_activeDisplay->OpenedStateChanged().Subscribe([this](bool shown) {
        if (shown) {
            OnViewShown();
        } else {
            OnViewHidden();
        }
    }));
    _activeDisplay->Init(offer, entry, place);
}

// The hidden hook runs first, while the display and the old offer are still set, so that the popup
// variant can report their name and place. The subscriptions end before the object is switched off
// and destroyed, so this removal is not told twice.
void SpecialOfferViewController::RemoveDisplay() {
    if (!_activeDisplay) return;
    OnViewHidden();
    for (Subscription& subscription : *_activeDisplayDisposable) subscription.Dispose();
    _activeDisplayDisposable->clear();
    SceneObject& display = _activeDisplay->Object();
    _activeDisplay = nullptr;
    display.SetActive(false);
    if (_container) {
        _container->Destroy(display);
    } else {
        Destroy(display);
    }
}

// Purchases are matched by name, and one of another item is ignored. Passing null to Process
// removes the display before the banner returns.
void SpecialOfferViewController::OnPurchase(const Schema::ShopItemPtr& item) {
    if (!*_specialOffer || !item || (*_specialOffer)->Offer.Name != item->Name) return;
    Process(nullptr);
    if (_banner) _banner->SetActive(true);
}

void SpecialOfferViewController::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _specialOffersController = container.GetService<SpecialOffersController>();
    _storeController = container.GetService<StoreController>();
    _container = container.GetService<DependancyContainer>();
    if (banner) {
        _banner = Instantiate(*banner, Ref(Object()));
        _banner->SetActive(true);
    }
    if (_specialOffersController) {
        // The services and the banner are set up before this, because an offer that is already
        // present is processed during the subscription.
        _specialOffersController->ActiveSpecialOffer()
            .Subscribe([this](const ActiveSpecialOfferPtr& offer) { Process(offer); })
            .AddTo(lifetime);
    }
    if (!_storeController) return;
    _storeController->Items()
        .Added()
        .Subscribe([this] {
            // Gives an offer whose entry was missing another try; one that is already shown is not
            // built again.
            if (_specialOffersController) Process(_specialOffersController->ActiveSpecialOffer().Value());
        })
        .AddTo(lifetime);
    _storeController->PurchasedItems()
        .Subscribe([this](const Schema::ShopItemPtr& item) { OnPurchase(item); })
        .AddTo(lifetime);
}

void SpecialOfferViewController::Dispose() {
    // Ends the display's calls into this controller; the display object itself is not destroyed
    // here.
    for (Subscription& subscription : *_activeDisplayDisposable) subscription.Dispose();
    _activeDisplayDisposable->clear();
}

void SpecialOfferPopupViewController::Process(const ActiveSpecialOfferPtr& offer) {
    ShowOfferContent(offer);
    if (!ActiveDisplay()) return;
    // Init has just started to show the new display, so it is put back to hidden at once and waits
    // there ready to open.
    ActiveDisplay()->SetVisible(false, PlaceOf(offer), true);
    if (*_openPending || (!_miniGame && CurrentOffer() && CurrentOffer()->Offer.OneTimeOffer)) {
        // Null and an empty place stand for the current offer at its own place.
        OpenSpecialOfferPopup(nullptr, "");
    }
}

void SpecialOfferPopupViewController::OpenSpecialOfferPopup(const ActiveSpecialOfferPtr& offer,
                                                            const std::string& triggerPlace) {
    // If this offer cannot be displayed, no current offer is left and the check below ends the
    // call without taking a lock.
    if (offer) ShowOfferContent(offer);
    if (!CurrentOffer() || !ActiveDisplay()) return;
    const std::string place = triggerPlace.empty() ? PlaceOf(CurrentOffer()) : triggerPlace;
    ActiveDisplay()->SetVisible(true, place, false);
    // One lock however often it is opened; the display's hiding gives it back.
    if (_partsGestureSwitcher && !*_locked) {
        _partsGestureSwitcher->AddLocker(this);
        *_locked = true;
    }
    // Comes after SetVisible, which stores the trigger place that the report reads from the
    // display.
    Report("special_offer_appear");
}

void SpecialOfferPopupViewController::HidePopup() {
    if (ActiveDisplay()) ActiveDisplay()->SetVisible(false, "", false);
}

void SpecialOfferPopupViewController::OnViewHidden() {
    // The exchange clears the flag while reading it, so repeated hides give the lock back only
    // once.
    if (_partsGestureSwitcher && std::exchange(*_locked, false)) _partsGestureSwitcher->RemoveLocker(this);
    // Every hide is told, also the one that makes a new offer ready and the one of a display that is replaced.
    Report("special_offer_closed");
}

void SpecialOfferPopupViewController::Report(const std::string& event) const {
    if (!_analyticsAggregator) return;
    _analyticsAggregator->GetEvent(event)
        .AddParam("offer_name", CurrentOffer() ? CurrentOffer()->Offer.Name : std::string())
        .AddParam("triggered_screen", ActiveDisplay() ? ActiveDisplay()->TriggerPlace() : std::string())
        .Send();
}

void SpecialOfferPopupViewController::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    // Before the base follows the offer, so that the hide which makes a present offer ready is told as well.
    _analyticsAggregator = container.GetService<Analytics::AnalyticsAggregator>();
    _partsGestureSwitcher = container.GetService<PartsGestureSwitcher>();
    SpecialOfferViewController::DependencyInitialize(container, lifetime);
    if (_miniGame) {
        if (const auto run = container.GetService<MinigameCommons::IMinigameManager>()) {
            run->MinigameState()
                .Subscribe([this, run](MinigameStates state) {
                    // Only notes the wish to open: the popup appears when an offer is next
                    // processed, and a run without results does not count.
                    if (state == MinigameStates::Results && run->MinigameResults().Value()) *_openPending = true;
                })
                .AddTo(lifetime);
        }
    }
    if (_specialOffersController) {
        // One-time offers arrive separately but take the same path, replacing the display of a
        // different offer.
        _specialOffersController->OneTimeOffer()
            .Subscribe([this](const ActiveSpecialOfferPtr& offer) { Process(offer); })
            .AddTo(lifetime);
    }
}

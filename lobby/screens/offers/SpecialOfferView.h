/// A display of the special offer at one place: what it gives, its price before and now, the time left, and how to
/// take it. The button display opens the popup, and the popup display closes itself.
#pragma once

#include "app/wiring/Dependency.h"
#include "lobby/controllers/SpecialOffer.h"
#include "lobby/controllers/StoreController.h"

class Button;
class IOpenSpecialOfferPopup;
class IronSourceManager;
class MBTweenAnimation;
class SpecialOfferPopupViewController;
class Text;
namespace Lobby::Controller {
class ServerTimeController;
}

class SpecialOfferView : public Component, public IDependency {
public:
    Ref<Text> _oldPrice, _price, _ticketsCounter, _freeTicketsCounter, _spinsCounter, _boostersCounter, _timer;
    Ref<Button> _buy, _watchAdsButton;
    Ref<MBTweenAnimation> _showHideAnim;

    Lobby::Controller::ActiveSpecialOfferPtr ActiveSpecialOffer() const { return *_offer; }
    const std::string& TriggerPlace() const { return *_triggerPlace; }
    /// True once the display has shown, false once it has hidden.
    const Observable<bool>& OpenedStateChanged() const { return *_openedStateChanged; }

    virtual void Init(const Lobby::Controller::ActiveSpecialOfferPtr& offer,
                      const Lobby::Controller::StoreController::ItemPtr& item, const std::string& triggerPlace);
    void SetVisible(bool active, const std::string& triggerPlace, bool immediate);
    void OnBuy();
    void OnWathcAds();

    /// The price before the discount, written like the price; none when the price or the discount do not allow one.
    static std::optional<std::string> OldPriceOf(const std::string& localizedPrice, float discountSize);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

protected:
    Transient<std::vector<Subscription>> _handlers;

private:
    void ShowRewards(const Lobby::Controller::ActiveSpecialOfferPtr& offer);
    void ShowTimeLeft();

    Ref<Lobby::Controller::StoreController> _storeController;
    Ref<Lobby::Controller::ServerTimeController> _timeController;
    Ref<IronSourceManager> _ironSourceManager;
    Transient<Lobby::Controller::StoreController::ItemPtr> _item;
    Transient<Schema::ShopItemPtr> _shopItem;
    Transient<Lobby::Controller::ActiveSpecialOfferPtr> _offer;
    Transient<std::string> _triggerPlace;
    Transient<Subject<bool>> _openedStateChanged;
    /// The timer label's repetition while the display shows. It belongs to the display's lifetime group, so that it
    /// goes on while the display's object is inactive, as under a parked page.
    Transient<Lifetime> _countDown;
};

/// A small display that opens the offer's popup.
class SpecialOfferButtonView : public SpecialOfferView {
public:
    Ref<Button> _showPopupButton;

    void Init(const Lobby::Controller::ActiveSpecialOfferPtr& offer,
              const Lobby::Controller::StoreController::ItemPtr& item, const std::string& triggerPlace) override;
    void OnOpenPopup();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<IOpenSpecialOfferPopup> _popupOpener;
    Ref<Audio::SoundManager> _soundManager;
    Transient<Subscription> _openClick;
};

class SpecialOfferPopupView : public SpecialOfferView {
public:
    Ref<Button> _closeButton;

    void OnClose();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<SpecialOfferPopupViewController> _viewController;
};

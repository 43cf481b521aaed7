/// A place of the screen where special offers appear. It makes the place's display from the template that the offer
/// names, and takes it away when the offer ends or is bought. The popup variant keeps its display hidden until it is
/// asked to open, and opens by itself for a one-time offer in the lobby, or for any offer once a run has ended.
#pragma once

#include "app/wiring/Dependency.h"
#include "lobby/controllers/SpecialOffer.h"
#include "lobby/controllers/StoreController.h"

class DependancyContainer;
class PartsGestureSwitcher;
class SpecialOfferView;
namespace Lobby::Controller {
class SpecialOffersController;
}

class IOpenSpecialOfferPopup {
public:
    virtual ~IOpenSpecialOfferPopup() = default;
    /// For the current offer when `offer` is null.
    virtual void OpenSpecialOfferPopup(const Lobby::Controller::ActiveSpecialOfferPtr& offer,
                                       const std::string& triggerPlace) = 0;
};

class SpecialOfferViewController : public Component, public IDependency {
public:
    /// The offer's field that names this place's template: "ShopVisual", "PopupVisual" or "ButtonVisual".
    std::string _displayName;
    Ref<SceneObject> _displayRoot;
    std::string _triggerPlace;
    /// Shown while the place shows no offer; may be none.
    Ref<SceneObject> banner;

    Ref<SpecialOfferView> ActiveDisplay() const { return _activeDisplay; }
    Lobby::Controller::ActiveSpecialOfferPtr CurrentOffer() const { return *_specialOffer; }

    virtual void Process(const Lobby::Controller::ActiveSpecialOfferPtr& offer) { ShowOfferContent(offer); }
    virtual void OnViewShown() {}
    virtual void OnViewHidden() {}

    /// The resource path that an offer gives for a place; empty for an unknown place.
    static std::string TemplatePath(const Lobby::Controller::SpecialOffer& offer, const std::string& displayName);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

protected:
    void ShowOfferContent(const Lobby::Controller::ActiveSpecialOfferPtr& offer);
    std::string PlaceOf(const Lobby::Controller::ActiveSpecialOfferPtr& offer) const;

    Ref<Lobby::Controller::SpecialOffersController> _specialOffersController;
    Ref<Lobby::Controller::StoreController> _storeController;

private:
    void OnPurchase(const Schema::ShopItemPtr& item);
    void RemoveDisplay();

    Ref<SceneObject> _banner;
    Ref<SpecialOfferView> _activeDisplay;
    Transient<Lobby::Controller::ActiveSpecialOfferPtr> _specialOffer;
    Transient<Lobby::Controller::StoreController::ItemPtr> specialItem;
    Transient<std::vector<Subscription>> _activeDisplayDisposable;
    Ref<DependancyContainer> _container;
};

class SpecialOfferPopupViewController : public SpecialOfferViewController,
                                        public IOpenSpecialOfferPopup,
                                        public ITypeProvider {
public:
    bool _miniGame = false;  ///< In a minigame scene.

    bool IsLocking() const { return *_locked; }

    void Process(const Lobby::Controller::ActiveSpecialOfferPtr& offer) override;
    void OpenSpecialOfferPopup(const Lobby::Controller::ActiveSpecialOfferPtr& offer,
                               const std::string& triggerPlace) override;
    void HidePopup();
    void OnViewHidden() override;

    TypeList GetTypes() const override { return OwnTypeAnd<IOpenSpecialOfferPopup>(); }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    void Report(const std::string& event) const;

    Transient<bool> _openPending, _locked;
    Ref<PartsGestureSwitcher> _partsGestureSwitcher;
    Ref<Analytics::AnalyticsAggregator> _analyticsAggregator;
};

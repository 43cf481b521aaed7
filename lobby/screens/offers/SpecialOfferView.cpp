/*
 * Fills an offer's labels from the shop item and the store entry, then shows the display and keeps
 * its countdown running. Init is the entry: it stores the offer and ends in SetVisible, which runs
 * or skips the animation and starts or stops the timer. Listeners learn of showing and hiding
 * through one subject, fed by the animation's events or, where those do not come, by SetVisible
 * itself. The button and popup variants add their own clicks on top.
 */
#include "lobby/screens/offers/SpecialOfferView.h"

#include <charconv>
#include <cmath>

#include "app/audio/SoundManager.h"
#include "app/text/TextProvider.h"
#include "engine/core/Regex.h"
#include "engine/time/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/IronSourceManager.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/screens/offers/SpecialOfferViewController.h"
#include "server/model/ShopItem.h"
#include "ui/tweens/MBTweenAnimation.h"

using namespace Lobby::Controller;

namespace {

constexpr double TimerPeriod = 0.5;

// A string is taken as it is, because dump() would put it in quotes; other values, such as
// numbers, are written as JSON.
void Show(const Ref<Text>& label, const Json& value) {
    if (label) label->SetLiteralText(value.is_string() ? value.get<std::string>() : value.dump());
}

}  // namespace

// Divides the price by what the discount leaves, cuts the result to a whole number and adds the
// price's own separator and 99. With "$4.99" and 0.5, 4.99 / 0.5 = 9.98 becomes 9, and the text
// "$9.99". A price without a decimal part gives none, and so does a discount that is not a number.
std::optional<std::string> SpecialOfferView::OldPriceOf(const std::string& localizedPrice, float discountSize) {
    // No price is worth a discount of all of it or more.
    if (!(discountSize > 0) || discountSize >= 1) return std::nullopt;
    static const Regex number(R"(\d+(\.|,)\d+)");
    static const Regex separator(R"((\.|,))");
    const auto found = number.Match(localizedPrice);
    const auto mark = separator.Match(localizedPrice);
    if (!found || !mark) return std::nullopt;
    std::string plain = found->Value();
    // from_chars reads only a point as the decimal mark.
    std::ranges::replace(plain, ',', '.');
    double value = 0;
    if (std::from_chars(plain.data(), plain.data() + plain.size(), value).ec != std::errc()) return std::nullopt;
    const int whole = static_cast<int>(std::trunc(static_cast<float>(value) / (1 - discountSize)));
    const std::string old = std::to_string(whole) + mark->Value() + "99";
    std::string text = localizedPrice;
    // The search goes on behind the inserted text, since the old price can contain the new one:
    // 1.99 at 0.82 off becomes 11.99, which would otherwise be found again without end.
    for (size_t at = text.find(found->Value()); at != std::string::npos;
         at = text.find(found->Value(), at + old.size())) {
        text.replace(at, found->Value().size(), old);
    }
    return text;
}

// Looks up the shop item by the offer's name and keeps it for OnWathcAds. Only the first object of
// its rewards is read, and without one the counters stay as the template has them.
void SpecialOfferView::ShowRewards(const ActiveSpecialOfferPtr& offer) {
    if (!_storeController) return;
    Schema::ShopItemPtr item;
    for (const auto& candidate : _storeController->ShopItems()) {
        if (candidate && candidate->Name == offer->Offer.Name) {
            item = candidate;
            break;
        }
    }
    if (!item) return;
    *_shopItem = item;
    if (!item->Rewards.is_array() || item->Rewards.empty() || !item->Rewards.front().is_object()) return;
    int boosters = 0;
    for (const auto& [name, value] : item->Rewards.front().items()) {
        if (name == "ticket" && _ticketsCounter) {
            Show(_ticketsCounter, value);
        } else if (name == "training_ticket" && _freeTicketsCounter) {
            Show(_freeTicketsCounter, value);
        } else if (name == "spin" && _spinsCounter) {
            Show(_spinsCounter, value);
        } else if (value.is_number_integer()) {
            // Integer rewards that reach this branch are added up: with two kinds of 2 and 1 the
            // boosters counter shows 3.
            boosters += value.get<int>();
        }
    }
    if (boosters > 0 && _boostersCounter) _boostersCounter->SetLiteralText(std::to_string(boosters));
    // A kind of reward that the offer does not give is not shown at all.
    for (const auto& counter : {_ticketsCounter, _freeTicketsCounter, _spinsCounter, _boostersCounter}) {
        // The label's text decides, so a template must leave its counters empty for a missing
        // reward to disappear along with its parent object.
        if (counter && counter->Object().Parent()) counter->Object().Parent()->SetActive(!counter->GetText().empty());
    }
}

// Call it once per display, as each call adds click handlers that stay until Dispose. A null item,
// as for an offer paid by watching ads, leaves the price labels alone and the buy button without a
// handler.
void SpecialOfferView::Init(const ActiveSpecialOfferPtr& offer, const StoreController::ItemPtr& item,
                            const std::string& triggerPlace) {
    if (offer) ShowRewards(offer);
    if (item) {
        if (_price) _price->SetLiteralText(item->LocalizedPrice);
        if (_oldPrice && offer) {
            if (const auto old = OldPriceOf(item->LocalizedPrice, offer->Offer.DiscountSize)) {
                _oldPrice->SetLiteralText(*old);
            }
        }
        if (_buy) _handlers->push_back(_buy->onClick.Subscribe([this] { OnBuy(); }));
        *_item = item;
    }
    if (_watchAdsButton) _handlers->push_back(_watchAdsButton->onClick.Subscribe([this] { OnWathcAds(); }));
    *_offer = offer;
    // Comes last, because the countdown starts only when the offer is already stored.
    SetVisible(true, triggerPlace, false);
}

// Without an animation the object is switched directly and the state is told at once. With one, a
// normal run tells it through the handlers from DependencyInitialize.
void SpecialOfferView::SetVisible(bool active, const std::string& triggerPlace, bool immediate) {
    if (!active) _countDown->Clear();
    if (!_showHideAnim) {
        Object().SetActive(active);
        _openedStateChanged->Emit(active);
        if (!active) return;
    } else if (active) {
        if (immediate) {
            // A jump that cuts a run short tells of the state itself.
            const bool told = _showHideAnim->IsAnimationRunning();
            _showHideAnim->SetEndStateImmediately();
            if (!told) _openedStateChanged->Emit(true);
        } else {
            _showHideAnim->SetEndState();
        }
    } else {
        if (immediate) {
            const bool told = _showHideAnim->IsAnimationRunning();
            _showHideAnim->SetBeginStateImmediately();
            if (!told) _openedStateChanged->Emit(false);
        } else {
            _showHideAnim->SetBeginState();
        }
        // Leaves the stored trigger place untouched, so that a report on closing still names the
        // place where the display was opened.
        return;
    }
    if (_timer && *_offer && _timeController) {
        // Clearing first keeps a second showing from stacking another repetition, and the direct
        // call fills the label without waiting for the first half second.
        _countDown->Clear();
        ShowTimeLeft();
        Every(TimerPeriod, Clock::Real).Subscribe([this] { ShowTimeLeft(); }).AddTo(*_countDown);
    }
    *_triggerPlace = triggerPlace;
}

// Counts by the server's time. Past the end the label stays at zero instead of turning negative;
// the offer itself is not ended here.
void SpecialOfferView::ShowTimeLeft() {
    if (!_timer || !*_offer || !_timeController) return;
    const TimeSpan left = (*_offer)->EndTime - _timeController->Now();
    _timer->SetLiteralText(TextProvider::FormatTimeSpan(std::max(left, TimeSpan::zero())));
}

void SpecialOfferView::OnBuy() {
    if (_storeController && *_item) _storeController->StartPurchase(*_item, *_triggerPlace);
}

void SpecialOfferView::OnWathcAds() {
    // The place is saved under the shop item before the video is requested. That item comes from
    // ShowRewards, so it can be there even when Init got no store entry.
    if (_storeController && *_shopItem) _storeController->SavePurchaseTriggerPlace(**_shopItem, *_triggerPlace);
    if (_ironSourceManager && *_offer) {
        _ironSourceManager->ShowRewardedVideo("", "", "special_offer", (*_offer)->Offer.Name, false);
    }
}

void SpecialOfferView::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    lifetime.Add(*_countDown);
    _storeController = container.GetService<StoreController>();
    _timeController = container.GetService<ServerTimeController>();
    _ironSourceManager = container.GetService<IronSourceManager>();
    // With no animation there are no events to pass on, and SetVisible tells the state itself.
    if (!_showHideAnim) return;
    _handlers->push_back(_showHideAnim->OnEndStateSet.Subscribe([this] { _openedStateChanged->Emit(true); }));
    _handlers->push_back(_showHideAnim->OnBeginStateSet.Subscribe([this] { _openedStateChanged->Emit(false); }));
}

void SpecialOfferView::Dispose() {
    // These subscriptions are kept in a list and not in the lifetime group, so they have to be
    // ended here.
    for (Subscription& handler : *_handlers) handler.Dispose();
    _handlers->clear();
    _countDown->Clear();
}

void SpecialOfferButtonView::Init(const ActiveSpecialOfferPtr& offer, const StoreController::ItemPtr& item,
                                  const std::string& triggerPlace) {
    SpecialOfferView::Init(offer, item, triggerPlace);
    if (_showPopupButton) *_openClick = _showPopupButton->onClick.Subscribe([this] { OnOpenPopup(); });
}

void SpecialOfferButtonView::OnOpenPopup() {
    // Hands over the button's own trigger place, which the popup then reports instead of its
    // default.
    if (_popupOpener) _popupOpener->OpenSpecialOfferPopup(ActiveSpecialOffer(), TriggerPlace());
    if (_soundManager) _soundManager->PlaySound(AudioConfig::SoundTypes::ButtonConfirmClick);
}

void SpecialOfferButtonView::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    SpecialOfferView::DependencyInitialize(container, lifetime);
    _popupOpener = container.GetService<IOpenSpecialOfferPopup>();
    _soundManager = container.GetService<Audio::SoundManager>();
}

void SpecialOfferPopupView::OnClose() {
    // Goes through the controller, which hides its active display; the popup does not hide itself
    // directly.
    if (_viewController) _viewController->HidePopup();
}

void SpecialOfferPopupView::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    SpecialOfferView::DependencyInitialize(container, lifetime);
    _viewController = container.GetService<SpecialOfferPopupViewController>();
    if (_closeButton) _handlers->push_back(_closeButton->onClick.Subscribe([this] { OnClose(); }));
}

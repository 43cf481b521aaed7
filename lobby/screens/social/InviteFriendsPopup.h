/// The popup that lists the ways of inviting friends, one line each. Inviting itself is not wired to any service yet.
#pragma once

#include "app/analytics/AnalyticsAggregator.h"
#include "app/wiring/Dependency.h"
#include "engine/reactive/Property.h"
#include "ui/popups/GUIPopup.h"

class Button;
class Image;
class Sprite;
class Text;
namespace Audio {
class SoundManager;
}
namespace Lobby::Controller {
class UserController;
}

class InviteFriendsPopup : public GUIPopup, public IDependency {
public:
    struct SpriteLookup {
        std::string name;
        std::shared_ptr<Sprite> sprite;
    };

    Ref<Button> _closebutton;
    std::vector<SpriteLookup> providerSpriteLookup;

    using GUIPopup::ShowPopup;
    void ShowPopup(float delay) override;
    void HidePopup() override;
    void OnCloseButtonPressed() { HidePopup(); }
    /// None for a provider without a logo.
    std::shared_ptr<Sprite> GetSpriteByProvider(const std::string& provider) const;
    /// -1 without a player.
    int GetUserId() const;
    Ref<Analytics::AnalyticsAggregator> Analytics() const { return _analytics; }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<Audio::SoundManager> _soundManager;
    Ref<Lobby::Controller::UserController> _userController;
    Ref<Analytics::AnalyticsAggregator> _analytics;
};

/// One way of inviting: the provider's logo and name, and a button. It hides itself when it has nothing to show.
class InviteFriendsLineItem : public Component {
public:
    Ref<Button> _acceptButton;
    Ref<Text> providerLabel;
    Ref<Image> providerLogoImage;
    Ref<InviteFriendsPopup> _parent;

    const Property<std::string>& Provider() const { return *_provider; }
    void SetProviderType(const std::string& provider, InviteFriendsPopup& parent);
    void Setup(const std::string& provider);
    void SetAction();
    void EnableBasedOnSettings();
    void OnAcceptButtonPressed();
    void InviteCompleted() {}

    void OnCreate() override;

private:
    Transient<Property<std::string>> _provider;
    Transient<std::function<void()>> inviteFriendsAction;
    Transient<Subscription> _providerChanges, _acceptClick;
};

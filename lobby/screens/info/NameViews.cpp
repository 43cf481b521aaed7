/*
 * Joins the player's nickname and id into one stream and writes the name that TextProvider makes
 * of each pair into a label, for as long as the lifetime given to the view lasts.
 */
#include "lobby/screens/info/NameViews.h"

#include "app/text/TextProvider.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/UserController.h"

namespace {

using NickAndId = std::pair<std::string, int>;

Observable<NickAndId> PlayerIdentity(const IDependencyContainer& container) {
    const auto player = container.GetService<Lobby::Controller::UserController>();
    // Both views subscribe without a check, so a missing user controller has to give an Observable
    // too.
    if (!player) return {};
    // One name needs both values, so a change of either sends a pair with the latest value of the
    // other.
    return player->User.Nickname().CombineLatest(player->User.Id(),
                                                 [](const std::string& nick, int id) { return NickAndId(nick, id); });
}

}  // namespace

void PlayerNameBehaviour::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    PlayerIdentity(container)
        .Subscribe(
            [this](const NickAndId& who) { _name->SetLiteralText(TextProvider::GetNickname(who.first, who.second)); })
        .AddTo(lifetime);
}

void UserNameView::OnNameChange(const std::string& nick, int id) {
    _userName->SetLiteralText(TextProvider::GetNickname(nick, id));
}

void UserNameView::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    PlayerIdentity(container)
        .Subscribe([this](const NickAndId& who) { OnNameChange(who.first, who.second); })
        .AddTo(lifetime);
}

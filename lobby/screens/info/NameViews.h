/// Labels that follow the player's display name. A name is shown letter for letter, never as markup.
#pragma once

#include "app/wiring/Dependency.h"

class Text;

class PlayerNameBehaviour : public Component, public IDependency {
public:
    Ref<Text> _name;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
};

class UserNameView : public Component, public IDependency {
public:
    Ref<Text> _userName;

    void OnNameChange(const std::string& nick, int id);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
};

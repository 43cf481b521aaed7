#include "lobby/screens/games/StartGameButton.h"

#include "app/FixMe.h"
#include "engine/ui/Button.h"

void StartGameButton::OnButtonClick() { FixMe::Log("StartGameButton"); }

void StartGameButton::OnStart() {
    GetComponent<Button>()->onClick.Subscribe([this] { OnButtonClick(); }).AddTo(*this);
}

#include "app/wiring/MainEventHandler.h"

#include "app/wiring/ProcessWide.h"

namespace {

ClassWide<Ref<MainEventHandler>> instance;

}  // namespace

Ref<MainEventHandler> MainEventHandler::Instance() { return *instance; }

bool MainEventHandler::Initialize() {
    // Registered here too, because its OnCreate is held back while a scene is being built.
    if (!*instance) *instance = CreateObject("MainEventHandler").AddComponent<MainEventHandler>();
    return true;
}

bool MainEventHandler::AddToEventStream(std::shared_ptr<IMainEvent> event1) {
    if (!*instance) return false;
    instance->_EventStream.Emit(event1);
    return true;
}

void MainEventHandler::OnCreate() { BecomeProcessWide(*this, instance); }

void MainEventHandler::OnDestroy() {
    _EventStream.Complete();
    if ((*instance).Get() == this) *instance = nullptr;
}

/// The process-wide event bus. Every subscriber gets an event inside the call that posts it.
#pragma once

#include <memory>

#include "app/wiring/IMainEvent.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

class MainEventHandler : public Component {
public:
    static Ref<MainEventHandler> Instance();
    /// Makes sure that there is a bus.
    static bool Initialize();

    /// False when there is no bus. A subscriber's error reaches the poster.
    static bool AddToEventStream(std::shared_ptr<IMainEvent> event1);
    template <std::derived_from<IMainEvent> T>
    static bool AddToEventStream(T event1) {
        return AddToEventStream(std::make_shared<T>(std::move(event1)));
    }

    /// The events that are a T. They are shared, so a subscriber may keep one.
    template <class T>
    Observable<std::shared_ptr<T>> EventStream() const {
        return _EventStream
            .Map([](const std::shared_ptr<IMainEvent>& event) { return std::dynamic_pointer_cast<T>(event); })
            .Filter([](const std::shared_ptr<T>& event) { return event != nullptr; });
    }

    void OnCreate() override;
    void OnDestroy() override;

private:
    Subject<std::shared_ptr<IMainEvent>> _EventStream;
};

/*
 * Carries values and endings from a source through chained operators to a subscriber. An operator
 * attaches to its source only when someone subscribes, through a sink of its own that `Feed`
 * places between source and subscriber. Ending a sink drops the upstream subscriptions it holds,
 * so an end downstream travels back to the source. Callbacks may emit, end or drop what is calling
 * them, so running objects hold on to themselves and cleaning up waits for the outermost emission.
 */
#include "engine/reactive/Source.h"

#include "engine/core/ScopeExit.h"

namespace detail {
void Sink::Emit(const void* value) {
    if (IsDisposed()) return;
    const auto self = shared_from_this();
    ++_emitting;
    const ScopeExit done([this] {
        // Destroying a function while it runs is undefined, so a sink disposed by its own callback
        // keeps it until the outermost Emit returns.
        if (--_emitting == 0 && IsDisposed()) _onValue = nullptr;
    });
    _onValue(value);
}

void Sink::Complete() {
    const auto self = shared_from_this();
    // Taken out first, as disposing clears it. A second Complete finds it empty and tells nobody.
    const auto onCompleted = std::exchange(_onCompleted, nullptr);
    Dispose();
    if (onCompleted) onCompleted();
}

void Sink::Hold(Subscription upstream) {
    if (!IsDisposed()) _upstream.push_back(std::move(upstream));
}

void Sink::OnDispose() {
    const auto self = shared_from_this();
    _onCompleted = nullptr;
    if (_emitting == 0) _onValue = nullptr;
    std::exchange(_upstream, {});
}

void Channel::Attach(const std::shared_ptr<Sink>& sink) {
    if (_completed) return sink->Complete();
    // Sweeping only when the list is full spares most joins a walk through it, and the list grows
    // only if the sweep frees no room.
    if (_sinks.size() == _sinks.capacity()) Sweep();
    _sinks.push_back(sink);
}

void Channel::Emit(const void* value) {
    if (_sinks.empty() || _completed) return;
    const auto self = shared_from_this();
    ++_emitting;
    const ScopeExit done([this] {
        --_emitting;
        Sweep();
    });
    // By index and with the count fixed beforehand: a callback may attach a sink, which can move
    // the list's memory, and that sink must wait for the next value.
    for (size_t i = 0, count = _sinks.size(); i < count; ++i) _sinks[i]->Emit(value);
}

void Channel::Complete() {
    if (std::exchange(_completed, true)) return;
    // Goes through a copy, as a subscriber that hears of the end may drop this channel and its
    // list.
    for (const auto& sink : std::vector(_sinks)) sink->Complete();
}

void Channel::Sweep() {
    if (_emitting == 0) std::erase_if(_sinks, [](const auto& sink) { return sink->IsDisposed(); });
}

SourcePtr MakeSource(std::function<void(const std::shared_ptr<Sink>&)> attach) {
    struct Made : Source {
        void Attach(const std::shared_ptr<Sink>& sink) override { attach(sink); }
        std::function<void(const std::shared_ptr<Sink>&)> attach;
    };
    const auto source = std::make_shared<Made>();
    source->attach = std::move(attach);
    return source;
}

void Feed(const SourcePtr& source, Sink& out, OnValue onValue, std::function<void()> onCompleted) {
    const auto in = std::make_shared<Sink>(std::move(onValue), std::move(onCompleted));
    out.Hold(Subscription(in));  // Before attaching, as a replayed value may already end `out`.
    source->Attach(in);
}

SourcePtr Chain(SourcePtr source, Step step) {
    return MakeSource([source, step](const std::shared_ptr<Sink>& out) {
        Feed(source, *out, [step, out](const void* value) { step(value, *out); }, [out] { out->Complete(); });
    });
}

SourcePtr Take(SourcePtr source, int count) {
    return Chain(std::move(source), [count](const void* value, Sink& out) mutable {
        if (count <= 0) return out.Complete();
        // Counted before emitting, so a value that arrives from within Emit finds the lower count.
        // With a count of 2, the first value leaves 1 and the second leaves 0, is passed on and
        // then completes `out`.
        const bool last = --count == 0;
        try {
            out.Emit(value);
        } catch (...) {
            // An error at the last value still ends the stream, but without telling of completion.
            if (last) out.Dispose();
            throw;
        }
        if (last) out.Complete();
    });
}

SourcePtr Skip(SourcePtr source, int count) {
    return Chain(std::move(source), [count](const void* value, Sink& out) mutable {
        if (count <= 0) return out.Emit(value);
        --count;
    });
}

SourcePtr Merge(SourcePtr first, SourcePtr second) {
    return MakeSource([first, second](const std::shared_ptr<Sink>& out) {
        // Shared by both completion callbacks, so `out` completes only when the second source
        // ends.
        const auto open = std::make_shared<int>(2);
        const auto onCompleted = [out, open] {
            if (--*open == 0) out->Complete();
        };
        for (const SourcePtr& source : {first, second}) {
            Feed(source, *out, [out](const void* value) { out->Emit(value); }, onCompleted);
        }
    });
}

Subscription Subscribe(SourcePtr source, OnValue onValue, std::function<void()> onCompleted) {
    const auto sink = std::make_shared<Sink>(std::move(onValue), std::move(onCompleted));
    Subscription subscription(sink);
    source->Attach(sink);
    return subscription;
}
}  // namespace detail

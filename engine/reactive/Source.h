/// The untyped core of observables, which keeps their templates thin.
#pragma once

#include <vector>

#include "engine/core/Subscription.h"

namespace detail {
using OnValue = std::function<void(const void*)>;

/// One subscriber's end of a stream. Once disposed it hears nothing more, even from an emission under way.
class Sink : public Disposal, public std::enable_shared_from_this<Sink> {
public:
    explicit Sink(OnValue onValue, std::function<void()> onCompleted = {})
        : _onValue(std::move(onValue)), _onCompleted(std::move(onCompleted)) {}

    void Emit(const void* value);
    void Complete();
    /// Ends `upstream` along with this.
    void Hold(Subscription upstream);

private:
    void OnDispose() override;

    OnValue _onValue;
    std::function<void()> _onCompleted;
    std::vector<Subscription> _upstream;
    int _emitting = 0;
};

class Source : public std::enable_shared_from_this<Source> {
public:
    virtual ~Source() = default;
    virtual void Attach(const std::shared_ptr<Sink>& sink) = 0;
};
using SourcePtr = std::shared_ptr<Source>;

/// A source with a list of subscribers. One that joins during an emission hears the next.
class Channel : public Source {
public:
    void Attach(const std::shared_ptr<Sink>& sink) override;
    void Emit(const void* value);
    void Complete();
    bool IsCompleted() const { return _completed; }

private:
    void Sweep();

    std::vector<std::shared_ptr<Sink>> _sinks;
    int _emitting = 0;
    bool _completed = false;
};

/// What an operator does with each value. Every subscriber gets its own copy, so it may keep state.
using Step = std::function<void(const void* value, Sink& out)>;

SourcePtr MakeSource(std::function<void(const std::shared_ptr<Sink>&)> attach);
SourcePtr Chain(SourcePtr source, Step step);
SourcePtr Take(SourcePtr source, int count);
SourcePtr Skip(SourcePtr source, int count);
SourcePtr Merge(SourcePtr first, SourcePtr second);
/// Feeds `out` from `source` until `out` ends.
void Feed(const SourcePtr& source, Sink& out, OnValue onValue, std::function<void()> onCompleted = {});
Subscription Subscribe(SourcePtr source, OnValue onValue, std::function<void()> onCompleted = {});
}  // namespace detail

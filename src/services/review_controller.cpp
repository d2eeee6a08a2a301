/*
 * Runs the store's review in two steps as a routine: it requests a ticket, then launches the
 * review with it. Between the steps it looks once a frame for the answer, so the game goes on
 * while the store works.
 */
#include "services/review_controller.h"

#include "engine/application.h"
#include "platform/review.h"

namespace dunelark {

namespace {

// Where the store leaves an answer, which may come after the routine has ended.
template <class T>
class Answer {
public:
    std::function<void(T)> Receiver() const {
        // The callback holds its own share of the slot, so a late answer still has a valid place
        // to land.
        return [slot = slot_](T value) { slot->emplace(std::move(value)); };
    }
    bool HasCome() const { return slot_->has_value(); }
    const T& Value() const { return **slot_; }

private:
    std::shared_ptr<std::optional<T>> slot_ = std::make_shared<std::optional<T>>();
};

}  // namespace

void ReviewController::Awake() {
    instance = this;
    object().KeepAcrossScenes();
}

engine::Routine ReviewController::OpenGGPlayReview() {
    platform::Review& store = engine::Application::Platform().review();

    const Answer<std::optional<platform::Review::Ticket>> ticket;
    store.Request(ticket.Receiver());
    while (!ticket.HasCome()) co_await engine::NextFrame();
    // The outer optional says that an answer came, the inner one whether it brought a ticket.
    if (!ticket.Value()) co_return;

    const Answer<bool> launched;
    store.Launch(*ticket.Value(), launched.Receiver());
    while (!launched.HasCome()) co_await engine::NextFrame();
    if (launched.Value()) engine::Log::Debug("open review over");
}

}  // namespace dunelark

#pragma once
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "framework/desktop_seams.h"

namespace support {

// While it lives, modal boxes and dialogs are answered from a queue instead of shown, and every
// request is recorded. Answers: 0 action button ("OK"), 1 cancel, 2 alternate, -1 closed without a
// button; with the queue empty the action button is pressed.
class ScopedModalAnswers {
public:
    explicit ScopedModalAnswers(std::deque<int> answers = {}) : answers_(std::move(answers)) {
        framework::SetModalResponder([this](const framework::ModalRequest& request) {
            requests_.push_back(request);
            if (whileShown_) whileShown_(request);
            if (answers_.empty()) return 0;
            const int answer = answers_.front();
            answers_.pop_front();
            return answer;
        });
    }
    ~ScopedModalAnswers() { framework::SetModalResponder({}); }
    ScopedModalAnswers(const ScopedModalAnswers&) = delete;
    ScopedModalAnswers& operator=(const ScopedModalAnswers&) = delete;

    void answer(int next) { answers_.push_back(next); }
    // Runs while a box would be up, before it is answered: a look at what the system left open.
    void whileShown(std::function<void(const framework::ModalRequest&)> look) {
        whileShown_ = std::move(look);
    }
    const std::vector<framework::ModalRequest>& requests() const { return requests_; }

private:
    std::deque<int> answers_;
    std::vector<framework::ModalRequest> requests_;
    std::function<void(const framework::ModalRequest&)> whileShown_;
};

}  // namespace support

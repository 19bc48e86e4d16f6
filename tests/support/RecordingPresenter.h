#pragma once

#include "ShowMessage.h"

#include <string>
#include <vector>

namespace korvelun::testing {

// Keeps every message instead of showing it; installed while it lives.
class RecordingPresenter final : public MessagePresenter {
public:
    struct Message {
        std::string caption;
        std::string text;
        MessageIcon icon;
    };

    RecordingPresenter() : scope_(*this) {}

    void present(const std::string& caption, const std::string& text, MessageIcon icon) override {
        messages.push_back({caption, text, icon});
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const Message& message : messages) {
            result.push_back(message.text);
        }
        return result;
    }

    std::vector<Message> messages;

private:
    ScopedMessagePresenter scope_;
};

} // namespace korvelun::testing

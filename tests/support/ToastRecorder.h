/*
 * Installs a toast sink that appends to a list, and puts the earlier sink back on destruction.
 * Recorders that overlap must therefore end in reverse order of creation.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dunvarra/ui/PopupManager.h"

namespace TestSupport {

/// The stand-in for the menu layer's toasts: records every toast while it lives.
class ToastRecorder {
public:
    struct Toast {
        std::string content;
        Dunvarra::Common::E_ItemType itemType;
        std::string itemAmount;
        friend bool operator==(const Toast&, const Toast&) = default;
    };

    ToastRecorder() {
        // The sink captures `this`, so the recorder must stay at one address while installed;
        // copying is deleted for that reason.
        _previous = Dunvarra::UI::PopupManager::SetToastSink([this](std::string_view content,
                                                                    Dunvarra::Common::E_ItemType itemType,
                                                                    std::string_view itemAmount) {
            // The views are copied into strings, as the text behind them may not outlast the call.
            toasts.push_back({std::string(content), itemType, std::string(itemAmount)});
        });
    }
    ~ToastRecorder() { Dunvarra::UI::PopupManager::SetToastSink(std::move(_previous)); }
    ToastRecorder(const ToastRecorder&) = delete;
    ToastRecorder& operator=(const ToastRecorder&) = delete;

    std::vector<Toast> toasts;

private:
    Dunvarra::UI::PopupManager::ToastSink _previous;
};

}  // namespace TestSupport

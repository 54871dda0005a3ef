#include "dunvarra/ui/PopupManager.h"

#include <utility>

#include "engine/FacadeReset.h"

namespace Dunvarra::UI {

namespace {
PopupManager::ToastSink& Sink() {
    static PopupManager::ToastSink sink;
    return sink;
}

const Engine::FacadeReset::Registrar popupManagerReset{"PopupManager", Engine::FacadeReset::GameOrder,
                                                       [] { PopupManager::Reset(); }};
}  // namespace

void PopupManager::CreateToastPopup(std::string_view content, Common::E_ItemType itemType,
                                    std::string_view itemAmount) {
    if (Sink()) Sink()(content, itemType, itemAmount);
}

PopupManager::ToastSink PopupManager::SetToastSink(ToastSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

void PopupManager::Reset() {
    Sink() = nullptr;
}

}  // namespace Dunvarra::UI

#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Kelvaro::Core {

/// One logo of the loading screen: its animation and the images that show the picture.
struct LogoInfo {
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::UI::Image> _mainLogo;
    std::vector<Engine::Ref<Engine::UI::Image>> _subLogos;
};

/// The maker's logo alone, faded as one group.
struct LogoKelvaroOnly {
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    LogoInfo _kelvaro;
};

/// The maker's logo beside a partner's, faded as one group.
struct LogoWithPartner {
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    LogoInfo _kelvaro;
    LogoInfo _partner;
};

}  // namespace Kelvaro::Core

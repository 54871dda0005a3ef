#include "content/hud/DmgFontMotion.h"

#include <algorithm>

#include "dunvarra/battle/pool/BattleDmgFont.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"

namespace Content::Hud {

namespace {
constexpr int LeftHash = Engine::Animator::StringToHash(Dunvarra::Battle::BattleDmgFont::StateLeft);
constexpr float PopShare = 0.2f;  // of a pass spent shrinking from the pop to full size
constexpr float FadeFrom = 0.6f;  // of a pass before the fade starts
}  // namespace

DmgFontMotion::DmgFontMotion(Engine::Animator* anim, Engine::Transform* body, Engine::UI::Graphic* text,
                             Engine::UI::Graphic* backing, float pop)
    : _anim(anim), _body(body), _text(text), _backing(backing), _pop(pop) {}

namespace {
// Only the alpha of the renderer's tint, which multiplies the graphic's own colour (who hit whom,
// the backing's shade): a new colour would lay the number's triangles out again every frame of
// its fade, a tint reaches the GPU as a few bytes.
void SetFade(Engine::UI::Graphic* graphic, float alpha) {
    if (graphic == nullptr || graphic->RendererColor().a == alpha) return;
    Engine::Color tint = graphic->RendererColor();
    tint.a = alpha;
    graphic->SetRendererColor(tint);
}
}  // namespace

void DmgFontMotion::LateUpdate() {
    Engine::Animator* anim = _anim.Get();
    Engine::Transform* body = _body.Get();
    if (anim == nullptr || body == nullptr) return;
    const Engine::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
    const float t = std::clamp(state.NormalizedTime(), 0.0f, 1.0f);
    const float side = state.ShortNameHash() == LeftHash ? -1.0f : 1.0f;
    // Out fast, then settling: the rise eases out.
    const float rise = 1.0f - (1.0f - t) * (1.0f - t);
    body->SetLocalPosition({side * Drift * t, Rise * rise, 0.0f});
    const float scale = t < PopShare ? _pop + (1.0f - _pop) * (t / PopShare) : 1.0f;
    body->SetLocalScale(Engine::Vector3(scale, scale, 1.0f));
    const float alpha = t < FadeFrom ? 1.0f : 1.0f - (t - FadeFrom) / (1.0f - FadeFrom);
    SetFade(_text.Get(), alpha);
    SetFade(_backing.Get(), alpha);
}

}  // namespace Content::Hud

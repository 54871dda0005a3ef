#include "dunvarra/battle/hud/BattleDmgFontManager.h"

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/pool/BattleDmgFont.h"
#include "dunvarra/battle/pool/BattleDmgFontPool.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/common/NumberText.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

bool BattleDmgFontManager::Visible() const {
    return GetGameObject().ActiveSelf();
}

void BattleDmgFontManager::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
}

namespace {
bool Up(const Engine::Ref<BattleDmgFont>& font) {
    return font && font->GetGameObject().ActiveSelf();
}
}  // namespace

int BattleDmgFontManager::ShownCount() const {
    int count = 0;
    for (const Shown& entry : _shown)
        count += Up(entry.font) ? 1 : 0;
    return count;
}

BattleDmgFontManager::Shown* BattleDmgFontManager::MergeTarget(const Unit& hitUnit, int kind, double now) {
    const CharacterSkin* skin = hitUnit.Skin();
    const Engine::Vector3 hip =
        skin != nullptr ? skin->T_HipTransform().Position() : hitUnit.GetTransform().Position();
    for (Shown& entry : _shown)
        if (Up(entry.font) && entry.hitHash == hitUnit.Hash() && entry.kind == kind &&
            now - entry.lastHitAt <= static_cast<double>(MergeSeconds) &&
            glm::length(entry.font->CreatedPos() - hip) <= MergeReach)
            return &entry;
    return nullptr;
}

BattleDmgFontManager::Shown& BattleDmgFontManager::FreeEntry() {
    Shown* oldest = &_shown.front();
    for (Shown& entry : _shown) {
        if (!Up(entry.font)) return entry;
        if (entry.createdAt < oldest->createdAt) oldest = &entry;
    }
    if (BattleDmgFont* font = oldest->font.Get()) {
        font->GetGameObject().SetActive(false);
        font->Release();
    }
    return *oldest;
}

void BattleDmgFontManager::ShowDmgFont(Unit* hitUnit, Unit* hostUnit, const Engine::BigInt& damageAmount,
                                       bool isPlayer, bool isCrit) {
    if (hitUnit == nullptr) {
        Engine::Log::Error("데미지 폰트를 띄울 hitUnit 이 Null 입니다!!");
        return;
    }
    // A number under a hidden manager would never count its life down, so it would never go back
    // to its pool: with the numbers switched off, every hit would keep one for good.
    if (!GetGameObject().ActiveInHierarchy()) return;
    const bool byAlly = hostUnit != nullptr && hostUnit->BattleObjectType() == E_BattleObjectType::ALLY;
    const int kind = (isPlayer ? 0 : isCrit ? 1 : 2) * 2 + (byAlly ? 1 : 0);
    const double now = Engine::Time::GameTime();
    if (Shown* entry = MergeTarget(*hitUnit, kind, now)) {
        entry->total += damageAmount;
        entry->merges += 1;
        entry->lastHitAt = now;
        Common::NumberText::WriteAmount(entry->total, _text);
        entry->font->Merge(_text, entry->merges);
        return;
    }
    Shown& entry = FreeEntry();
    BattleDmgFont* font = BattleDmgFontPool::GetDmgFontObj(isPlayer, isCrit);
    if (font == nullptr) return;
    // The pool may lend a number that another entry still names (it went back on its own).
    for (Shown& other : _shown)
        if (&other != &entry && other.font.Get() == font) other.font.Reset();
    entry.font = font;
    entry.hitHash = hitUnit->Hash();
    entry.kind = kind;
    entry.total = damageAmount;
    entry.merges = 0;
    entry.createdAt = now;
    entry.lastHitAt = now;
    Common::NumberText::WriteAmount(damageAmount, _text);
    Engine::Transform& t = font->GetTransform();
    t.SetParent(&GetTransform(), false);
    t.SetLocalPosition(Engine::Vector3(0.0f));
    t.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(Engine::Vector3(1.0f));
    font->Show(hitUnit, _text, hostUnit);
}

}  // namespace Dunvarra::Battle

#include "dunvarra/battle/hud/BattleDmgFontManager.h"

#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/pool/BattleDmgFont.h"
#include "dunvarra/battle/pool/BattleDmgFontPool.h"
#include "dunvarra/common/NumberText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

bool BattleDmgFontManager::Visible() const {
    return GetGameObject().ActiveSelf();
}

void BattleDmgFontManager::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
}

void BattleDmgFontManager::ShowDmgFont(Unit* hitUnit, Unit* hostUnit, const Engine::BigInt& damageAmount,
                                       bool isPlayer, bool isCrit) {
    if (hitUnit == nullptr) {
        Engine::Log::Error("데미지 폰트를 띄울 hitUnit 이 Null 입니다!!");
        return;
    }
    Common::NumberText::WriteAmount(damageAmount, _text);
    // A number under a hidden manager would never count its life down, so it would never go back
    // to its pool: with the numbers switched off, every hit would keep one for good.
    if (!GetGameObject().ActiveInHierarchy()) return;
    BattleDmgFont* font = BattleDmgFontPool::GetDmgFontObj(isPlayer, isCrit);
    if (font == nullptr) return;
    Engine::Transform& t = font->GetTransform();
    t.SetParent(&GetTransform(), false);
    t.SetLocalPosition(Engine::Vector3(0.0f));
    t.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(Engine::Vector3(1.0f));
    font->Show(hitUnit, _text, hostUnit);
}

}  // namespace Dunvarra::Battle

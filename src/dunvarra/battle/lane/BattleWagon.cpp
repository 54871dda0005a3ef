/*
 * Plays the wagon's shop animations and reveals its place after a delay, all held back once the
 * flee flag is set.
 */
#include "dunvarra/battle/lane/BattleWagon.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"

namespace Dunvarra::Battle {

BattleWagon::BattleWagon(Engine::Animator* anim, Engine::GameObject* place) : _anim(anim), _place(place) {}

void BattleWagon::OpenShop() {
    if (!_isFlee && _anim) _anim->Play("Open");
}

void BattleWagon::CloseShop() {
    if (!_isFlee && _anim) _anim->Play("Close");
}

void BattleWagon::WaitAndShowPlace() {
    StartCoroutine(CO_WaitAndShowPlace(this));
}

Engine::Routine BattleWagon::CO_WaitAndShowPlace(BattleWagon* self) {
    co_await Engine::WaitForSeconds(2.0f);
    // Tested after the wait, so a wagon that flees during the two seconds does not show its place.
    if (!self->_isFlee && self->_place) self->_place->SetActive(true);
}

}  // namespace Dunvarra::Battle

/*
 * Fades a material from one colour to another: ColorTransition starts the routine on its holder,
 * and CO_ColorTransition then sets one blend per frame.
 */
#include "dunvarra/TorvinExtension_Colors.h"

#include "engine/Time.h"

namespace Dunvarra::TorvinExtension {

Engine::RoutineHandle ColorTransition(std::shared_ptr<Engine::Material> material, Engine::Behaviour& holder,
                                      Engine::Color start, Engine::Color dest, float time) {
    if (!material) return {};
    return holder.StartCoroutine(CO_ColorTransition(std::move(material), start, dest, time));
}

Engine::Routine CO_ColorTransition(std::shared_ptr<Engine::Material> material, Engine::Color start,
                                   Engine::Color dest, float time) {
    float elapsed = 0.0f;
    while (elapsed < time) {
        material->SetColor(Engine::Color::Lerp(start, dest, elapsed / time));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    // The loop's last blend falls short of `dest`; with a time of zero or less this is the sole
    // write.
    material->SetColor(dest);
}

}  // namespace Dunvarra::TorvinExtension

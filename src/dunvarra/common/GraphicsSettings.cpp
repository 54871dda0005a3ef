/*
 * Keeps the picture quality and the frame cap in the stored preferences and passes them to the
 * engine, reading them back through the getters so that defaults and rounding apply in one place.
 */
#include "dunvarra/common/GraphicsSettings.h"

#include "engine/Application.h"
#include "engine/RenderSettings.h"
#include "engine/io/Prefs.h"

namespace Dunvarra::Common::GraphicsSettings {

bool IsHighQuality() {
    return Engine::Prefs::GetInt(QualityKey, 1) != 0;
}

void SetHighQuality(bool high) {
    Engine::Prefs::SetInt(QualityKey, high ? 1 : 0);
    ApplyStored();
}

int FrameCap() {
    // Rounds again on reading, so a stored 45 counts as 30 and a stored 144 as 60.
    return Engine::Prefs::GetInt(FrameCapKey, HighFrameCap) >= HighFrameCap ? HighFrameCap : LowFrameCap;
}

void SetFrameCap(int framesPerSecond) {
    Engine::Prefs::SetInt(FrameCapKey, framesPerSecond >= HighFrameCap ? HighFrameCap : LowFrameCap);
    Engine::Application::SetTargetFrameRate(FrameCap());
}

void ApplyStored() {
    Engine::RenderSettings::SetQuality(IsHighQuality() ? Engine::RenderQuality::High
                                                       : Engine::RenderQuality::Low);
}

bool Chosen() {
    return Engine::Prefs::HasKey(QualityKey) && Engine::Prefs::HasKey(FrameCapKey);
}

void ChooseFromFrameTime(double medianMs) {
    if (Chosen()) return;
    // A median of 20 ms is over the high budget of about 16.7 but within 25, so it picks low
    // quality at 60 frames.
    SetHighQuality(medianMs <= HighQualityBudgetMs);
    SetFrameCap(medianMs <= LowQualityBudgetMs ? HighFrameCap : LowFrameCap);
}

}  // namespace Dunvarra::Common::GraphicsSettings

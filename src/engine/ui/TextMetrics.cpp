/*
 * Holds the one metrics object that texts measure with and decides which characters count as wide.
 * Fixed metrics are in place from the first use, and again after Reset or a null Set, so Current
 * has an object to return.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/FacadeReset.h"

namespace Engine::UI {

namespace {
std::shared_ptr<const ITextMetrics>& Installed() {
    static std::shared_ptr<const ITextMetrics> metrics = std::make_shared<FixedAdvanceMetrics>();
    return metrics;
}

const FacadeReset::Registrar metricsReset{"TextMetrics", FacadeReset::ServiceOrder,
                                          [] { TextMetrics::Reset(); }};
}  // namespace

bool IsWideCharacter(char32_t c) {
    // Both ends of each range are included. Code points above U+FFFF count as narrow.
    return (c >= 0x1100 && c <= 0x11FF) ||  // Hangul jamo
           (c >= 0x2E80 && c <= 0x303F) ||  // CJK radicals and punctuation
           (c >= 0x3040 && c <= 0x33FF) ||  // kana and CJK compatibility
           (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6);
}

float FixedAdvanceMetrics::Advance(char32_t character, float fontSize, bool /*bold*/) const {
    // At size 20 a Latin letter advances 10 and a Hangul syllable 20.
    return fontSize * (IsWideCharacter(character) ? 1.0f : 0.5f);
}

const ITextMetrics& TextMetrics::Current() {
    // The installed pointer owns the object, so do not keep this reference across a Set or Reset.
    return *Installed();
}

void TextMetrics::Set(std::shared_ptr<const ITextMetrics> metrics) {
    Installed() = metrics != nullptr ? std::move(metrics) : std::make_shared<FixedAdvanceMetrics>();
}

void TextMetrics::Reset() {
    Set(nullptr);
}

}  // namespace Engine::UI

/*
 * Turns big integers into the text shown to the player, either with letter units or as a power of
 * ten. The writers share one lazily built state holding the cached notation, a flag for letter
 * units and the change event. Values below 1,000 bypass the notation choice and go straight to the
 * digit-string writer, so the scientific path can rely on at least four digits.
 */
#include "dunvarra/common/NumberText.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "dunvarra/TorvinExtension_Numbers.h"
#include "engine/FacadeReset.h"
#include "engine/io/Prefs.h"
#include "kelvaro/statics/ExtensionMethod.h"

namespace Dunvarra::Common::NumberText {

namespace {
struct State {
    std::optional<E_Notation> notation;  // read from the settings on first use
    bool letterUnitShown = false;
    Engine::Event<> changed;
};

State& S() {
    static State state;
    return state;
}

// Replacing the whole state also empties the cached notation, so the next use reads the stored
// setting again.
const Engine::FacadeReset::Registrar reset{"NumberText", Engine::FacadeReset::ServiceOrder,
                                           [] { S() = State{}; }};

// An amount of 1,000 or more as "d.dde<power>", cut like the letters. The digits go to a buffer
// kept for the next call, so a warm call allocates nothing.
void WriteScientific(const Engine::BigInt& value, std::string& text) {
    static std::string buffer;
    const mpz_srcptr number = value.Mpz().get_mpz_t();
    // GMP's size can be one digit too high, and the 2 extra bytes hold a sign and the terminator.
    // The power is therefore taken from the written string's length: 2839 has four digits, giving
    // power 3 and "2.83e3".
    const std::size_t room = mpz_sizeinbase(number, 10) + 2;
    if (buffer.size() < room) buffer.resize(room);
    const char* digits = mpz_get_str(buffer.data(), 10, number);
    const std::size_t power = std::char_traits<char>::length(digits) - 1;
    // At most "d.dde" and twenty digits of the power.
    char shown[32] = {digits[0], '.', digits[1], digits[2], 'e'};
    const char* end = std::to_chars(shown + 5, shown + sizeof shown, power).ptr;
    text.assign(shown, static_cast<std::size_t>(end - shown));
}
}  // namespace

E_Notation Notation() {
    State& state = S();
    if (!state.notation) {
        const int stored = Engine::Prefs::GetInt(NotationKey, 0);
        // Any stored value other than 1 falls back to letters.
        state.notation = stored == 1 ? E_Notation::Scientific : E_Notation::Letters;
    }
    return *state.notation;
}

void SetNotation(E_Notation notation) {
    // Notation() loads the stored choice first, so the comparison holds even before any amount was
    // written. The new value is set before the event fires, so listeners that rewrite their text
    // already get it.
    const bool changed = Notation() != notation;
    S().notation = notation;
    Engine::Prefs::SetInt(NotationKey, static_cast<int>(notation));
    if (changed) S().changed.Invoke();
}

Engine::Event<>& OnNotationChanged() {
    return S().changed;
}

std::string Level(int level) {
    return Kelvaro::Statics::ExtensionMethod::Locale("LEVEL_SHORT", level);
}

std::string Amount(const Engine::BigInt& value) {
    std::string text;
    WriteAmount(value, text);
    return text;
}

void WriteAmount(const Engine::BigInt& value, std::string& text) {
    if (value < 1000 || Notation() == E_Notation::Letters) {
        TorvinExtension::WriteDigitString(value, text);
        if (value >= 1000) S().letterUnitShown = true;
        return;
    }
    WriteScientific(value, text);
}

std::string AmountIn(const Engine::BigInt& value, E_Notation notation) {
    std::string text;
    if (value < 1000 || notation == E_Notation::Letters)
        TorvinExtension::WriteDigitString(value, text);
    else
        WriteScientific(value, text);
    return text;
}

std::string FullValue(const Engine::BigInt& value) {
    const std::string digits = value.ToString();
    const std::size_t sign = !digits.empty() && digits[0] == '-' ? 1 : 0;
    std::string grouped(digits, 0, sign);
    for (std::size_t i = sign; i < digits.size(); ++i) {
        // Without i > sign, a digit count divisible by three would start with a comma: "-123456"
        // would become "-,123,456".
        if (i > sign && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string Explanation(const Engine::BigInt& value) {
    const std::string full = FullValue(value);
    if (value < 1000) return full;
    std::string text = Amount(value) + " = " + full;
    if (Notation() == E_Notation::Letters) {
        // The n-th unit (from 0) is 1,000 to the power n + 1.
        const int thousands = static_cast<int>((value.ToString().size() - 1) / 3);
        text += " (" + std::string(TorvinExtension::GetDigitUnit(thousands - 1)) + " = " +
                FullValue(Engine::BigInt::Pow10(static_cast<unsigned>(thousands * 3))) + ")";
    }
    return text;
}

bool LetterUnitShown() {
    return S().letterUnitShown;
}

}  // namespace Dunvarra::Common::NumberText

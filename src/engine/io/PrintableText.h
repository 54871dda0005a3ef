#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// `text` made safe to print on a terminal: control bytes (C0, DEL and the C1 range, which a
/// terminal may take for the start of an escape sequence) and bytes that are no valid UTF-8 become
/// visible escapes ("\x1b", "\u009b"); every other character, letters of any script included,
/// stays as it is. Text from tables, saves or a server goes through it before it reaches stdout.
std::string PrintableText(std::string_view text);

}  // namespace Engine

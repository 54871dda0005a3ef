#pragma once

namespace Dunvarra {

/// How TorvinExtension::SetFormat shows a value. The numbers are fixed: a value outside the list
/// is shown as plain text.
enum class TextFormatType {
    Percent = 0,
    Percent_F1 = 1,
    AtkSpd = 2,
    Number = 3,
    Number_F1 = 4,
    Number_F2 = 5,
};

}  // namespace Dunvarra

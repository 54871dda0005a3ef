/*
 * Runs the base class's horizontal pass, then totals child widths along the row.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace Engine::UI {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

}  // namespace Engine::UI

/*
 * Runs the base class's horizontal pass before calculating along axis 0.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

}  // namespace Engine::UI

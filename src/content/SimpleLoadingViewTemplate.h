#pragma once

namespace Content {

/// Registers the loading overlays' view under Kelvaro::Util::SimpleLoading::ViewTemplate: a canvas
/// above every other one with the full overlay (dim and centred thumbnail, faded as a group) and
/// the partial one (a lighter dim with a loading icon).
void RegisterSimpleLoadingViewTemplate();

}  // namespace Content

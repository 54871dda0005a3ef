#pragma once

namespace Content::Menus {

/// The toast template ("Prefabs/UIs/Toast_Popup"): a dark pill that sizes itself to an optional
/// item icon and its text. The battle's toast pool is made of copies of it.
namespace ToastView {

void RegisterTemplate();

}  // namespace ToastView

}  // namespace Content::Menus

#pragma once
// Where a label's text sits inside its rectangle.
namespace Platform::UI {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

}  // namespace Platform::UI

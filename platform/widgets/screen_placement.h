#pragma once

class QWidget;

namespace fyrel::platform {

// Moves a top-level window, at its present size and with its frame, to the centre of the screen it is on
// (the primary screen before it is shown). A dialog placed so is not moved again onto its owner,
// which matters where the owner is still hidden at the screen's corner.
void CentreOnScreen(QWidget& window);

} // namespace fyrel::platform
